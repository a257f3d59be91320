#pragma once

#include "main/fileops/copy_plan.h"
#include "main/fileops/entries_in_use.h"
#include "main/fileops/left_behind.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace zr {

// Copy and move passes, run one after another on a worker thread: one pass at a time keeps a
// disk's throughput. Lives on the window's thread; its signals come there, and so do the
// questions of the running pass, which waits meanwhile. Nothing of the drive layer or the
// windows is touched from the worker.
class CopyQueue final : public QObject, public EntriesInUse {
    Q_OBJECT
public:
    struct Progress {
        QString source;
        QString target;
        int percent = 0;
    };

    // may_cross_into answers, on the window's thread, whether a folder walk may go on into a
    // host folder on another device.
    explicit CopyQueue(std::function<bool(const QByteArray&)> may_cross_into,
                       QObject* parent = nullptr);
    // Cancels every pass and waits for the running one to stop after its files in flight.
    ~CopyQueue() override;
    CopyQueue(const CopyQueue&) = delete;
    CopyQueue& operator=(const CopyQueue&) = delete;

    // Queues the pass under its title; it starts when those before it have ended.
    int add(CopyPlan plan, const QString& title);
    // A waiting pass goes without starting; the running one stops after its files in flight.
    void cancel(int id);
    void cancel_all();
    // The answer to the error dialog the running pass waits on: true to repeat the action.
    void answer(int id, bool repeat);

    // Whether every pass added has ended and its end been told: read on the window's thread,
    // it never runs ahead of the finished signals still on their way.
    bool is_idle() const { return m_unfinished == 0; }
    std::optional<int> running() const;
    QList<int> waiting() const;
    QString title(int id) const;
    // What the running pass shows now.
    Progress progress() const;
    // The title of a running or waiting pass that reads or writes host_path, something below
    // it, or a folder above it.
    std::optional<QString> pass_using(const QString& host_path) const override;

signals:
    void started(int id);
    void progressed(int id);
    // The running pass waits for answer(id, ...) to the error dialog for the error number.
    void asked(int id, int code);
    void finished(int id, bool cancelled, const QList<LeftBehind>& left_behind);
    // A pass was added, started, went or ended.
    void changed();

private:
    class WorkerProgress;
    struct Pass {
        int id = 0;
        CopyPlan plan;
        QString title;
        // What it reads and writes, for the refusals, taken once.
        QStringList used;
    };

    void work();
    // On the window's thread: the pass has ended.
    void tell_finished(int id, bool cancelled, const QList<LeftBehind>& left_behind);
    // Runs fn on the window's thread.
    void post(std::function<void()> fn);
    // Runs the oldest function given to post().
    Q_INVOKABLE void run_posted();
    // Runs question on the window's thread and waits for its answer; fallback when stopping.
    bool ask_window(std::function<bool()> question, bool fallback);
    const Pass* find(int id) const;

    std::function<bool(const QByteArray&)> m_may_cross_into;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Pass> m_waiting;
    std::optional<Pass> m_running;
    Progress m_progress;
    std::optional<bool> m_answer;
    int m_asking = 0;
    int m_next_id = 1;
    int m_unfinished = 0; // the window's thread only
    bool m_cancel = false;
    bool m_stopping = false;
    std::atomic<bool> m_progress_posted{false};
    std::mutex m_posted_mutex;
    std::deque<std::function<void()>> m_posted;
    std::thread m_worker;
};

} // namespace zr
