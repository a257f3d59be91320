/*
 * Gathers what the volume layer needs from Linux. mounts() parses /proc/self/mountinfo and caches
 * the result under a mutex, reading it again only when poll() on a kept descriptor reports a
 * change, and adds each mount's removable flag and reader from sysfs through block_device().
 * figures() wraps statvfs. label() and uuid() search the /dev/disk folders for a link that
 * resolves to the same node, and desktop_shares() lists the GVfs folder. The two escape decoders
 * undo the octal escapes in mount table fields and the hex escapes in /dev/disk link names.
 */
#include "linux_volume_source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zr {

namespace {

// Reads the whole file; a missing or unreadable file gives an empty array, which callers treat as
// no flag or an empty table.
QByteArray read_small_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Gives -1 for a non-hex character, so decode_hex_escapes then copies the backslash as it stands.
int hex_value(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool is_octal(char c) {
    return c >= '0' && c <= '7';
}

} // namespace

LinuxVolumeSource::LinuxVolumeSource(QString sysfs_root, QString gvfs_folder)
    : m_sysfs_root(std::move(sysfs_root)), m_gvfs_folder(std::move(gvfs_folder)) {}

LinuxVolumeSource::~LinuxVolumeSource() {
    if (m_mountinfo_fd >= 0)
        ::close(m_mountinfo_fd);
}

// The table is read on the first call or after a reported change; otherwise the cached list is
// returned, so a walk asking at every folder mostly costs one poll per call.
QList<MountInfo> LinuxVolumeSource::mounts() const {
    const std::lock_guard lock(m_mounts_mutex);
    if (mount_table_changed() || !m_mounts)
        m_mounts = read_mounts();
    return *m_mounts;
}

bool LinuxVolumeSource::mount_table_changed() const {
    // The descriptor is opened on first use and kept; if it cannot be opened, reporting a change
    // makes every call read the table again.
    if (m_mountinfo_fd < 0) {
        m_mountinfo_fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        if (m_mountinfo_fd < 0)
            return true;
    }
    // With a zero timeout poll() only checks; any nonzero result, including -1 on error, counts as
    // a change, so the cache is not used after a failed check.
    pollfd watch{m_mountinfo_fd, POLLPRI, 0};
    return ::poll(&watch, 1, 0) != 0;
}

// Sources outside /dev/, such as tmpfs or network mounts, keep removable false and an empty
// reader.
QList<MountInfo> LinuxVolumeSource::read_mounts() const {
    QList<MountInfo> result =
        parse_mountinfo(read_small_file(QStringLiteral("/proc/self/mountinfo")));
    for (MountInfo& mount : result) {
        const BlockDevice facts = block_device(mount.source);
        mount.removable = facts.removable;
        mount.reader = facts.reader;
    }
    return result;
}

// The number of optional fields before the lone "-" varies, so the fields after it are found from
// its position. For "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw", dash is 7,
// giving mount point /mnt2, type ext3 and source /dev/root. Spaces inside names arrive as \040, so
// splitting on spaces is sound.
QList<MountInfo> LinuxVolumeSource::parse_mountinfo(const QByteArray& text) {
    QList<MountInfo> result;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const qsizetype dash = fields.indexOf("-");
        // Skips blank or malformed lines: the dash must follow the options field and have a type
        // and a source after it.
        if (fields.size() < 5 || dash < 5 || dash + 2 >= fields.size())
            continue;
        MountInfo mount;
        mount.mount_point = decode_octal_escapes(fields[4]);
        mount.fs_type = decode_octal_escapes(fields[dash + 1]);
        mount.source = decode_octal_escapes(fields[dash + 2]);
        result << mount;
    }
    return result;
}

// A backslash needs three octal digits after it to be decoded; otherwise it is copied as it
// stands. The bytes are read as UTF-8 at the end, so multibyte names survive.
QString LinuxVolumeSource::decode_octal_escapes(const QByteArray& text) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && is_octal(text[i + 1]) &&
            is_octal(text[i + 2]) && is_octal(text[i + 3])) {
            // Each digit gives three bits: "\040" is (0<<6)|(4<<3)|0 = 32, a space.
            out +=
                char(((text[i + 1] - '0') << 6) | ((text[i + 2] - '0') << 3) | (text[i + 3] - '0'));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return QString::fromUtf8(out);
}

QString LinuxVolumeSource::decode_hex_escapes(const QByteArray& text) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' &&
            hex_value(text[i + 2]) >= 0 && hex_value(text[i + 3]) >= 0) {
            // "My\x20Stick" decodes to "My Stick".
            out += char(hex_value(text[i + 2]) * 16 + hex_value(text[i + 3]));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return QString::fromUtf8(out);
}

Result<VolumeFigures> LinuxVolumeSource::figures(const QString& host_folder) const {
    struct statvfs info {};
    if (statvfs(QFile::encodeName(host_folder).constData(), &info) != 0)
        return error_from_errno(errno);
    VolumeFigures figures;
    figures.available_blocks = info.f_bavail;
    figures.fragment_size = info.f_frsize;
    figures.total_blocks = info.f_blocks;
    figures.fsid = info.f_fsid;
    return figures;
}

QString LinuxVolumeSource::label(const QString& device) const {
    return name_in_disk_folder(QStringLiteral("/dev/disk/by-label"), device);
}

QString LinuxVolumeSource::uuid(const QString& device) const {
    return name_in_disk_folder(QStringLiteral("/dev/disk/by-uuid"), device);
}

// Only absolute device paths are looked up. Both the device and each link are resolved
// canonically, so any link to the same node matches. The first match in the listing wins, and a
// node that does not exist gives an empty result.
QString LinuxVolumeSource::name_in_disk_folder(const QString& folder, const QString& device) {
    if (!device.startsWith(u'/'))
        return {};
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty())
        return {};
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (QFileInfo(dir.filePath(name)).canonicalFilePath() == target)
            return decode_hex_escapes(QFile::encodeName(name));
    }
    return {};
}

LinuxVolumeSource::BlockDevice LinuxVolumeSource::block_device(const QString& device) const {
    if (!device.startsWith(QStringLiteral("/dev/")))
        return {};
    const QString node = QFileInfo(device).canonicalFilePath();
    const QString name = QFileInfo(node.isEmpty() ? device : node).fileName();
    // Both paths are canonical, so cutting root.size() characters off sys_path below lines up even
    // when sysfs_root is a link.
    const QString root = QFileInfo(m_sysfs_root).canonicalFilePath();
    const QString sys_path =
        QFileInfo(m_sysfs_root + QStringLiteral("/class/block/") + name).canonicalFilePath();
    if (name.isEmpty() || root.isEmpty() || sys_path.isEmpty())
        return {};
    // A partition is a folder of its whole disk, which holds the flag.
    const QString disk = QFileInfo::exists(sys_path + QStringLiteral("/partition"))
                             ? QFileInfo(sys_path).path()
                             : sys_path;
    BlockDevice facts;
    facts.reader = QStringLiteral("/dev/") + QFileInfo(disk).fileName();
    // Only the part below the root is searched for "/usb" and "/mmc", so a root path that contains
    // them does not mark every device.
    const QString below_root = sys_path.mid(root.size());
    // A disk image the desktop attached to a loop device is a medium the user can take out.
    facts.removable = below_root.contains(QStringLiteral("/usb")) ||
                      below_root.contains(QStringLiteral("/mmc")) ||
                      read_small_file(disk + QStringLiteral("/removable")).trimmed() == "1" ||
                      QFileInfo::exists(disk + QStringLiteral("/loop/backing_file"));
    return facts;
}

QString LinuxVolumeSource::default_gvfs_folder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset or relative XDG_RUNTIME_DIR is ignored in favour of the per-uid path.
    if (runtime.startsWith(u'/'))
        return runtime + QStringLiteral("/gvfs");
    return QStringLiteral("/run/user/%1/gvfs").arg(getuid());
}

QStringList LinuxVolumeSource::desktop_shares() const {
    QStringList shares;
    const QDir folder(m_gvfs_folder);
    // Hidden folders are included and the list is sorted by name; a missing GVfs folder gives an
    // empty list.
    for (const QString& name :
         folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        shares << folder.filePath(name);
    return shares;
}

} // namespace zr
