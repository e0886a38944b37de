// Long work run beside the window: on a thread of its own, one piece after
// another in the order asked, while the window's event loop keeps running.
//
// A piece of work gets a copy of what it needs when it is queued and never
// touches widgets or the live records; what it has to tell the window (a file
// stored, a line for the trail, its result) it posts, and the posts run on the
// window's thread in the order they were made. Progress is given as steps done
// of a total; the window shows it once the work has run about a second.
//
//   m_beside->Run(tr("Exporting"), [copy](BesideWork::Reporter &r) {
//       for (int i = 0; i < copy.size(); ++i) { Write(copy[i]); r.Step(i + 1, copy.size()); } },
//       [this]() { /* on the window's thread, after every post of the work */ });
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QTimer;

class BesideWork : public QObject
{
    Q_OBJECT

public:
    // Handed to the work on its thread.
    class Reporter
    {
    public:
        // steps of total are done; the window's bar follows.
        void Step(int done, int total);
        // Runs what on the window's thread, after everything posted before it.
        void Post(std::function<void()> what);
        // Runs work here and now, its posts at once: for a caller that goes on
        // from its outcome.
        static void RunHere(const std::function<void(Reporter &)> &work);

    private:
        friend class BesideWork;
        explicit Reporter(BesideWork *owner) : m_owner(owner) {}
        BesideWork *m_owner;
    };

    using Work = std::function<void(Reporter &)>;

    explicit BesideWork(QObject *parent = nullptr);
    // Finishes what was queued: no piece of work is left half done.
    ~BesideWork() override;

    // Queues work under a title the window shows while it runs; done runs on
    // the window's thread once the work and its posts are over. An object
    // given as travelling is the work's own (a copy made for it): it lives on
    // the work's thread while the work runs and comes back afterwards.
    void Run(const QString &title, Work work, std::function<void()> done = nullptr,
             QObject *travelling = nullptr);

    // Work is queued or running.
    bool Busy() const { return m_running != nullptr || !m_queue.empty(); }
    // The title of the work running now, empty when none.
    QString Title() const;

    // Waits for every piece queued, running their posts and done callbacks on
    // this thread: for the end of the program and of a document, which must not
    // leave a half-written file behind.
    void Finish();

    // For tests that look at a file right after the action that writes it:
    // each Run then returns once its work, posts and done callback are over
    // (the work still runs on its own thread, on its copy).
    static void WaitForEachRun(bool on);
    // For tests that look at the window while work runs: while held, work
    // waits on its own thread before it begins (its copy already taken).
    static void Hold(bool on);

    // How long work runs before its progress is shown.
    static constexpr int kShowAfterMs = 1000;

signals:
    // A piece of work has started or ended; Busy() tells whether more follow.
    void Started(const QString &title);
    void Ended();
    // Percent done of the running piece, once it has run kShowAfterMs.
    void Progress(int percent);

private:
    struct piece {
        QString title;
        Work work;
        std::function<void()> done;
        QPointer<QObject> travelling;
    };

    void StartNext();
    void ShowProgress();
    void Drain();
    void Push(std::function<void()> what);
    void Close();

    std::deque<std::unique_ptr<piece>> m_queue;
    std::unique_ptr<piece> m_running;
    std::thread m_thread;
    QElapsedTimer m_runningFor;
    int m_percent = 0;
    int m_lastPercent = -1;
    QTimer *m_showTimer = nullptr;
    QTimer *m_drainTimer = nullptr;
    static constexpr int kDrainEveryMs = 10;
    // A standard mutex and thread, whose order the thread checker sees.
    std::mutex m_postsLock;
    std::deque<std::function<void()>> m_posts;  // guarded by m_postsLock
    bool m_draining = false;
};
