/*
 * Mounts a size-limited tmpfs on a host folder for full-disk and read-only tests, and unmounts it
 * when the object goes. set_read_only remounts with the same options and base flags. fill writes
 * one file until the disk reports no space, then truncates it to leave the asked room.
 */
#include "small_tmpfs.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace zr::test {

namespace {

// Kept on every remount, so switching read-only keeps them.
constexpr unsigned long mount_flags = MS_NOSUID | MS_NODEV;

} // namespace

SmallTmpfs::SmallTmpfs(const QString& host_folder, const QString& options)
    : m_folder(host_folder), m_options(options) {
    if (mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", mount_flags,
              m_options.toUtf8().constData()) == 0)
        m_mounted = true;
    else
        m_reason = QStringLiteral("cannot mount a tmpfs on %1 (%2); this test needs root")
                       .arg(m_folder, QString::fromLocal8Bit(std::strerror(errno)));
}

SmallTmpfs::~SmallTmpfs() {
    if (!m_mounted)
        return;
    // The working directory may still be inside; a lazy unmount lets go of it all the same.
    if (umount(QFile::encodeName(m_folder).constData()) != 0)
        umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool SmallTmpfs::set_read_only(bool read_only) {
    const unsigned long flags = MS_REMOUNT | mount_flags | (read_only ? MS_RDONLY : 0);
    return m_mounted && mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", flags,
                              m_options.toUtf8().constData()) == 0;
}

bool SmallTmpfs::fill(const QString& name, std::int64_t room_left) const {
    if (!m_mounted)
        return false;
    const QByteArray path = QFile::encodeName(m_folder + u'/' + name);
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    constexpr std::int64_t page = 4096;
    const QByteArray block(page, 'f');
    std::int64_t size = 0;
    // Writing stops at the first short or failed write; a partial last block is not counted in
    // size.
    while (write(fd, block.constData(), block.size()) == block.size())
        size += page;
    // Only a stop caused by a full disk counts; any other write error fails the fill.
    const bool full = errno == ENOSPC;
    // Rounds up to whole pages: room_left 5000 gives 8192, so a file that reached size bytes is
    // cut to size minus 8192.
    const std::int64_t given_back = (room_left + page - 1) / page * page;
    // It fails when less was written than must be given back.
    const bool done = full && given_back <= size && ftruncate(fd, size - given_back) == 0;
    close(fd);
    return done;
}

} // namespace zr::test
