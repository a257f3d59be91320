/*
 * Maps DOS paths (a drive letter, backslashes, case-blind names) onto host paths and carries out
 * file work there. Each call goes through resolve, which takes the drive from the DriveMap,
 * refuses a drive whose medium has gone or a bad part, and puts the drive's own current directory
 * in front of a relative path. host_of then joins the parts under the drive's host root as
 * written, and reading_host_of falls back to a look-up by case part by part. The current drive and
 * each drive's directory are kept here in DOS form, and the current drive's folder is mirrored
 * into the process's working directory and PWD. The map is read at construction and again on
 * refresh_drives.
 */
#include "linux_dos_fs.h"

#include "dos_path.h"
#include "dos_wildcard.h"
#include "file_attributes.h"
#include "host_attributes.h"
#include "host_file.h"
#include "host_folder.h"
#include "host_path.h"
#include "mount_watch.h"
#include "settings_store.h"
#include "volume_source.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zr {

namespace {

// Attribute bits that keep an entry out of enumerate unless the caller's mask holds them too;
// other bits never filter an entry.
constexpr std::uint32_t restricting_bits = attr::hidden | attr::system | attr::directory;

// The bytes of a host path in the file name encoding Qt uses, for the POSIX calls below.
QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// Does not follow a final link, so a dangling link still counts as present; true on success.
bool host_lstat(const QString& path, struct stat& info) {
    return lstat(native(path).constData(), &info) == 0;
}

// Follows links, so a link is judged by its target.
bool host_stat(const QString& path, struct stat& info) {
    return stat(native(path).constData(), &info) == 0;
}

// Kernel pseudo file systems by mount type, matched exactly and with case; may_walk_into refuses
// folders on them.
bool is_pseudo_file_system(const QString& type) {
    static const QSet<QString> pseudo = {
        QStringLiteral("proc"),      QStringLiteral("sysfs"),       QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),    QStringLiteral("cgroup"),      QStringLiteral("cgroup2"),
        QStringLiteral("debugfs"),   QStringLiteral("tracefs"),     QStringLiteral("securityfs"),
        QStringLiteral("pstore"),    QStringLiteral("bpf"),         QStringLiteral("configfs"),
        QStringLiteral("fusectl"),   QStringLiteral("mqueue"),      QStringLiteral("hugetlbfs"),
        QStringLiteral("autofs"),    QStringLiteral("binfmt_misc"), QStringLiteral("efivarfs"),
        QStringLiteral("selinuxfs"), QStringLiteral("rpc_pipefs"),  QStringLiteral("nsfs"),
    };
    return pseudo.contains(type);
}

// Case-blind order with ties broken by plain comparison, so names differing only in case still
// sort in a fixed order: "b", "a", "A" sorts to "A", "a", "b", since 'A' sorts before 'a'.
void sort_case_insensitive(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
}

// The working directory as the host names it; empty when a part is a name the layer refuses.
QString process_directory() {
    // getcwd fails when the path does not fit PATH_MAX; the empty result then sends the
    // constructor to the fallback drive.
    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof buffer))
        return {};
    const QByteArray raw(buffer);
    // A leading '/' gives an empty first part, which is skipped: "/home/x" is checked as "home"
    // and "x".
    for (const QByteArray& part : raw.split('/'))
        if (!part.isEmpty() && !DosPath::is_acceptable_host_name(part))
            return {};
    return QString::fromUtf8(raw);
}

} // namespace

const char* const LinuxDosFs::letters_variable = "ZONDEREL_DRIVE_LETTERS";

LinuxDosFs::LinuxDosFs(const SettingsStore& settings, const VolumeSource& volumes)
    : m_settings(settings), m_volumes(volumes) {
    // The order matters: letters handed down through the environment are taken before the map is
    // built so that media keep them, the map is published back for child processes, and the
    // initial directory needs the finished map.
    m_map.take_given_letters(qEnvironmentVariable(letters_variable));
    m_map.refresh(m_settings, m_volumes);
    publish_given_letters();
    pick_initial_directory();
}

void LinuxDosFs::follow(const MountWatch& watch) {
    // m_signals is the context object, so Qt drops the connection once this object or the watch is
    // destroyed.
    QObject::connect(&watch, &MountWatch::changed, &m_signals, [this] { refresh_drives(); });
}

void LinuxDosFs::publish_given_letters() const {
    const QString letters = m_map.given_letters();
    // The variable is overwritten; with no letters given it is left as it was.
    if (!letters.isEmpty())
        setenv(letters_variable, letters.toUtf8().constData(), 1);
}

void LinuxDosFs::pick_initial_directory() {
    // The working directory counts only if it lies under a drive that has not gone; the first
    // character of its DOS form is the drive letter, and the process is not moved since it is
    // already there.
    if (const std::optional<QString> dos = dos_path(process_directory())) {
        m_current_drive = dos->at(0);
        m_directories.insert(m_current_drive, *dos);
        return;
    }
    fall_back_to_first_drive();
}

// With no drives at all the current drive stays null and the process directory is untouched.
void LinuxDosFs::fall_back_to_first_drive() {
    const QList<DriveInfo> all = m_map.drives();
    m_current_drive = {};
    // C wins when mapped, otherwise the first drive in map order.
    if (m_map.drive(u'C'))
        m_current_drive = u'C';
    else if (!all.isEmpty())
        m_current_drive = all.first().letter;
    if (m_current_drive.isNull())
        return;
    // The drive's remembered folder is dropped so it starts at its root, and the process moves
    // there; a failed chdir is ignored, so the current drive changes regardless.
    m_directories.remove(m_current_drive);
    (void)mirror_into_process(m_map.drive(m_current_drive)->host_root);
}

Status LinuxDosFs::mirror_into_process(const QString& host_folder) {
    // PWD is set only after chdir succeeds, so shells started later see the same folder.
    if (chdir(native(host_folder).constData()) != 0)
        return HostFolder::error_for(errno, host_folder);
    setenv("PWD", native(host_folder).constData(), 1);
    return Status::success();
}

// --- drives ---------------------------------------------------------------------------------

QList<DriveInfo> LinuxDosFs::drives() const {
    return m_map.drives();
}

std::optional<DriveInfo> LinuxDosFs::drive(QChar letter) const {
    return m_map.drive(letter);
}

DriveType LinuxDosFs::drive_type(QChar letter) const {
    const std::optional<DriveInfo> info = m_map.drive(letter);
    // An unknown letter counts as having no root.
    return info ? info->type : DriveType::no_root;
}

bool LinuxDosFs::drive_ready(QChar letter) const {
    return m_map.ready(letter, m_volumes);
}

Result<VolumeInfo> LinuxDosFs::volume(QChar letter) const {
    const std::optional<DriveInfo> info = m_map.drive(letter);
    // An unknown letter is reported before readiness is checked.
    if (!info)
        return ErrorCode::bad_drive;
    if (!m_map.ready(letter, m_volumes))
        return ErrorCode::disk_not_ready;
    return volume_of(m_volumes, *info);
}

void LinuxDosFs::refresh_drives() {
    // Pruning and the fallback run on every refresh; only the signal depends on whether the map
    // changed.
    const bool changed = m_map.refresh(m_settings, m_volumes);
    // A medium that comes back starts at its root.
    for (const DriveInfo& info : m_map.drives())
        if (m_map.gone(info.letter))
            m_directories.remove(info.letter);
    // The current drive falls back when it is null, no longer mapped, or its medium went.
    if (m_current_drive.isNull() || !m_map.drive(m_current_drive) || m_map.gone(m_current_drive))
        fall_back_to_first_drive();
    publish_given_letters();
    if (changed)
        emit m_signals.drives_changed();
}

// --- paths ----------------------------------------------------------------------------------

Result<LinuxDosFs::Resolved> LinuxDosFs::resolve(const DosPath& path) const {
    // A path without a letter belongs to the current drive.
    const QChar letter = path.drive.isNull() ? m_current_drive : path.drive;
    const std::optional<DriveInfo> info = m_map.drive(letter);
    if (!info)
        return ErrorCode::bad_drive;
    // The folder of a medium that went is a bare folder of another disk, or nothing.
    if (m_map.gone(letter))
        return ErrorCode::disk_not_ready;
    // Only the parts the caller wrote are checked here; the current directory prepended below was
    // itself resolved when it was set.
    for (const QString& part : path.parts)
        if (!DosPath::is_valid_part(part))
            return ErrorCode::bad_file_name;
    QStringList parts = path.parts;
    // A relative path continues from that drive's own directory, which may differ from the current
    // drive's: "D:X" with D at "D:\A" is resolved from the parts of "D:\A" followed by X.
    if (!path.rooted)
        parts = DosPath::parse(current_directory(letter)).parts + parts;
    return Resolved{*info, DosPath::normalized(parts)};
}

Result<LinuxDosFs::Resolved> LinuxDosFs::resolve(const QString& path) const {
    return resolve(DosPath::parse(path));
}

// Names are used as written, with no look-up by case; this is the form for creating, changing and
// removing.
QString LinuxDosFs::host_of(const Resolved& resolved) {
    return HostPath::joined(resolved.drive.host_root, resolved.parts);
}

std::optional<QString> LinuxDosFs::plain_host_of(const QString& path) const {
    // Only "X:\..." qualifies; a forward slash or a NUL sends the path to the full resolve, as
    // does any case below.
    if (path.size() < 3 || path[1] != u':' || path[2] != u'\\' || path.contains(u'/') ||
        path.contains(QChar(u'\0')))
        return std::nullopt;
    // Every part must be a plain name: not empty, not "." or "..".
    for (qsizetype i = 2; i < path.size(); ++i) {
        // Each backslash starts a part, which runs to the next backslash or the end.
        if (path[i] != u'\\')
            continue;
        const qsizetype next = path.indexOf(u'\\', i + 1);
        const QStringView part =
            QStringView(path).mid(i + 1, (next < 0 ? path.size() : next) - i - 1);
        // An empty part is refused unless it is the text after a final backslash: "C:\a\" and
        // "C:\" pass, "C:\a\\b" does not.
        if (part == u"." || part == u".." || (part.isEmpty() && i + 1 < path.size()))
            return std::nullopt;
    }
    const std::optional<DriveInfo> info = m_map.drive(path[0]);
    // The letter must map to a drive whose medium has not gone; otherwise the full resolve reports
    // the error.
    if (!info || m_map.gone(path[0]))
        return std::nullopt;
    QString host = info->host_root;
    QStringView below = QStringView(path).mid(3);
    if (below.endsWith(u'\\'))
        below.chop(1);
    // "C:\" or "C:" with a trailing backslash gives the root untouched.
    if (below.isEmpty())
        return host;
    if (!host.endsWith(u'/'))
        host += u'/';
    // Only the appended tail has its backslashes turned into '/', so the root text stays as it is:
    // root "/mnt/d" and "D:\x\y.txt" give "/mnt/d/x/y.txt".
    const qsizetype tail = host.size();
    host += below;
    for (qsizetype i = tail; i < host.size(); ++i)
        if (host[i] == u'\\')
            host[i] = u'/';
    return host;
}

// Finds the host path a read should open when names differ in case from what is on disk.
QString LinuxDosFs::reading_host_of(const Resolved& resolved) const {
    // A path that exists as written needs no look-up part by part.
    const QString whole = host_of(resolved);
    struct stat whole_info {};
    if (host_lstat(whole, whole_info))
        return whole;
    QString host = resolved.drive.host_root;
    // From the root, each part is first tried exactly and otherwise replaced by the single match
    // HostFolder::unique_case_match finds.
    for (qsizetype i = 0; i < resolved.parts.size(); ++i) {
        const QString exact = HostPath::joined(host, {resolved.parts[i]});
        struct stat info {};
        if (host_lstat(exact, info)) {
            host = exact;
            continue;
        }
        const QString match = HostFolder::unique_case_match(host, resolved.parts[i]);
        // With no match, the rest is appended as written, so the caller's later open reports the
        // name missing.
        if (match.isEmpty())
            return HostPath::joined(host, resolved.parts.mid(i));
        host = HostPath::joined(host, {match});
    }
    return host;
}

Result<QString> LinuxDosFs::full_path(const QString& path) const {
    const Result<Resolved> resolved = resolve(path);
    if (!resolved)
        return resolved.error();
    // Pure text work on the resolved parts; the host is not asked whether the path exists.
    return DosPath::absolute_text(resolved->drive.letter, resolved->parts);
}

Result<QString> LinuxDosFs::host_path(const QString& path) const {
    // The fast form is taken whenever it applies, since names are used as written either way.
    if (std::optional<QString> plain = plain_host_of(path))
        return *plain;
    const Result<Resolved> resolved = resolve(path);
    if (!resolved)
        return resolved.error();
    return host_of(*resolved);
}

Result<QString> LinuxDosFs::host_path_for_reading(const QString& path) const {
    struct stat info {};
    // The fast form is used only when that exact host path exists; otherwise the full resolve can
    // look names up by case.
    if (std::optional<QString> plain = plain_host_of(path); plain && host_lstat(*plain, info))
        return *plain;
    const Result<Resolved> resolved = resolve(path);
    if (!resolved)
        return resolved.error();
    return reading_host_of(*resolved);
}

// Turns a host path into the DOS path of the drive that holds it.
std::optional<QString> LinuxDosFs::dos_path(const QString& host_path) const {
    const QString cleaned = HostPath::cleaned(host_path);
    if (cleaned.isEmpty())
        return std::nullopt;
    std::optional<DriveInfo> best;
    // The drive with the longest root that holds the path wins, so nested roots map to the inner
    // drive: C at "/" and D at "/mnt/d" give "D:\x" for "/mnt/d/x"; on equal length the first in
    // map order stays.
    for (const DriveInfo& info : m_map.drives())
        if (!m_map.gone(info.letter) && HostPath::is_within(info.host_root, cleaned) &&
            (!best || info.host_root.size() > best->host_root.size()))
            best = info;
    if (!best)
        return std::nullopt;
    const QStringList parts = HostPath::parts_below(best->host_root, cleaned);
    // A host name with a backslash in it would read as two DOS parts, so such a path has no DOS
    // form.
    for (const QString& part : parts)
        if (part.contains(u'\\'))
            return std::nullopt;
    return DosPath::absolute_text(best->letter, parts);
}

// --- current drive and directories ----------------------------------------------------------

QChar LinuxDosFs::current_drive() const {
    return m_current_drive;
}

QString LinuxDosFs::current_directory() const {
    return current_directory(m_current_drive);
}

QString LinuxDosFs::current_directory(QChar drive) const {
    const QChar letter = drive.toUpper();
    // Letters are upper-cased; a drive with no remembered folder is at its root, as in "E:\".
    return m_directories.value(letter, QString(letter) + QStringLiteral(":\\"));
}

Status LinuxDosFs::change_drive(QChar letter) {
    const QChar upper = letter.toUpper();
    if (!m_map.drive(upper))
        return ErrorCode::bad_drive;
    // The current drive falls back first, so the caller is left on a working drive along with the
    // error.
    if (m_map.gone(upper)) {
        // Whoever showed that medium goes on at C:\, not at the folder that stays current.
        fall_back_to_first_drive();
        return ErrorCode::disk_not_ready;
    }
    if (!m_map.ready(upper, m_volumes))
        return ErrorCode::disk_not_ready;
    Result<Resolved> resolved = resolve(current_directory(upper));
    if (!resolved)
        return resolved.error();
    // A remembered folder that is gone or no longer a folder is forgotten, and the drive resumes
    // at its root.
    if (!is_folder(current_directory(upper))) {
        m_directories.remove(upper);
        resolved = resolve(current_directory(upper));
    }
    // The process moves before m_current_drive changes, so a failed chdir leaves the current drive
    // as it was.
    if (const Status mirrored = mirror_into_process(host_of(*resolved)); !mirrored)
        return mirrored;
    m_current_drive = upper;
    return Status::success();
}

Status LinuxDosFs::change_directory(const QString& path) {
    const Result<Resolved> resolved = resolve(path);
    if (!resolved)
        return resolved.error();
    const QString host = host_of(*resolved);
    struct stat info {};
    // stat follows links, so a link to a folder is accepted; a missing target reads as a missing
    // path, the DOS error for a folder.
    if (!host_stat(host, info)) {
        const ErrorCode error = HostFolder::error_for(errno, host);
        return error == ErrorCode::file_not_found ? ErrorCode::path_not_found : error;
    }
    if (!S_ISDIR(info.st_mode))
        return ErrorCode::path_not_found;
    const QChar letter = resolved->drive.letter;
    // Only the current drive's folder is mirrored into the process; other drives merely remember
    // theirs.
    if (letter == m_current_drive)
        if (const Status mirrored = mirror_into_process(host); !mirrored)
            return mirrored;
    // Stored in absolute DOS form, so a relative argument is remembered as the full path it
    // resolved to.
    m_directories.insert(letter, DosPath::absolute_text(letter, resolved->parts));
    return Status::success();
}

// --- enumeration ----------------------------------------------------------------------------

Result<QList<DirEntry>> LinuxDosFs::folder_entries(const QString& folder) const {
    Result<QList<DirEntry>> entries = HostFolder::entries(folder);
    // A missing folder is a missing path, not a missing file.
    if (!entries && entries.error() == ErrorCode::file_not_found)
        return ErrorCode::path_not_found;
    return entries;
}

// The volume label as a single entry with the volume attribute, or an empty list when the label is
// empty.
Result<QList<DirEntry>> LinuxDosFs::volume_label_entry(QChar letter) const {
    const Result<VolumeInfo> info = volume(letter);
    if (!info)
        return info.error();
    QList<DirEntry> entries;
    if (!info->label.isEmpty()) {
        DirEntry label;
        label.name = info->label;
        label.attributes = attr::volume;
        entries << label;
    }
    return entries;
}

Result<QList<DirEntry>> LinuxDosFs::enumerate(const QString& pattern, std::uint32_t mask) const {
    // The last part is the wildcard unless the pattern names a folder: "C:\DOC\*.TXT" lists C:\DOC
    // filtered by "*.TXT", while "C:\DOC\" or "C:\DOC\.." lists all of that folder with "*".
    DosPath path = DosPath::parse(pattern);
    QString wildcard = QStringLiteral("*");
    const bool names_folder = pattern.endsWith(u'\\') || pattern.endsWith(u'/') ||
                              path.parts.isEmpty() || path.parts.last() == u"." ||
                              path.parts.last() == u"..";
    if (!names_folder)
        wildcard = path.parts.takeLast();
    const Result<Resolved> folder = resolve(path);
    if (!folder)
        return folder.error();
    // A mask of exactly the volume bit asks for the label, not folder contents.
    if (mask == attr::volume)
        return volume_label_entry(folder->drive.letter);
    const Result<QList<DirEntry>> all = folder_entries(reading_host_of(*folder));
    if (!all)
        return all.error();
    // "*" and "*.*" match every name.
    const bool every_name = wildcard == u"*" || wildcard == u"*.*";
    QList<DirEntry> result;
    result.reserve(all->size());
    for (const DirEntry& item : *all)
        if ((item.attributes & restricting_bits & ~mask) == 0 &&
            (every_name || dos_wildcard_match(wildcard, item.name)))
            result << item;
    return result;
}

Result<QStringList> LinuxDosFs::sorted_folders(const QString& folder) const {
    const Result<Resolved> resolved = resolve(folder);
    if (!resolved)
        return resolved.error();
    const Result<QList<DirEntry>> all = folder_entries(reading_host_of(*resolved));
    if (!all)
        return all.error();
    QStringList names;
    // Folders are listed whatever their hidden or system bits.
    for (const DirEntry& item : *all)
        if (item.attributes & attr::directory)
            names << item.name;
    sort_case_insensitive(names);
    return names;
}

Result<QStringList> LinuxDosFs::sorted_files(const QString& folder, const QString& pattern) const {
    const Result<Resolved> resolved = resolve(folder);
    if (!resolved)
        return resolved.error();
    const Result<QList<DirEntry>> all = folder_entries(reading_host_of(*resolved));
    if (!all)
        return all.error();
    QStringList names;
    for (const DirEntry& item : *all)
        if ((item.attributes & restricting_bits) == 0 && dos_wildcard_match(pattern, item.name))
            names << item.name;
    sort_case_insensitive(names);
    return names;
}

Result<QStringList> LinuxDosFs::refused_names(const QString& folder) const {
    const Result<Resolved> resolved = resolve(folder);
    if (!resolved)
        return resolved.error();
    return HostFolder::refused_names(reading_host_of(*resolved));
}

// --- entries --------------------------------------------------------------------------------

Result<DirEntry> LinuxDosFs::entry(const QString& path) const {
    // Goes through the look-up by case, as do the queries built on it below.
    const Result<QString> host = host_path_for_reading(path);
    if (!host)
        return host.error();
    return HostFolder::entry(*host);
}

bool LinuxDosFs::exists(const QString& path) const {
    return entry(path).ok();
}

bool LinuxDosFs::is_folder(const QString& path) const {
    const Result<DirEntry> item = entry(path);
    return item && (item->attributes & attr::directory);
}

Result<std::uint32_t> LinuxDosFs::attributes(const QString& path) const {
    const Result<DirEntry> item = entry(path);
    if (!item)
        return item.error();
    return item->attributes;
}

Status LinuxDosFs::set_attributes(const QString& path, std::uint32_t attributes) {
    // Names are used as written, with no look-up by case.
    const Result<QString> host = host_path(path);
    if (!host)
        return host.error();
    return HostAttributes::set(*host, attributes);
}

Result<std::int64_t> LinuxDosFs::file_length(const QString& path) const {
    const Result<QString> host = host_path_for_reading(path);
    if (!host)
        return host.error();
    return HostFolder::size(*host);
}

std::int64_t LinuxDosFs::total_length(const QStringList& names) const {
    // Names are taken relative to the current directory; HostFolder::total_size reports by index
    // the names it could not size.
    const Result<QString> folder = host_path_for_reading(current_directory());
    QList<qsizetype> missed;
    std::int64_t total = 0;
    if (folder)
        total = HostFolder::total_size(*folder, names, missed);
    else
        for (qsizetype at = 0; at < names.size(); ++at)
            missed.append(at);
    // A name that differs in case, a broken link, a path.
    for (const qsizetype at : missed)
        total += file_length(names[at]).value_or(0);
    return total;
}

Result<QDateTime> LinuxDosFs::modified(const QString& path) const {
    const Result<DirEntry> item = entry(path);
    if (!item)
        return item.error();
    return item->modified;
}

Status LinuxDosFs::set_modified(const QString& path, const QDateTime& local_time) {
    const Result<QString> host = host_path(path);
    if (!host)
        return host.error();
    if (!local_time.isValid())
        return ErrorCode::path_access;
    // Only the modification time changes (access time is UTIME_OMIT), and a link's own time is
    // set, not its target's.
    const qint64 msecs = local_time.toMSecsSinceEpoch();
    struct timespec times[2]{};
    times[0].tv_nsec = UTIME_OMIT;
    // Seconds are rounded down for times before the epoch: -1500 ms gives tv_sec -2 and tv_nsec
    // 500000000, that is -1.5 s.
    times[1].tv_sec = time_t(msecs / 1000 - (msecs % 1000 < 0 ? 1 : 0));
    times[1].tv_nsec = long(((msecs % 1000) + 1000) % 1000) * 1000000;
    if (utimensat(AT_FDCWD, native(*host).constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
        return HostFolder::error_for(errno, *host);
    return Status::success();
}

bool LinuxDosFs::same_file(const QString& a, const QString& b) const {
    const Result<QString> host_a = host_path_for_reading(a);
    const Result<QString> host_b = host_path_for_reading(b);
    struct stat info_a {};
    struct stat info_b {};
    // stat follows links, so a link and its target count as the same file; any failure gives
    // false.
    return host_a && host_b && host_stat(*host_a, info_a) && host_stat(*host_b, info_b) &&
           info_a.st_dev == info_b.st_dev && info_a.st_ino == info_b.st_ino;
}

bool LinuxDosFs::same_file_system(const QString& a, const QString& b) const {
    const Result<QString> host_a = host_path(a);
    const Result<QString> host_b = host_path(b);
    struct stat info_a {};
    struct stat info_b {};
    // Names as written and links not followed; only the device is compared, and a missing path
    // gives false.
    return host_a && host_b && host_lstat(*host_a, info_a) && host_lstat(*host_b, info_b) &&
           info_a.st_dev == info_b.st_dev;
}

// Compares by device and inode, so the other drive's root is recognised when reached through a
// link or another path; drives whose root cannot be read are skipped.
bool LinuxDosFs::is_other_drive_root(const QString& host_folder, QChar own_letter) const {
    struct stat folder {};
    if (!host_stat(host_folder, folder))
        return false;
    for (const DriveInfo& info : m_map.drives()) {
        struct stat root {};
        if (info.letter != own_letter && host_stat(info.host_root, root) &&
            root.st_dev == folder.st_dev && root.st_ino == folder.st_ino)
            return true;
    }
    return false;
}

bool LinuxDosFs::may_walk_into(const QString& folder) const {
    const Result<Resolved> resolved = resolve(folder);
    if (!resolved)
        return false;
    const QString host = host_of(*resolved);
    struct stat info {};
    // lstat refuses a link to a folder as well as a non-folder.
    if (!host_lstat(host, info) || !S_ISDIR(info.st_mode))
        return false;
    const std::optional<MountInfo> mount = mount_holding(m_volumes.mounts(), host);
    if (mount && is_pseudo_file_system(mount->fs_type))
        return false;
    // A folder that is another drive's root is refused.
    return !is_other_drive_root(host, resolved->drive.letter);
}

// --- changes --------------------------------------------------------------------------------

Status LinuxDosFs::make_folder(const QString& path) {
    const Result<QString> host = host_path(path);
    if (!host)
        return host.error();
    // The mode is further reduced by the process umask.
    if (mkdir(native(*host).constData(), 0777) != 0)
        return HostFolder::error_for(errno, *host);
    return Status::success();
}

Status LinuxDosFs::remove_folder(const QString& path) {
    const Result<QString> host = host_path(path);
    if (!host)
        return host.error();
    if (rmdir(native(*host).constData()) != 0)
        return errno == EEXIST ? ErrorCode::path_access : HostFolder::error_for(errno, *host);
    return Status::success();
}

Status LinuxDosFs::remove_file(const QString& path) {
    const Result<QString> host = host_path(path);
    if (!host)
        return host.error();
    struct stat info {};
    // lstat, so a link is removed itself and its target is left alone.
    if (!host_lstat(*host, info))
        return HostFolder::error_for(errno, *host);
    // unlink would remove a read-only file on Linux, since it depends on the folder's permission,
    // so the DOS attribute is checked first.
    if (S_ISDIR(info.st_mode) || HostAttributes::is_read_only_file(*host))
        return ErrorCode::path_access;
    if (unlink(native(*host).constData()) != 0)
        return HostFolder::error_for(errno, *host);
    return Status::success();
}

Status LinuxDosFs::rename(const QString& from, const QString& to) {
    const Result<QString> source = host_path(from);
    const Result<QString> target = host_path(to);
    if (!source || !target)
        return !source ? source.error() : target.error();
    const QByteArray a = native(*source);
    const QByteArray b = native(*target);
    // RENAME_NOREPLACE keeps an existing target, a link included.
    if (renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return Status::success();
    // errno is kept before lstat below can overwrite it.
    const int error = errno;
    struct stat info {};
    // A missing source is reported against the source, not the target.
    if (!host_lstat(*source, info))
        return HostFolder::error_for(errno, *source);
    if (error != EINVAL && error != ENOSYS && error != EOPNOTSUPP)
        return HostFolder::error_for(error, *target);
    // A file system without RENAME_NOREPLACE: a link cannot replace either.
    if (S_ISDIR(info.st_mode)) {
        if (host_lstat(*target, info))
            return ErrorCode::file_exists;
        if (::rename(a.constData(), b.constData()) != 0)
            return HostFolder::error_for(errno, *target);
        return Status::success();
    }
    // link fails when the target exists, so a file is never replaced; it also fails across file
    // systems, and that error is reported as is.
    if (link(a.constData(), b.constData()) != 0)
        return HostFolder::error_for(errno, *target);
    if (unlink(a.constData()) != 0)
        return HostFolder::error_for(errno, *source);
    return Status::success();
}

Status LinuxDosFs::copy_file(const QString& from, const QString& to) {
    const Result<QString> source = host_path(from);
    const Result<QString> target = host_path(to);
    if (!source || !target)
        return !source ? source.error() : target.error();
    // The name as written first; the look-up by case only when that is not there.
    const Status copied = HostFile::copy(*source, *target);
    // Any result other than a missing source or path is final.
    if (copied || (copied.error() != ErrorCode::file_not_found &&
                   copied.error() != ErrorCode::path_not_found))
        return copied;
    const Result<QString> matched = host_path_for_reading(from);
    // The retry happens only when the look-up finds a different name; otherwise the first error
    // stands, and the target is always named as written.
    return !matched || *matched == *source ? copied : HostFile::copy(*matched, *target);
}

// --- data -----------------------------------------------------------------------------------

Result<QByteArray> LinuxDosFs::read_file(const QString& path) const {
    // Reads go through the look-up by case; the writes below use names as written.
    const Result<QString> host = host_path_for_reading(path);
    if (!host)
        return host.error();
    return HostFile::read(*host);
}

Status LinuxDosFs::write_file(const QString& path, const QByteArray& content) {
    const Result<QString> host = host_path(path);
    if (!host)
        return host.error();
    return HostFile::write(*host, content);
}

Status LinuxDosFs::write_file_atomic(const QString& path, const QByteArray& content) {
    const Result<QString> host = host_path(path);
    if (!host)
        return host.error();
    return HostFile::write_atomic(*host, content);
}

Status LinuxDosFs::save_file(const QString& path, const QByteArray& content) {
    const Result<QString> host = host_path(path);
    if (!host)
        return host.error();
    return HostFile::write_atomic_through_links(*host, content);
}

} // namespace zr
