#include "small_tmpfs.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace zr::test {

SmallTmpfs::SmallTmpfs(const QString& host_folder, const QString& options)
    : m_folder(host_folder), m_options(options) {
    if (mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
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

bool SmallTmpfs::make_read_only() {
    return m_mounted && mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs",
                              MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                              m_options.toUtf8().constData()) == 0;
}

} // namespace zr::test
