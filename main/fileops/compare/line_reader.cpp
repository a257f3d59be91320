/*
 * Reads a file through a POSIX descriptor into one fixed buffer and hands out pieces of lines as
 * views into it. open() checks with stat before and fstat after opening that the file is regular.
 * next_piece cuts at the first CR or LF in the buffer and calls fill() when it is used up. A line
 * ended by CR sets m_after_cr, and skip_pending_lf then drops a following LF, even one at the
 * start of the next buffer, before the next piece or end check.
 */
#include "line_reader.h"

#include "common/error_code.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zr {

LineReader::LineReader(std::size_t buffer_size) : m_buffer(buffer_size) {}

LineReader::~LineReader() {
    if (m_fd >= 0)
        ::close(m_fd);
}

Status LineReader::open(const QString& host_path) {
    const QByteArray native = QFile::encodeName(host_path);
    struct stat info {};
    // Checked before opening too: opening some devices has effects of its own.
    if (::stat(native.constData(), &info) != 0)
        return error_from_errno(errno);
    if (!S_ISREG(info.st_mode))
        return ErrorCode::path_access;
    // O_NONBLOCK keeps open from waiting should the path have become a FIFO since the stat; fstat
    // then checks what was really opened.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return error_from_errno(errno);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ErrorCode::path_access;
    }
    (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    m_fd = fd;
    return Status::success();
}

bool LineReader::fill() {
    // A reader that never opened, or one past its end, reads nothing more; m_eof keeps later calls
    // from reading again.
    if (m_fd < 0 || m_eof)
        return false;
    for (;;) {
        const ssize_t got = ::read(m_fd, m_buffer.data(), m_buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        // Zero bytes is the end of the file; the buffer is emptied so every later check sees the
        // end.
        if (got <= 0) {
            // A read error ends the file as its end would.
            m_eof = true;
            m_pos = m_end = 0;
            return false;
        }
        m_pos = 0;
        m_end = static_cast<std::size_t>(got);
        // Counts bytes taken into the buffer, not bytes handed out in pieces.
        m_bytes_read += got;
        return true;
    }
}

void LineReader::skip_pending_lf() {
    if (!m_after_cr)
        return;
    m_after_cr = false;
    // The CR was the buffer's last byte, so the LF can only be in the next read.
    if (m_pos == m_end && !fill())
        return;
    if (m_buffer[m_pos] == '\n')
        ++m_pos;
}

bool LineReader::at_end() {
    skip_pending_lf();
    return m_pos == m_end && !fill();
}

// For the buffer "ab\r\ncd" the first call returns "ab" with m_after_cr set, the next skips the LF
// and returns "cd" with line_ended false, and the third finds the end and returns an empty piece
// with line_ended true.
std::string_view LineReader::next_piece(bool& line_ended) {
    skip_pending_lf();
    if (m_pos == m_end && !fill()) {
        line_ended = true;
        return {};
    }
    const char* start = m_buffer.data() + m_pos;
    const std::size_t available = m_end - m_pos;
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', available));
    const std::size_t before_lf = lf ? static_cast<std::size_t>(lf - start) : available;
    // CR is looked for only before the first LF, so in "a\nb\r" the line ends at the LF.
    const auto* cr = static_cast<const char*>(std::memchr(start, '\r', before_lf));
    const char* stop = cr ? cr : lf;
    if (!stop) {
        line_ended = false;
        m_pos = m_end;
        return {start, available};
    }
    const auto length = static_cast<std::size_t>(stop - start);
    // The extra 1 steps over the CR or LF that ended the line.
    m_pos += length + 1;
    m_after_cr = stop == cr;
    line_ended = true;
    return {start, length};
}

} // namespace zr
