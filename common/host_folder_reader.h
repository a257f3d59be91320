#pragma once

#include <QByteArray>

#include <cstddef>
#include <memory>

namespace zr {

// The names of one host folder, read with few system calls: large getdents64 batches, and the
// folder's descriptor kept open for calls relative to it.
class HostFolderReader {
public:
    // Opens the folder; error() tells why it could not be opened.
    explicit HostFolderReader(const QByteArray& host_folder);
    ~HostFolderReader();
    HostFolderReader(const HostFolderReader&) = delete;
    HostFolderReader& operator=(const HostFolderReader&) = delete;

    bool is_open() const { return m_fd >= 0; }
    int error() const { return m_error; }
    int fd() const { return m_fd; }

    // One entry of the folder, "." and ".." left out. name is NUL-terminated and valid until
    // the next call of next().
    struct Entry {
        const char* name;
        std::size_t length;
        unsigned char type; // DT_* of the folder's file system, DT_UNKNOWN where it tells none
    };
    // false at the end of the folder or when reading fails.
    bool next(Entry& entry);

    // Whether the drive layer lists a host name: not empty, no "\", valid UTF-8.
    static bool is_acceptable(const char* name, std::size_t length);

private:
    bool fill();

    int m_fd = -1;
    int m_error = 0;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_size = 0;
    std::size_t m_at = 0;
};

} // namespace zr
