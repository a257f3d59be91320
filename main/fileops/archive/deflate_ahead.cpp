/*
 * Deflates planned files into raw deflate streams on up to four worker threads, ahead of the
 * single writer that asks for them in a fixed order. Job states, the claim position m_next and the
 * byte count m_in_flight are shared under one mutex, and every change that can let a waiter go on
 * is announced on m_changed. Workers claim pending jobs in order while the bytes taken and not yet
 * released fit the window. wait hands the writer its job, deflating it on the spot when no one has
 * taken it yet, and release frees the data and its room.
 */
#include "deflate_ahead.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

namespace zr {

namespace {

// The level of Info-ZIP's default, in the form libzip itself deflates with.
constexpr int deflate_level = 6;
constexpr int memory_level = 9;
// Bytes of planned file data the workers may hold between deflating and writing.
constexpr std::size_t window = std::size_t(32) << 20;

// One thread's zlib stream and read buffer, kept from file to file.
class Deflater {
public:
    Deflater() {
        // Negative window bits make zlib write a raw stream with no header or trailer. A failed
        // init leaves m_ready false, so each file that could still be read fails with
        // ZIP_ER_MEMORY.
        m_ready = deflateInit2(&m_stream, deflate_level, Z_DEFLATED, -MAX_WBITS, memory_level,
                               Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Deflater() {
        if (m_ready)
            deflateEnd(&m_stream);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void run(DeflateAhead::Job& job) {
        if (!read_file(job))
            return;
        const auto size = std::size_t(job.size);
        if (!m_ready || deflateReset(&m_stream) != Z_OK)
            return fail(job, ZIP_ER_MEMORY, 0);
        // deflateBound is the most output one Z_FINISH call can give for size bytes, so one
        // deflate call must end the stream; any other result counts as a zlib failure.
        const uLong bound = deflateBound(&m_stream, uLong(size));
        job.data = std::make_unique_for_overwrite<unsigned char[]>(bound);
        m_stream.next_in = m_input.data();
        m_stream.avail_in = uInt(size);
        m_stream.next_out = job.data.get();
        m_stream.avail_out = uInt(bound);
        if (deflate(&m_stream, Z_FINISH) != Z_STREAM_END) {
            job.data.reset();
            return fail(job, ZIP_ER_ZLIB, 0);
        }
        job.data_size = std::size_t(m_stream.total_out);
        job.crc = std::uint32_t(crc32_z(crc32(0, nullptr, 0), m_input.data(), size));
        job.ok = true;
    }

private:
    static void fail(DeflateAhead::Job& job, int zip_error, int system_error) {
        job.ok = false;
        job.zip_error = zip_error;
        job.system_error = system_error;
    }

    // The file's data, never through a link, never from a special file, and only when its
    // length is still the planned one.
    bool read_file(DeflateAhead::Job& job) {
        // O_NONBLOCK keeps the open from waiting on a FIFO or device, and such files are then
        // refused as not regular.
        const int fd = ::open(job.path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            fail(job, ZIP_ER_OPEN, errno);
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        const auto size = std::size_t(job.size);
        if (m_input.size() < size + 1)
            m_input.resize(size + 1);
        std::size_t total = 0;
        bool ok = true;
        // One byte more than planned is asked for: a file that grew would come out cut short.
        for (;;) {
            const ssize_t count = ::read(fd, m_input.data() + total, size + 1 - total);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0) {
                fail(job, ZIP_ER_READ, errno);
                ok = false;
                break;
            }
            total += std::size_t(count);
            // With 100 bytes planned and the file now 150, reading stops at total 101, which is
            // not 100, so the job fails with ZIP_ER_INCONS. A file shrunk to 80 ends on a zero
            // read at 80 and fails the same way.
            if (count == 0 || total > size)
                break;
        }
        ::close(fd);
        if (ok && total != size) {
            fail(job, ZIP_ER_INCONS, 0); // the file changed while it was packed
            ok = false;
        }
        return ok;
    }

    z_stream m_stream{};
    bool m_ready = false;
    std::vector<unsigned char> m_input;
};

} // namespace

DeflateAhead::~DeflateAhead() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

DeflateAhead::Job* DeflateAhead::add(const QByteArray& path, off_t size) {
    Job& job = m_jobs.emplace_back();
    job.path = path;
    job.size = size;
    return &job;
}

void DeflateAhead::start(std::vector<Job*> order) {
    m_order = std::move(order);
    // With fewer than two jobs no thread starts, and wait then deflates the job on the writer's
    // thread.
    if (m_order.size() < 2)
        return; // the writer deflates a single file as fast itself
    // hardware_concurrency may report 0, which the clamp turns into one worker; at most four are
    // started.
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    for (unsigned i = 0; i < cores; ++i)
        m_workers.emplace_back([this] { work(); });
}

bool DeflateAhead::claim_next(std::unique_lock<std::mutex>& lock, Job*& job) {
    for (;;) {
        if (m_stopping)
            return false;
        if (claim_now(job))
            return true;
        // It gives up only once every entry has been passed. While pending jobs remain but the
        // window is full, it sleeps until a release.
        if (m_next == m_order.size())
            return false;
        m_changed.wait(lock);
    }
}

bool DeflateAhead::claim_now(Job*& job) {
    while (m_next < m_order.size() && m_order[m_next]->state != Job::State::pending)
        ++m_next;
    if (m_next == m_order.size())
        return false;
    Job* next = m_order[m_next];
    // When nothing is in flight a job is taken whatever its size, so the first job always goes
    // ahead. For example, 30 MiB in flight plus a 4 MiB job exceeds the 32 MiB window, so nothing
    // is claimed.
    if (m_in_flight != 0 && m_in_flight + std::size_t(next->size) > window)
        return false;
    next->state = Job::State::running;
    m_in_flight += std::size_t(next->size);
    ++m_next;
    job = next;
    return true;
}

void DeflateAhead::work() {
    Deflater deflater;
    std::unique_lock lock(m_mutex);
    Job* job = nullptr;
    while (claim_next(lock, job)) {
        lock.unlock();
        deflater.run(*job);
        lock.lock();
        job->state = Job::State::done;
        m_changed.notify_all();
    }
}

DeflateAhead::Job& DeflateAhead::wait(Job& job) {
    std::unique_lock lock(m_mutex);
    // The job is still pending, so the writer claims it and deflates it on its own thread,
    // counting it in flight as a worker would.
    if (job.state == Job::State::pending) {
        job.state = Job::State::running;
        m_in_flight += std::size_t(job.size);
        lock.unlock();
        Deflater().run(job);
        lock.lock();
        job.state = Job::State::done;
        return job;
    }
    // Rather than sit idle, the writer deflates a later file while the workers are busy.
    Deflater* helper = nullptr;
    std::unique_ptr<Deflater> own;
    // While a worker holds the job, the writer claims whatever later jobs the window allows and
    // deflates them with one Deflater made on first use. With nothing to take, it sleeps until a
    // change.
    while (job.state == Job::State::running) {
        Job* later = nullptr;
        if (!claim_now(later)) {
            m_changed.wait(lock);
            continue;
        }
        lock.unlock();
        if (!helper) {
            own = std::make_unique<Deflater>();
            helper = own.get();
        }
        helper->run(*later);
        lock.lock();
        later->state = Job::State::done;
        m_changed.notify_all();
    }
    return job;
}

void DeflateAhead::release(Job& job) {
    {
        std::lock_guard lock(m_mutex);
        // A job released before anyone claimed it is marked so that no worker takes it. It never
        // counted in flight, so nothing is subtracted.
        if (job.state == Job::State::pending) {
            job.state = Job::State::released;
            return;
        }
        if (job.state != Job::State::done)
            return;
        job.state = Job::State::released;
        job.data.reset();
        m_in_flight -= std::size_t(job.size);
    }
    m_changed.notify_all();
}

} // namespace zr
