// A write held by a folder that does not answer (a FailAt HOLD), let go
// from a thread of its own a while after it began to wait, and the window's
// event loop watched meanwhile: a window that waits for the disk is let go as
// well, and its test ends and says how long it stood still.
#pragma once

#include "kit/failat.h"
#include "kit/slowdown.h"
#include "kit/stallwatch.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace HeldWrite {

// How long the disk holds the write.
constexpr int kHeldMs = 800;

// Lets the held calls go on kHeldMs after the first one began to wait.
class Releaser
{
public:
    explicit Releaser(FailAt::Fault *fault)
        : m_thread([this, fault]() {
              const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
              while (!m_stop && fault->Holding() <= 0 && std::chrono::steady_clock::now() < until)
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              m_heldSeen = fault->Holding() > 0;
              for (int ms = 0; !m_stop && ms < kHeldMs; ++ms)
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              fault->Release();
              m_released = true;
          })
    {
    }
    ~Releaser()
    {
        m_stop = true;
        m_thread.join();
    }
    bool Released() const { return m_released; }
    bool HeldSeen() const { return m_heldSeen; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_released{false};
    std::atomic<bool> m_heldSeen{false};
    std::thread m_thread;
};

// What the event loop did while the disk held the write.
struct Watched {
    bool ended = false;      // over() came true
    bool heldSeen = false;   // the disk held the write
    bool turned = false;     // the event loop turned while it did
    double whileHeld = -1;   // the longest it stood still from then until the write was let go
    double longest = 0;      // the longest it stood still from act on
};

// Runs act in the event loop and watches it until the write is let go and
// over() is true; meanwhile() runs at each turn while the disk holds the write.
inline Watched Watch(FailAt::Fault *fault, const std::function<void()> &act, const std::function<bool()> &over,
                     const std::function<void()> &meanwhile = {})
{
    Watched seen;
    Releaser releaser(fault);
    StallWatch watch;
    seen.ended = watch.Watch(act,
                             [&]() {
                                 if (!seen.turned && fault->Holding() > 0) {
                                     seen.turned = true;
                                     watch.Restart();
                                 }
                                 if (seen.turned && seen.whileHeld < 0 && releaser.Released())
                                     seen.whileHeld = watch.LongestMs();
                                 if (fault->Holding() > 0 && meanwhile)
                                     meanwhile();
                                 return releaser.Released() && over();
                             },
                             50, 20000, &seen.longest);
    seen.heldSeen = releaser.HeldSeen();
    return seen;
}

// Empty when the event loop kept turning while the disk held the write (a
// quarter of the hold at most between turns); else what it did.
inline QString StoodStill(const Watched &seen)
{
    if (!seen.ended)
        return QStringLiteral("the work did not end");
    if (!seen.heldSeen)
        return QStringLiteral("the disk held no write");
    if (!seen.turned)
        return QStringLiteral("the window's event loop did not turn while the disk held the write (it stood still "
                              "%1 ms)")
            .arg(seen.longest);
    if (seen.whileHeld < 0 || seen.whileHeld >= kHeldMs / 4 * TestKit::kSlowdown)
        return QStringLiteral("the window stood still %1 ms while the disk held the write").arg(seen.whileHeld);
    return QString();
}

}  // namespace HeldWrite
