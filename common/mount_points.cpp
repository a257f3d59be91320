/*
 * Keeps an open descriptor on /proc/self/mountinfo together with the mount points last read from
 * it. current() reads the table on first use and afterwards only when poll() flags a change,
 * reading again from the start of the same descriptor. Parsing goes through
 * LinuxVolumeSource::parse_mountinfo, so escapes are undone the same way as there.
 */
#include "mount_points.h"

#include "linux_volume_source.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace zr {

MountPoints::~MountPoints() {
    if (m_table >= 0)
        close(m_table);
}

MountPoints::MountPoints(MountPoints&& other) noexcept
    : m_table(std::exchange(other.m_table, -1)), m_points(std::move(other.m_points)) {}

MountPoints& MountPoints::operator=(MountPoints&& other) noexcept {
    // The swap hands this object's descriptor to other, whose destructor then closes it.
    std::swap(m_table, other.m_table);
    std::swap(m_points, other.m_points);
    return *this;
}

const QStringList& MountPoints::current() {
    // If the open fails, m_table stays -1, the list comes back empty, and the next call tries to
    // open it again.
    if (m_table < 0) {
        m_table = open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        read();
        return m_points;
    }
    // The kernel flags the table as changed once per change of the mount namespace.
    pollfd changed{m_table, POLLPRI, 0};
    if (poll(&changed, 1, 0) > 0 && (changed.revents & (POLLPRI | POLLERR)))
        read();
    return m_points;
}

void MountPoints::read() {
    m_points.clear();
    // The descriptor has already been read to its end, so it must be rewound before each read.
    if (m_table < 0 || lseek(m_table, 0, SEEK_SET) != 0)
        return;
    QByteArray text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(m_table, buffer, sizeof buffer);
        if (got == 0)
            break;
        // Interrupted reads are retried; any other error leaves the list empty.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return;
        text.append(buffer, got);
    }
    m_points = parse(text);
}

QStringList MountPoints::parse(const QByteArray& mountinfo) {
    QStringList points;
    for (const MountInfo& mount : LinuxVolumeSource::parse_mountinfo(mountinfo))
        points << mount.mount_point;
    return points;
}

} // namespace zr
