#pragma once

#include <QByteArray>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace zr {

// Deflates files on worker threads ahead of the one thread that writes them into an archive,
// in the order it will ask for them, holding no more than a window of data in memory.
class DeflateAhead {
public:
    // The largest file deflated ahead; larger ones are left to the writer.
    static constexpr off_t largest_file = off_t(8) << 20;

    struct Job {
        enum class State { pending, running, done, released };
        QByteArray path;
        off_t size = 0; // as planned; the file must still have exactly this length
        State state = State::pending;
        // When done:
        bool ok = false;
        int zip_error = 0; // ZIP_ER_OPEN, ZIP_ER_READ or ZIP_ER_INCONS when not ok
        int system_error = 0;
        std::uint32_t crc = 0;
        std::unique_ptr<unsigned char[]> data; // raw deflate stream
        std::size_t data_size = 0;
    };

    DeflateAhead() = default;
    ~DeflateAhead();
    DeflateAhead(const DeflateAhead&) = delete;
    DeflateAhead& operator=(const DeflateAhead&) = delete;

    // A job for a regular file of size bytes (0 < size <= largest_file); the address stays
    // valid for the life of this object. Only before start().
    Job* add(const QByteArray& path, off_t size);

    // Starts the workers on the jobs in the given order, the order the writer asks for them.
    void start(std::vector<Job*> order);

    // The finished job; deflates it here when no worker has taken it yet.
    Job& wait(Job& job);

    // The writer is done with the job's data.
    void release(Job& job);

private:
    void work();
    bool claim_next(std::unique_lock<std::mutex>& lock, Job*& job);
    bool claim_now(Job*& job); // under the lock; false when nothing may be taken now

    std::deque<Job> m_jobs;
    std::vector<Job*> m_order;
    std::size_t m_next = 0;      // first entry of m_order no worker has looked at
    std::size_t m_in_flight = 0; // bytes of jobs taken and not yet released
    bool m_stopping = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::thread> m_workers;
};

} // namespace zr
