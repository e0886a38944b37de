// BesideWork: the work's thread, its queue and the posts back to the window.
#include "platform/besidework.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <mutex>

void BesideWork::Reporter::Step(int done, int total)
{
    BesideWork *owner = m_owner;
    if (!owner)
        return;
    const int percent = total > 0 ? int(qBound(qint64(0), qint64(done) * 100 / total, qint64(100))) : 0;
    owner->Push([owner, percent]() {
        owner->m_percent = percent;
        owner->ShowProgress();
    });
}

void BesideWork::Reporter::Post(std::function<void()> what)
{
    if (m_owner)
        m_owner->Push(std::move(what));
    else
        what();
}

void BesideWork::Reporter::RunHere(const std::function<void(Reporter &)> &work)
{
    Reporter here(nullptr);
    work(here);
}

namespace {
bool g_waitForEachRun = false;
std::mutex g_holdLock;
std::condition_variable g_holdReleased;
bool g_held = false;  // guarded by g_holdLock
}

void BesideWork::WaitForEachRun(bool on)
{
    g_waitForEachRun = on;
}

void BesideWork::Hold(bool on)
{
    {
        std::lock_guard<std::mutex> lock(g_holdLock);
        g_held = on;
    }
    g_holdReleased.notify_all();
}

BesideWork::BesideWork(QObject *parent)
    : QObject(parent), m_showTimer(new QTimer(this)), m_drainTimer(new QTimer(this))
{
    m_showTimer->setSingleShot(true);
    // A coarse timer may fire before the second is up, and work that then
    // waits (for a lock, a slow disk) without a step would never show.
    m_showTimer->setTimerType(Qt::PreciseTimer);
    m_showTimer->setInterval(kShowAfterMs);
    connect(m_showTimer, &QTimer::timeout, this, &BesideWork::ShowProgress);
    // The window takes the posts while work runs: the work hands them over
    // under m_postsLock alone, never through the window's event queue, whose
    // own lock the thread checker does not see.
    m_drainTimer->setTimerType(Qt::PreciseTimer);
    m_drainTimer->setInterval(kDrainEveryMs);
    connect(m_drainTimer, &QTimer::timeout, this, &BesideWork::Drain);
}

void BesideWork::ShowProgress()
{
    if (!m_running || m_runningFor.elapsed() < kShowAfterMs || m_percent == m_lastPercent)
        return;
    m_lastPercent = m_percent;
    emit Progress(m_percent);
}

BesideWork::~BesideWork()
{
    Finish();
}

void BesideWork::Run(const QString &title, Work work, std::function<void()> done, QObject *travelling)
{
    auto next = std::make_unique<piece>();
    next->title = title;
    next->work = std::move(work);
    next->done = std::move(done);
    next->travelling = travelling;
    m_queue.push_back(std::move(next));
    StartNext();
    if (g_waitForEachRun)
        Finish();
}

QString BesideWork::Title() const
{
    return m_running ? m_running->title : QString();
}

void BesideWork::StartNext()
{
    if (m_running || m_queue.empty())
        return;
    m_running = std::move(m_queue.front());
    m_queue.pop_front();
    piece *running = m_running.get();
    // The work's own object belongs to no thread while it changes hands: the
    // work takes it to its thread and lets go of it at its end, and Close
    // takes it back once that thread has ended.
    QObject *travelling = running->travelling.data();
    if (travelling)
        travelling->moveToThread(nullptr);
    m_percent = 0;
    m_lastPercent = -1;
    m_runningFor.start();
    m_showTimer->start();
    m_drainTimer->start();
    emit Started(running->title);
    m_thread = std::thread([this, running, travelling]() {
        {
            std::unique_lock<std::mutex> lock(g_holdLock);
            g_holdReleased.wait(lock, []() { return !g_held; });
        }
        if (travelling)
            travelling->moveToThread(QThread::currentThread());
        Reporter reporter(this);
        running->work(reporter);
        if (travelling)
            travelling->moveToThread(nullptr);
        Push([this]() { Close(); });
    });
}

void BesideWork::Push(std::function<void()> what)
{
    {
        std::lock_guard<std::mutex> lock(m_postsLock);
        m_posts.push_back(std::move(what));
    }
}

void BesideWork::Drain()
{
    // A post that opens a message box runs the event loop: the posts after it
    // wait for it, in their order.
    if (m_draining)
        return;
    m_draining = true;
    for (;;) {
        std::function<void()> next;
        {
            std::lock_guard<std::mutex> lock(m_postsLock);
            if (m_posts.empty())
                break;
            next = std::move(m_posts.front());
            m_posts.pop_front();
        }
        next();
    }
    m_draining = false;
}

void BesideWork::Close()
{
    // Joined, the thread has ended: everything the work did comes before
    // what follows, the end of the thread's own objects too. Finish may
    // have joined it already.
    if (m_thread.joinable())
        m_thread.join();
    m_showTimer->stop();
    m_drainTimer->stop();
    std::unique_ptr<piece> ended = std::move(m_running);
    if (ended->travelling)
        ended->travelling->moveToThread(thread());
    if (ended->done)
        ended->done();
    ended.reset();
    emit Ended();
    StartNext();
}

void BesideWork::Finish()
{
    const bool draining = m_draining;
    // The posts run here whoever was draining: the work's own end is one of them.
    m_draining = false;
    while (Busy()) {
        if (m_thread.joinable())
            m_thread.join();
        Drain();
        if (!m_running)
            StartNext();
    }
    Drain();
    m_draining = draining;
}
