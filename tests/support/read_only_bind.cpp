/*
 * Shows a host folder read-only at a second path while the object lives: a bind mount, then a
 * read-only remount of the same target. The constructor records which step held. The destructor
 * undoes the bind whenever the first step held.
 */
#include "read_only_bind.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace zr::test {

ReadOnlyBind::ReadOnlyBind(const QString& from, const QString& onto) : m_onto(onto) {
    const QByteArray target = QFile::encodeName(m_onto);
    m_bound = mount(QFile::encodeName(from).constData(), target.constData(), nullptr, MS_BIND,
                    nullptr) == 0;
    // A bind mount takes its own flags only when mounted again.
    m_mounted = m_bound && mount(nullptr, target.constData(), nullptr,
                                 MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    if (!m_mounted)
        m_reason = QStringLiteral("cannot bind %1 read-only on %2 (%3); this test needs root")
                       .arg(from, m_onto, QString::fromLocal8Bit(std::strerror(errno)));
}

ReadOnlyBind::~ReadOnlyBind() {
    // m_bound, not m_mounted, guards the unmount, because a failed remount still leaves the bind
    // in place.
    if (!m_bound)
        return;
    if (umount(QFile::encodeName(m_onto).constData()) != 0)
        umount2(QFile::encodeName(m_onto).constData(), MNT_DETACH);
}

} // namespace zr::test
