#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace zr {

// Tells when the mount table or the desktop's network shares change: the kernel's priority
// event on /proc/self/mountinfo, and inotify on the GVfs folder (on its parent while it does
// not exist). Waits in the event loop; never polls.
class MountWatch final : public QObject {
    Q_OBJECT
public:
    explicit MountWatch(QString gvfs_folder, QObject* parent = nullptr);
    ~MountWatch() override;
    MountWatch(const MountWatch&) = delete;
    MountWatch& operator=(const MountWatch&) = delete;

    // False when the mount table cannot be watched.
    bool watching_mounts() const { return m_mount_fd >= 0; }

signals:
    void changed();

private:
    void mount_table_changed();
    void share_folder_changed();
    // Watches the share folder anew: it may have been made, removed or mounted over.
    void watch_share_folder();

    QString m_gvfs_folder;
    int m_mount_fd = -1;
    int m_inotify_fd = -1;
    int m_parent_watch = -1;
    QSocketNotifier* m_mount_notifier = nullptr;
    QSocketNotifier* m_share_notifier = nullptr;
};

} // namespace zr
