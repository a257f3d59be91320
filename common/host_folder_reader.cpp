/*
 * Reads a folder's entries by calling getdents64 directly into one buffer, made on the first fill,
 * and hands them out one at a time from it. next() steps through the records by their own lengths
 * and calls fill() whenever the buffer is used up, so an Entry's name points into the buffer and
 * is overwritten by the next refill. A failed open or a failed read leaves its errno in m_error.
 */
#include "host_folder_reader.h"

#include "dos_path.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zr {

namespace {

// Holds a few thousand entries, so that a large folder takes few calls.
constexpr std::size_t buffer_size = 64 * 1024;

// The record layout getdents64 writes: d_name runs on past its one declared byte up to its NUL,
// and d_reclen, padding included, is the step to the next record.
struct LinuxDirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

bool is_dot_name(const char* name) {
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

} // namespace

HostFolderReader::HostFolderReader(const QByteArray& host_folder)
    : m_fd(open(host_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_fd < 0)
        m_error = errno;
}

HostFolderReader::~HostFolderReader() {
    if (m_fd >= 0)
        close(m_fd);
}

bool HostFolderReader::next(Entry& entry) {
    for (;;) {
        // Before the first call m_at and m_size are both zero, so the first call always fills.
        if (m_at >= m_size && !fill())
            return false;
        const auto* item = reinterpret_cast<const LinuxDirent64*>(m_buffer.get() + m_at);
        m_at += item->d_reclen;
        if (is_dot_name(item->d_name))
            continue;
        entry.name = item->d_name;
        entry.length = std::strlen(item->d_name);
        entry.type = item->d_type;
        return true;
    }
}

bool HostFolderReader::fill() {
    if (m_fd < 0)
        return false;
    if (!m_buffer)
        m_buffer = std::make_unique<char[]>(buffer_size);
    long got = 0;
    do
        got = syscall(SYS_getdents64, m_fd, m_buffer.get(), buffer_size);
    while (got < 0 && errno == EINTR);
    // Zero means the end of the folder, not an error, so m_error keeps its value then.
    if (got <= 0) {
        if (got < 0)
            m_error = errno;
        return false;
    }
    m_size = std::size_t(got);
    m_at = 0;
    return true;
}

bool HostFolderReader::is_acceptable(const char* name, std::size_t length) {
    bool ascii = true;
    for (std::size_t i = 0; i < length; ++i) {
        if (name[i] == '\\')
            return false;
        if (static_cast<unsigned char>(name[i]) >= 0x80)
            ascii = false;
    }
    // An empty name is refused even though it is ASCII; only a name with a byte of 0x80 or above
    // goes on to DosPath's check, so a plain ASCII name costs one pass.
    return length > 0 && (ascii || DosPath::is_acceptable_host_name(
                                       QByteArray::fromRawData(name, qsizetype(length))));
}

} // namespace zr
