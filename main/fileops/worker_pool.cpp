/*
 * Runs queued work on worker threads. Each thread waits in run for work or for the stop flag, and
 * submit blocks while the queue is full. One condition variable serves both for room in the queue
 * and for idleness. With no workers, submit runs the work at once on the caller's thread.
 */
#include "worker_pool.h"

namespace zr {

WorkerPool::WorkerPool(int workers) {
    for (int i = 0; i < workers; ++i)
        m_threads.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() {
    // Drains the queue first, so work already submitted still runs before the threads stop.
    wait_idle();
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_work_ready.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void WorkerPool::submit(std::function<void()> work) {
    if (m_threads.empty()) {
        work();
        return;
    }
    std::unique_lock lock(m_mutex);
    m_room_or_idle.wait(lock, [this] { return m_queue.size() < queue_limit; });
    m_queue.push_back(std::move(work));
    lock.unlock();
    m_work_ready.notify_one();
}

void WorkerPool::wait_idle() {
    std::unique_lock lock(m_mutex);
    m_room_or_idle.wait(lock, [this] { return m_queue.empty() && m_running == 0; });
}

void WorkerPool::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_work_ready.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // Reached only when stopping with an empty queue.
        if (m_queue.empty())
            return;
        std::function<void()> work = std::move(m_queue.front());
        m_queue.pop_front();
        ++m_running;
        lock.unlock();
        // Wakes a submit that is waiting for room.
        m_room_or_idle.notify_all();
        work();
        lock.lock();
        --m_running;
        // Wakes wait_idle, which returns only once the queue is empty and nothing is running.
        m_room_or_idle.notify_all();
    }
}

} // namespace zr
