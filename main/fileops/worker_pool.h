#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zr {

// A few threads that run independent pieces of work in the order given. The queue is short, so
// the one who gives the work is never far ahead of what is done.
class WorkerPool {
public:
    static constexpr int default_workers = 2;
    static constexpr std::size_t queue_limit = 4;

    explicit WorkerPool(int workers = default_workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Waits while the queue is full.
    void submit(std::function<void()> work);
    // Returns once everything given so far is done.
    void wait_idle();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_work_ready;
    std::condition_variable m_room_or_idle;
    std::deque<std::function<void()>> m_queue;
    std::size_t m_running = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace zr
