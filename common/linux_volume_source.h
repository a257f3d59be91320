#pragma once

#include "volume_source.h"

#include <QByteArray>

#include <mutex>
#include <optional>

namespace zr {

// Mounts from /proc/self/mountinfo, figures from statvfs, labels and UUIDs from /dev/disk,
// the readers of media from sysfs and the desktop's shares from its GVfs folder.
class LinuxVolumeSource final : public VolumeSource {
public:
    // What sysfs tells about a block device.
    struct BlockDevice {
        bool removable = false;
        QString reader; // "/dev/" + the whole disk; empty when sysfs does not know the device
    };

    // sysfs_root stands for "/sys", so that a test can make a loop device a card reader.
    explicit LinuxVolumeSource(QString sysfs_root = QStringLiteral("/sys"),
                               QString gvfs_folder = default_gvfs_folder());
    ~LinuxVolumeSource() override;
    LinuxVolumeSource(const LinuxVolumeSource&) = delete;
    LinuxVolumeSource& operator=(const LinuxVolumeSource&) = delete;

    QList<MountInfo> mounts() const override;
    Result<VolumeFigures> figures(const QString& host_folder) const override;
    QString label(const QString& device) const override;
    QString uuid(const QString& device) const override;
    QStringList desktop_shares() const override;

    // Whether a device node such as "/dev/sdb1" is removable (its disk has the removable
    // flag, sits on a USB or MMC bus, or is a loop device with an image), and its reader.
    BlockDevice block_device(const QString& device) const;

    // "$XDG_RUNTIME_DIR/gvfs", or "/run/user/<uid>/gvfs" without that variable.
    static QString default_gvfs_folder();
    // The mounts a mountinfo text lists, without the removable flag and the reader.
    static QList<MountInfo> parse_mountinfo(const QByteArray& text);
    // "\040" and the like of the mount table, and "\x20" of /dev/disk names, decoded.
    static QString decode_octal_escapes(const QByteArray& text);
    static QString decode_hex_escapes(const QByteArray& text);

private:
    static QString name_in_disk_folder(const QString& folder, const QString& device);
    QList<MountInfo> read_mounts() const;
    // Whether the mount table changed since the last call; the kernel marks it for poll().
    bool mount_table_changed() const;

    QString m_sysfs_root;
    QString m_gvfs_folder;
    // A walk asks for the mounts at every folder: they are read again only after a change.
    mutable std::mutex m_mounts_mutex;
    mutable int m_mountinfo_fd = -1;
    mutable std::optional<QList<MountInfo>> m_mounts;
};

} // namespace zr
