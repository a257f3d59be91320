#include "mount_watch.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cstdint>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace zr {

namespace {

constexpr std::uint32_t folder_events = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                        IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

MountWatch::MountWatch(QString gvfs_folder, QObject* parent)
    : QObject(parent), m_gvfs_folder(std::move(gvfs_folder)) {
    m_mount_fd = open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (m_mount_fd >= 0) {
        m_mount_notifier = new QSocketNotifier(m_mount_fd, QSocketNotifier::Exception, this);
        connect(m_mount_notifier, &QSocketNotifier::activated, this,
                &MountWatch::mount_table_changed);
    }
    m_inotify_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify_fd >= 0) {
        const QString parent_folder = QFileInfo(m_gvfs_folder).path();
        m_parent_watch =
            inotify_add_watch(m_inotify_fd, QFile::encodeName(parent_folder).constData(),
                              IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR);
        watch_share_folder();
        m_share_notifier = new QSocketNotifier(m_inotify_fd, QSocketNotifier::Read, this);
        connect(m_share_notifier, &QSocketNotifier::activated, this,
                &MountWatch::share_folder_changed);
    }
}

MountWatch::~MountWatch() {
    delete m_mount_notifier;
    delete m_share_notifier;
    if (m_mount_fd >= 0)
        close(m_mount_fd);
    if (m_inotify_fd >= 0)
        close(m_inotify_fd);
}

// The kernel clears the event when it reports it; the table is read by whoever refreshes.
void MountWatch::mount_table_changed() {
    watch_share_folder();
    emit changed();
}

// In the parent folder only the share folder itself counts.
void MountWatch::share_folder_changed() {
    const QByteArray folder_name = QFile::encodeName(QFileInfo(m_gvfs_folder).fileName());
    bool relevant = false;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = read(m_inotify_fd, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const bool in_parent = event->wd == m_parent_watch;
            if (!in_parent || (event->len > 0 && QByteArray(event->name) == folder_name))
                relevant = true;
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
    if (!relevant)
        return;
    watch_share_folder();
    emit changed();
}

// Adding a watch again to the same folder only renews it; a folder mounted over or made anew
// gets a watch of its own. A removed watch would report itself and come back here.
void MountWatch::watch_share_folder() {
    if (m_inotify_fd < 0)
        return;
    (void)inotify_add_watch(m_inotify_fd, QFile::encodeName(m_gvfs_folder).constData(),
                            folder_events);
}

} // namespace zr
