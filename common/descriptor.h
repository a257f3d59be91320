#pragma once

#include <QByteArray>

#include <fcntl.h>
#include <unistd.h>

namespace zr {

// Closes a file descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// A folder opened for calls relative to it; negative when it could not be.
inline int open_folder(const QByteArray& path) {
    return open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

} // namespace zr
