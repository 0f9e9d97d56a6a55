#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

#include <QObject>

namespace corvane::ui {

// Runs the key derivations and the file saves of a window one after the
// other on a thread of its own, so the window keeps repainting and taking
// input meanwhile, and hands each result back on the GUI thread. A job owns what it was given and
// touches no widget and no shared state. The hand-over uses standard
// synchronisation, which thread sanitizers see through, unlike Qt's futexes:
// through Qt's event queue passes only a wake-up whose connection was made on
// the GUI thread, never memory the worker allocated.
class Worker final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Worker)

public:
    Worker();
    ~Worker() override;

    // Queues job() for the worker thread; done(result) runs later on the GUI
    // thread, unless finish() comes first.
    template <class Job, class Done>
    void run(Job job, Done done) {
        enqueue(wrap(std::move(job), std::move(done)), false);
    }
    // The same for a save, which finish() still runs when it is queued: a
    // click on Save must not be lost by quitting at once.
    template <class Job, class Done>
    void runSave(Job job, Done done) {
        enqueue(wrap(std::move(job), std::move(done)), true);
    }

    // Waits for the running job and the queued saves, and drops the other
    // queued jobs and every result not yet handed back; what they hold wipes
    // itself as they go.
    void finish();

Q_SIGNALS:
    void resultReady(QPrivateSignal);

private:
    using Task = std::move_only_function<void()>;
    using Job = std::move_only_function<Task()>;
    struct Queued {
        Job job;
        bool save;
    };

    template <class Run, class Done>
    static Job wrap(Run job, Done done) {
        return [job = std::move(job), done = std::move(done)]() mutable -> Task {
            return [done = std::move(done), result = job()]() mutable { done(std::move(result)); };
        };
    }
    void enqueue(Job job, bool save);
    void serve(const std::stop_token& stop);
    void deliver();

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<Queued> jobs_;
    std::deque<Task> results_;
    bool running_ = false;
    std::jthread thread_;  // last: it stops and joins before the queues go
};

}  // namespace corvane::ui
