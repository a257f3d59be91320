/*
 * A single worker thread takes passes from m_waiting in order, runs each as a CopyPass and reports
 * back through WorkerProgress. Everything the worker shares with the window's thread sits under
 * m_mutex and is signalled with m_wake; whatever the window must do is handed over as a function
 * through post and run on its thread by run_posted. The worker blocks on m_wake whenever its pass
 * asks a question, until an answer, a cancel or stopping releases it.
 */
#include "copy_queue.h"

#include "main/fileops/copy_pass.h"
#include "main/fileops/copy_progress.h"

#include "common/host_path.h"

#include <QMetaObject>

#include <algorithm>
#include <memory>

namespace zr {

// The running pass's progress as the worker reports it: kept for the window to read, with one
// notice on its way at a time, so a fast pass never floods the window's event queue.
class CopyQueue::WorkerProgress final : public CopyProgress {
public:
    WorkerProgress(CopyQueue& queue, int id) : m_queue(queue), m_id(id) {}

    void show_paths(const QString& source, const QString& target) override {
        {
            const std::lock_guard lock(m_queue.m_mutex);
            m_queue.m_progress.source = source;
            m_queue.m_progress.target = target;
        }
        notify();
    }
    void set_progress(int percent) override {
        {
            const std::lock_guard lock(m_queue.m_mutex);
            m_queue.m_progress.percent = percent;
        }
        notify();
    }
    bool cancel_requested() const override {
        const std::lock_guard lock(m_queue.m_mutex);
        return m_queue.m_cancel;
    }
    bool ask_to_repeat(int code) override {
        std::unique_lock lock(m_queue.m_mutex);
        // A cancelled pass gets no dialog and never repeats.
        if (m_queue.m_cancel)
            return false;
        m_queue.m_answer.reset();
        m_queue.m_asking = m_id;
        m_queue.post([queue = &m_queue, id = m_id, code] { emit queue->asked(id, code); });
        // Released by answer, by cancel or by the destructor, which sets m_cancel too; a cancel
        // wins over an answer given at the same time.
        m_queue.m_wake.wait(lock, [this] { return m_queue.m_answer || m_queue.m_cancel; });
        m_queue.m_asking = 0;
        return m_queue.m_answer.value_or(false) && !m_queue.m_cancel;
    }
    bool may_cross_into(const QByteArray& host_folder) override {
        // Asked on the window's thread through ask_window; false when the queue stops first.
        return m_queue.ask_window(
            [queue = &m_queue, host_folder] { return queue->m_may_cross_into(host_folder); },
            false);
    }

private:
    void notify() {
        // Only the first change since the last notice posts one; later ones just update
        // m_progress, which the window reads through progress(). The flag is cleared before the
        // signal, so a change during the handler posts again.
        if (m_queue.m_progress_posted.exchange(true))
            return;
        m_queue.post([queue = &m_queue, id = m_id] {
            queue->m_progress_posted = false;
            emit queue->progressed(id);
        });
    }

    CopyQueue& m_queue;
    int m_id;
};

CopyQueue::CopyQueue(std::function<bool(const QByteArray&)> may_cross_into, QObject* parent)
    : QObject(parent), m_may_cross_into(std::move(may_cross_into)), m_worker([this] { work(); }) {}

CopyQueue::~CopyQueue() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_cancel = true;
        // Waiting passes are dropped without a finished signal; the running one sees m_cancel and
        // ends after its current step, which join waits for.
        m_waiting.clear();
    }
    m_wake.notify_all();
    m_worker.join();
}

int CopyQueue::add(CopyPlan plan, const QString& title) {
    int id = 0;
    {
        const std::lock_guard lock(m_mutex);
        // Ids start at 1, so an m_asking of 0 means no question is open.
        id = m_next_id++;
        // Taken before the plan is moved into the queue.
        QStringList used = plan.used_paths();
        m_waiting.push_back({id, std::move(plan), title, std::move(used)});
    }
    // Counted on the window's thread; tell_finished takes it down again.
    ++m_unfinished;
    m_wake.notify_all();
    emit changed();
    return id;
}

void CopyQueue::cancel(int id) {
    bool dropped = false;
    {
        const std::lock_guard lock(m_mutex);
        if (m_running && m_running->id == id)
            m_cancel = true;
        const auto waiting = std::find_if(m_waiting.begin(), m_waiting.end(),
                                          [id](const Pass& pass) { return pass.id == id; });
        if (waiting != m_waiting.end()) {
            m_waiting.erase(waiting);
            dropped = true;
        }
    }
    m_wake.notify_all();
    // A pass dropped from the queue is reported at once as cancelled with nothing left behind.
    if (dropped)
        tell_finished(id, true, {});
}

void CopyQueue::cancel_all() {
    // Waiting passes go first, so the worker has none left to start once the running pass stops.
    for (const int id : waiting())
        cancel(id);
    if (const std::optional<int> id = running())
        cancel(*id);
}

void CopyQueue::answer(int id, bool repeat) {
    {
        const std::lock_guard lock(m_mutex);
        // The first answer to the question counts.
        if (m_asking != id || m_answer)
            return;
        m_answer = repeat;
    }
    m_wake.notify_all();
}

std::optional<int> CopyQueue::running() const {
    const std::lock_guard lock(m_mutex);
    return m_running ? std::optional<int>(m_running->id) : std::nullopt;
}

QList<int> CopyQueue::waiting() const {
    const std::lock_guard lock(m_mutex);
    QList<int> ids;
    for (const Pass& pass : m_waiting)
        ids << pass.id;
    return ids;
}

QString CopyQueue::title(int id) const {
    const std::lock_guard lock(m_mutex);
    const Pass* pass = find(id);
    return pass ? pass->title : QString();
}

CopyQueue::Progress CopyQueue::progress() const {
    const std::lock_guard lock(m_mutex);
    return m_progress;
}

std::optional<QString> CopyQueue::pass_using(const QString& host_path) const {
    const std::lock_guard lock(m_mutex);
    const auto uses = [&host_path](const Pass& pass) {
        // Matches both ways: a pass using "/d/a/x" is found for "/d/a" and for "/d/a/x/y".
        return std::any_of(pass.used.begin(), pass.used.end(), [&host_path](const QString& path) {
            return HostPath::is_within(host_path, path) || HostPath::is_within(path, host_path);
        });
    };
    if (m_running && uses(*m_running))
        return m_running->title;
    for (const Pass& pass : m_waiting)
        if (uses(pass))
            return pass.title;
    return std::nullopt;
}

const CopyQueue::Pass* CopyQueue::find(int id) const {
    if (m_running && m_running->id == id)
        return &*m_running;
    for (const Pass& pass : m_waiting)
        if (pass.id == id)
            return &pass;
    return nullptr;
}

void CopyQueue::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Stopping is checked before the queue, so the destructor ends the loop even with passes
        // waiting.
        m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        if (m_stopping)
            return;
        m_running = std::move(m_waiting.front());
        m_waiting.pop_front();
        // m_cancel stays set after a cancelled pass until the next one starts here.
        m_cancel = false;
        m_progress = {};
        const int id = m_running->id;
        post([this, id] {
            emit started(id);
            emit changed();
        });
        // The lock is released while the pass runs, so progress, cancel and answer from the
        // window's thread can take it.
        lock.unlock();
        WorkerProgress progress(*this, id);
        CopyPass pass(progress);
        pass.run(m_running->plan);
        lock.lock();
        m_running.reset();
        // Told once the pass has left the queue, so that whoever hears of the end finds the
        // queue as it is then.
        post([this, id, cancelled = pass.cancelled(), left = pass.left_behind()] {
            tell_finished(id, cancelled, left);
        });
    }
}

void CopyQueue::tell_finished(int id, bool cancelled, const QList<LeftBehind>& left_behind) {
    // Taken down before the signals, so a handler of the last finished already sees is_idle.
    --m_unfinished;
    emit finished(id, cancelled, left_behind);
    emit changed();
}

// The function goes over under a lock of ours, not inside Qt's event, whose hand-over between
// threads ThreadSanitizer cannot see: so what the window's thread does with it can be checked.
void CopyQueue::post(std::function<void()> fn) {
    {
        const std::lock_guard lock(m_posted_mutex);
        m_posted.push_back(std::move(fn));
    }
    // Each post queues one call of run_posted, which runs one function, so every function runs
    // once and in the order posted.
    QMetaObject::invokeMethod(this, "run_posted", Qt::QueuedConnection);
}

void CopyQueue::run_posted() {
    std::function<void()> fn;
    {
        const std::lock_guard lock(m_posted_mutex);
        if (m_posted.empty())
            return;
        fn = std::move(m_posted.front());
        m_posted.pop_front();
    }
    fn();
}

bool CopyQueue::ask_window(std::function<bool()> question, bool fallback) {
    // Shared, so the posted function can still write the answer after the worker has stopped
    // waiting because the queue is stopping.
    const auto answer = std::make_shared<std::optional<bool>>();
    post([this, answer, question = std::move(question)] {
        const bool value = question();
        {
            const std::lock_guard lock(m_mutex);
            *answer = value;
        }
        m_wake.notify_all();
    });
    std::unique_lock lock(m_mutex);
    // Woken by the answer's write or by stopping; in the latter case fallback is returned.
    m_wake.wait(lock, [this, &answer] { return answer->has_value() || m_stopping; });
    return answer->value_or(fallback);
}

} // namespace zr
