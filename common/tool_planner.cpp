/*
 * Builds the host command for a tool line: parse_tool_line splits out switches, drive letter and
 * label, then plan resolves the drive and its device and reads the file system from the device's
 * first bytes, udev data or the mount table. choose_template picks the most specific tool-table
 * entry, which is expanded with the drive's values and its first word looked up on the search
 * path. A format of a mounted device is wrapped in a shell script that unmounts its folders first,
 * and pkexec is prepended when a format or label change needs rights the user lacks. Only a mapped
 * removable drive with a device that keeps clear of the program directory can be formatted.
 */
#include "tool_planner.h"

#include "command_line_text.h"
#include "drive_info.h"
#include "host_path.h"
#include "launch_environment.h"
#include "linux_volume_source.h"
#include "tool_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zr {

namespace {

// What a tool's line says: "/Q/Autotest a:" or "a: Mein Etikett".
struct ToolLine {
    // A word starting with "/" may hold several switches, so "/Q/Autotest" gives "q" and
    // "autotest".
    QStringList switches; // lower case, without "/"
    // Upper-case letter, set only when the first word that is not a switch starts with an ASCII
    // letter and a colon.
    std::optional<QChar> letter;
    // The letter and colon as written, passed on as the {drive} value.
    QString drive_text;
    // Everything after the drive, or after the switches when no drive is given, trimmed and
    // unquoted; blanks inside stay.
    QString label;
};

bool is_blank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool starts_with_drive(const QString& word) {
    return word.size() >= 2 && word[1] == u':' && word[0].isLetter() && word[0].unicode() < 128;
}

// Switches count only before the first other word, which ends the scan, so anything after it,
// switches included, becomes the label. For "/Q a: Mein Etikett" this gives switches ["q"], letter
// 'A', drive_text "a:" and label "Mein Etikett".
ToolLine parse_tool_line(const QString& rest) {
    ToolLine line;
    qsizetype position = 0;
    while (position < rest.size()) {
        while (position < rest.size() && is_blank(rest[position]))
            ++position;
        const qsizetype start = position;
        while (position < rest.size() && !is_blank(rest[position]))
            ++position;
        const QString word = rest.mid(start, position - start);
        // Only blanks were left.
        if (word.isEmpty())
            break;
        if (word.startsWith(u'/')) {
            for (const QString& name : word.split(u'/', Qt::SkipEmptyParts))
                line.switches << name.toLower();
            continue;
        }
        qsizetype label_start = start;
        if (starts_with_drive(word)) {
            line.letter = word[0].toUpper();
            line.drive_text = word.left(2);
            // Only the two drive characters are skipped, so "a:Name" gives the label "Name".
            label_start = start + 2;
        }
        line.label = without_surrounding_quotes(rest.mid(label_start).trimmed());
        break;
    }
    return line;
}

// --- what the host says about a device ------------------------------------------------------

QByteArray native(const QString& path) {
    // The local 8-bit form that the POSIX calls below take.
    return QFile::encodeName(path);
}

QList<MountInfo> host_mounts() {
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    // An unreadable table gives no mounts, so the lookups below find nothing instead of failing.
    if (!table.open(QIODevice::ReadOnly))
        return {};
    return LinuxVolumeSource::parse_mountinfo(table.readAll());
}

QString canonical(const QString& path) {
    const QString resolved = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist; that path is then compared as
    // given.
    return resolved.isEmpty() ? path : resolved;
}

// The image files behind the loop devices that are set up with one.
QStringList loop_devices_of(const QString& image) {
    // Each backing_file's trimmed text is compared with image, which the caller passes canonical.
    QStringList devices;
    const QDir block(QStringLiteral("/sys/block"));
    for (const QString& name : block.entryList({QStringLiteral("loop*")}, QDir::Dirs)) {
        QFile backing(block.filePath(name) + QStringLiteral("/loop/backing_file"));
        if (backing.open(QIODevice::ReadOnly) &&
            QString::fromUtf8(backing.readAll()).trimmed() == image)
            devices << QStringLiteral("/dev/") + name;
    }
    return devices;
}

// The folders the device is mounted on, deepest first, so that they can be unmounted in turn.
// An image file counts as mounted through a loop device set up on it.
QStringList mount_points_of(const QString& device, const QList<MountInfo>& mounts) {
    // Canonical paths let a symlinked device node and the node it names compare equal.
    const QString target = canonical(device);
    QStringList sources{target};
    if (QFileInfo(target).isFile())
        sources << loop_devices_of(target);
    QStringList points;
    for (const MountInfo& mount : mounts)
        if (mount.source.startsWith(u'/') && sources.contains(canonical(mount.source)))
            points << mount.mount_point;
    // A nested folder has the longer path, so /media/a/b comes before /media/a and is unmounted
    // first.
    std::sort(points.begin(), points.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return points;
}

// Reads the udev record named after the node's major and minor numbers, e.g. 8:1 gives
// /run/udev/data/b8:1, and returns its ID_FS_TYPE; empty when the path is no block device or the
// record or property is missing.
QString file_system_in_udev(const QString& device) {
    struct stat info {};
    if (stat(native(device).constData(), &info) != 0 || !S_ISBLK(info.st_mode))
        return {};
    QFile data(
        QStringLiteral("/run/udev/data/b%1:%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev)));
    if (!data.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : data.readAll().split('\n'))
        if (line.startsWith("E:ID_FS_TYPE="))
            return QString::fromUtf8(line.mid(13)).trimmed();
    return {};
}

// The file systems the label and defragmenting tools tell apart, by their own first bytes.
QString file_system_in_superblock(const QString& device) {
    // Only a disk or an image: opening a FIFO would wait for a writer.
    struct stat info {};
    if (stat(native(device).constData(), &info) != 0 ||
        !(S_ISREG(info.st_mode) || S_ISBLK(info.st_mode)))
        return {};
    QFile file(device);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    // The read ends with the furthest signature checked, 8 bytes at 0x10040; a smaller device or
    // image gives a shorter head.
    const QByteArray head = file.read(0x10048);
    // A signature lying past the end of head never matches, so a short image yields no type.
    const auto at = [&](qsizetype offset, const char* text) {
        const qsizetype size = qsizetype(qstrlen(text));
        return head.size() >= offset + size && head.mid(offset, size) == text;
    };
    // Little-endian; past the end of head it gives 0, leaving every feature bit clear.
    const auto le32 = [&](qsizetype offset) {
        return head.size() < offset + 4
                   ? 0u
                   : quint32(quint8(head[offset])) | quint32(quint8(head[offset + 1])) << 8 |
                         quint32(quint8(head[offset + 2])) << 16 |
                         quint32(quint8(head[offset + 3])) << 24;
    };
    if (at(3, "EXFAT   "))
        return QStringLiteral("exfat");
    if (at(3, "NTFS    "))
        return QStringLiteral("ntfs");
    if (at(0x10040, "_BHRfS_M"))
        return QStringLiteral("btrfs");
    // The feature words are read only once the signature matches; any of the three incompatible
    // bits gives ext4, otherwise the compatible bit decides between ext3 and ext2.
    if (at(1080, "\x53\xef")) {
        const quint32 compat = le32(1024 + 0x5c);
        const quint32 incompat = le32(1024 + 0x60);
        if (incompat & (0x40 | 0x80 | 0x200)) // extents, 64bit, flex_bg
            return QStringLiteral("ext4");
        return (compat & 0x4) ? QStringLiteral("ext3") : QStringLiteral("ext2");
    }
    // FAT32 keeps its type name at a different offset from FAT12 and FAT16; all three give vfat.
    if (at(54, "FAT12   ") || at(54, "FAT16   ") || at(82, "FAT32   "))
        return QStringLiteral("vfat");
    return {};
}

// Tries the device's own bytes, then udev, then the mount table, where the last matching entry
// wins. "msdos" and "fat" are folded into "vfat", the name the superblock check gives, so every
// FAT source yields one tool-table key.
QString file_system_of_device(const QString& device, const QList<MountInfo>& mounts) {
    QString type = file_system_in_superblock(device);
    if (type.isEmpty())
        type = file_system_in_udev(device);
    if (type.isEmpty()) {
        const QString target = canonical(device);
        for (const MountInfo& mount : mounts)
            if (mount.source.startsWith(u'/') && canonical(mount.source) == target)
                type = mount.fs_type;
    }
    return type == u"msdos" || type == u"fat" ? QStringLiteral("vfat") : type;
}

// The whole disk a block device number belongs to, so that a partition and its disk match.
QString disk_of(dev_t number) {
    // A partition's sysfs node holds a "partition" file and sits inside its disk's node, so the
    // parent folder names the disk; without a sysfs entry the bare major:minor text is compared.
    const QString node =
        QFileInfo(QStringLiteral("/sys/dev/block/%1:%2").arg(major(number)).arg(minor(number)))
            .canonicalFilePath();
    if (node.isEmpty())
        return QStringLiteral("%1:%2").arg(major(number)).arg(minor(number));
    return QFileInfo::exists(node + QStringLiteral("/partition")) ? QFileInfo(node).path() : node;
}

// Whether the folder's file system lies on the disk of the block device.
bool lies_on_device(const QString& folder, const QString& device) {
    struct stat folder_info {};
    struct stat device_info {};
    if (stat(native(folder).constData(), &folder_info) != 0 ||
        stat(native(device).constData(), &device_info) != 0 || !S_ISBLK(device_info.st_mode))
        return false;
    // st_dev is the device of the folder's file system and st_rdev the device the node names;
    // comparing their disks catches a folder on any partition of the same disk.
    return disk_of(folder_info.st_dev) == disk_of(device_info.st_rdev);
}

// Whether the user needs pkexec to change the device.
bool needs_elevation(const QString& device, bool unmounts) {
    // Root never needs it and unmounting always does; otherwise only a device that exists but is
    // not writable, so a missing device is left for the tool to report.
    if (geteuid() == 0)
        return false;
    if (unmounts)
        return true;
    const QByteArray path = native(device);
    return access(path.constData(), F_OK) == 0 && access(path.constData(), W_OK) != 0;
}

// Unmounts the folders given by count, then runs the rest; nothing runs when one stays mounted.
const char* const unmount_then_run =
    "n=$1; shift; while [ \"$n\" -gt 0 ]; do umount -- \"$1\" || exit 1; shift; "
    "n=$((n - 1)); done; exec \"$@\"";

} // namespace

// Both are kept as references, so the environment and the table must outlive the planner.
ToolPlanner::ToolPlanner(const LaunchEnvironment& environment, const ToolTable& tools)
    : m_environment(environment), m_tools(tools) {}

Result<LaunchPlan> ToolPlanner::plan(const QString& tool, const QString& rest,
                                     const QStringList& arguments) const {
    const QString key = tool.toLower();
    ToolLine line = parse_tool_line(rest);
    // A letter that is named but unmapped leaves drive empty.
    std::optional<DriveInfo> drive = line.letter ? m_environment.drive(*line.letter) : std::nullopt;
    // Check and defragment without a letter take the drive holding the current folder, and
    // drive_text is set as if the line had named it in lower case.
    if (!line.letter && ToolTable::works_on_current_drive(key)) {
        drive = drive_holding(m_environment.current_folder());
        if (drive)
            line.drive_text = drive->letter.toLower() + QStringLiteral(":");
    }
    const bool formats = ToolTable::needs_removable_drive(key);
    // bad_drive when there is no drive; path_access when it is not removable, has no device or
    // holds the program directory.
    if (formats) {
        if (!drive)
            return ErrorCode::bad_drive;
        if (drive->type != DriveType::removable || drive->device.isEmpty() ||
            holds_program_directory(*drive))
            return ErrorCode::path_access;
    }
    // Read once and shared by every lookup below; without a drive there is nothing to look up.
    const QList<MountInfo> mounts = drive ? host_mounts() : QList<MountInfo>{};
    QString device = drive ? drive->device : QString();
    // A check may read the device the drive's folder lies on; a change needs a named device.
    if (drive && device.isEmpty() && !formats && !ToolTable::takes_label(key) &&
        QFileInfo::exists(drive->host_root))
        if (const std::optional<MountInfo> mount = mount_holding(mounts, drive->host_root))
            if (mount->source.startsWith(QStringLiteral("/dev/")))
                device = mount->source;
    // From the device when one is known, else from the mount holding the drive's folder; when
    // neither gives a type, only keys without a file-system part are tried.
    QString file_system;
    if (!device.isEmpty())
        file_system = file_system_of_device(device, mounts);
    else if (drive && QFileInfo::exists(drive->host_root))
        if (const std::optional<MountInfo> mount = mount_holding(mounts, drive->host_root))
            file_system = mount->fs_type;

    // A label tool given no label removes it; the drive's own label is no stand-in for it.
    const bool no_label = ToolTable::takes_label(key) && line.label.isEmpty();
    const Result<QString> chosen =
        choose_template(key, line.switches, file_system, no_label, drive, device);
    if (!chosen)
        return chosen.error();

    ToolValues values;
    values.drive = line.drive_text;
    values.device = device;
    values.mount = drive ? drive->host_root : QString();
    // A label on the line wins; a label tool otherwise gets the empty label, and other tools fall
    // back to the drive's label.
    values.label = !line.label.isEmpty() || ToolTable::takes_label(key)
                       ? line.label
                       : (drive ? drive->label : QString());
    values.cwd = m_environment.current_folder();
    values.program_dir = m_environment.executable_folder();
    values.args = arguments;
    QStringList words = ToolTable::expand(*chosen, values);
    // A template that is blank, or whose words all expand to nothing, has no program to run.
    if (words.isEmpty())
        return ErrorCode::bad_file_name;
    // The tool is looked up now, while it still stands first; wrapping below pushes it behind sh
    // or pkexec.
    words[0] = program_of(words[0]);

    bool unmounts = false;
    // With two mount points and mkfs.vfat /dev/sdb1 the words become sh -c script zr-format 2
    // /media/a/b /media/a mkfs.vfat /dev/sdb1: zr-format fills $0 and 2 is $1, so the script
    // unmounts two folders, stops at the first failing umount and execs the rest.
    if (formats) {
        const QStringList points = mount_points_of(device, mounts);
        unmounts = !points.isEmpty();
        if (unmounts)
            words = QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                QString::fromLatin1(unmount_then_run), QStringLiteral("zr-format"),
                                QString::number(points.size())} +
                    points + words;
    }
    // Only formatting and labelling get pkexec here; the built-in check and defragment scripts
    // call pkexec themselves.
    if ((formats || ToolTable::takes_label(key)) && !device.isEmpty() &&
        needs_elevation(device, unmounts))
        words.prepend(QStringLiteral("pkexec"));
    // Whichever wrapper now stands first is looked up on the path the same way.
    if (words[0] == u"sh" || words[0] == u"pkexec")
        words[0] = program_of(words[0]);
    // The first word is the program, the rest its arguments, run in the current folder.
    const QString program = words.takeFirst();
    return LaunchPlan{program, words, values.cwd};
}

// Candidates run from most to least specific: each switch in line order, the file system with and
// without :nolabel, :nolabel alone, then the bare key; the first with a template wins. For
// label.exe on exfat with no label: label.exe:exfat:nolabel, label.exe:exfat, label.exe:nolabel,
// label.exe.
Result<QString> ToolPlanner::choose_template(const QString& key, const QStringList& switches,
                                             const QString& file_system, bool no_label,
                                             const std::optional<DriveInfo>& drive,
                                             const QString& device) const {
    QStringList candidates;
    for (const QString& name : switches)
        candidates << key + u'/' + name;
    if (!file_system.isEmpty()) {
        if (no_label)
            candidates << key + u':' + file_system + QStringLiteral(":nolabel");
        candidates << key + u':' + file_system;
    }
    if (no_label)
        candidates << key + QStringLiteral(":nolabel");
    candidates << key;
    std::optional<QString> chosen;
    for (const QString& candidate : std::as_const(candidates))
        if ((chosen = m_tools.template_for(candidate)))
            break;
    if (!chosen)
        return ErrorCode::file_not_found;
    // A {device} template also counts as using the drive, so without a drive it fails here before
    // the :nodevice fallback is tried.
    if (ToolTable::uses_drive(*chosen) && !drive)
        return ErrorCode::bad_drive;
    // Without a device the key's :nodevice entry replaces the template, e.g. the built-in message
    // that scandskw cannot check the drive; path_access when there is none.
    if (ToolTable::uses_device(*chosen) && device.isEmpty()) {
        chosen = m_tools.template_for(key + QStringLiteral(":nodevice"));
        if (!chosen)
            return ErrorCode::path_access;
    }
    return *chosen;
}

std::optional<DriveInfo> ToolPlanner::drive_holding(const QString& host_folder) const {
    std::optional<DriveInfo> best;
    // Keeps the mapped drive with the longest root that contains the folder, so with C: on / and
    // D: on /home, /home/x belongs to D:; equal lengths keep the earlier letter.
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const std::optional<DriveInfo> mapped = m_environment.drive(QChar(letter));
        if (mapped && HostPath::is_within(mapped->host_root, host_folder) &&
            (!best || mapped->host_root.size() > best->host_root.size()))
            best = mapped;
    }
    return best;
}

// The program directory as the settings name it, and the folder of our programs: a format must
// never reach either, whatever path or device the drive names.
bool ToolPlanner::holds_program_directory(const DriveInfo& drive) const {
    const QString program_dir = m_tools.program_directory();
    // A program directory written with a drive letter matches the drive by letter alone,
    // regardless of case.
    if (program_dir.size() >= 2 && program_dir[1] == u':' &&
        program_dir[0].toUpper() == drive.letter.toUpper())
        return true;
    // The executable folder and the host form of the program directory are each tested as given
    // and canonical against the drive's folder, and against the disk of the drive's device.
    QStringList folders{m_environment.executable_folder()};
    if (!program_dir.isEmpty())
        if (const std::optional<QString> host = m_environment.to_host(program_dir))
            folders << *host;
    for (const QString& folder : std::as_const(folders)) {
        if (folder.isEmpty())
            continue;
        if (HostPath::is_within(drive.host_root, folder) ||
            HostPath::is_within(drive.host_root, canonical(folder)) ||
            lies_on_device(folder, drive.device))
            return true;
    }
    return false;
}

QString ToolPlanner::program_of(const QString& word) const {
    // A word holding "/" is already a path; any other takes the path search's result, or stays as
    // given when nothing is found.
    if (word.contains(u'/'))
        return word;
    return m_environment.find_on_path(word).value_or(word);
}

} // namespace zr
