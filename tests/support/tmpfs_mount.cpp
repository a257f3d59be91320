/*
 * Mounts a tmpfs with the given options over an existing folder and records whether that worked.
 * It detaches the mount on destruction, and set_read_only remounts it in place.
 */
#include "tmpfs_mount.h"

#include <QFile>

#include <sys/mount.h>

namespace zr::test {

TmpfsMount::TmpfsMount(const QString& folder, const QByteArray& options)
    : m_folder(QFile::encodeName(folder)), m_options(options) {
    m_mounted = mount("zr-test", m_folder.constData(), "tmpfs", 0, m_options.constData()) == 0;
}

TmpfsMount::~TmpfsMount() {
    if (m_mounted)
        umount2(m_folder.constData(), MNT_DETACH);
}

bool TmpfsMount::set_read_only(bool read_only) {
    const unsigned long flags = MS_REMOUNT | (read_only ? MS_RDONLY : 0);
    // Returns false without calling mount when the first mount failed.
    return m_mounted &&
           mount("zr-test", m_folder.constData(), "tmpfs", flags, m_options.constData()) == 0;
}

} // namespace zr::test
