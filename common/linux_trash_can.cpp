/*
 * Moves host files and folders into a per-user trash, writing an info file for each. place_of
 * picks the trash: the home trash under the XDG data folder when the entry shares its device,
 * otherwise a trash in the top folder of the longest mount point holding the entry, and it refuses
 * mount points and the trash itself. move_to_trash then tries names in turn: the info file is
 * created exclusively, then the entry is moved without replacing, and on a clash the info file is
 * removed and the next name is tried. For a folder, the directorysizes cache is updated when it
 * exists.
 */
#include "linux_trash_can.h"

#include "common/host_file.h"
#include "common/host_path.h"
#include "common/trash_info.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <set>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zr {

namespace {

// Caps the names tried, so a trash where every name is taken ends with file_exists instead of
// looping on.
constexpr int most_name_attempts = 10000;

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

bool host_lstat(const QString& path, struct stat& info) {
    return lstat(native(path).constData(), &info) == 0;
}

// "/a/b" gives "/a"; "/a" and a path without '/' give "/".
QString parent_of(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// The device of the nearest existing folder at or above path, links followed.
dev_t device_at_or_above(QString path) {
    struct stat info {};
    while (stat(native(path).constData(), &info) != 0 && path != u"/")
        path = parent_of(path);
    return info.st_dev;
}

Status write_new_file(const QString& path, const QByteArray& content) {
    const QByteArray name = native(path);
    // O_EXCL and O_NOFOLLOW make an existing name, a link included, fail, which move_to_trash
    // reads as a taken name.
    const int fd =
        open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return error_from_errno(errno);
    qsizetype done = 0;
    int error = 0;
    // Short writes continue from where they stopped, and EINTR is retried.
    while (done < content.size() && error == 0) {
        const ssize_t put = write(fd, content.constData() + done, size_t(content.size() - done));
        if (put < 0 && errno != EINTR)
            error = errno;
        else if (put > 0)
            done += put;
    }
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        return Status::success();
    // A file that could not be written fully is removed, so no half info file is left.
    unlink(name.constData());
    return error_from_errno(error);
}

// Never replaces what is there, a link included.
Status move_without_replacing(const QString& from, const QString& to) {
    const QByteArray a = native(from);
    const QByteArray b = native(to);
    if (renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return Status::success();
    const int error = errno;
    // Only a file system that lacks RENAME_NOREPLACE falls back to a check and a plain rename.
    if (error != EINVAL && error != ENOSYS && error != EOPNOTSUPP)
        return error_from_errno(error);
    struct stat info {};
    if (lstat(b.constData(), &info) == 0)
        return ErrorCode::file_exists;
    if (::rename(a.constData(), b.constData()) != 0)
        return error_from_errno(errno);
    return Status::success();
}

using SeenFiles = std::set<std::pair<dev_t, ino_t>>;

// Disk usage in bytes, as "du -B1" counts it: blocks, a file with several names once.
std::int64_t usage_of(const struct stat& info, SeenFiles& seen) {
    // Folders are always counted; a non-folder with several links is counted only at its first
    // sighting: two names of one 8-block file add 4096 once.
    if (!S_ISDIR(info.st_mode) && info.st_nlink > 1 &&
        !seen.insert({info.st_dev, info.st_ino}).second)
        return 0;
    // st_blocks is in 512-byte units.
    return std::int64_t(info.st_blocks) * 512;
}

// Takes the descriptor of an open folder and closes it.
std::int64_t usage_below(int folder, SeenFiles& seen) {
    // fdopendir takes over the descriptor and closedir closes it; on failure it is closed here.
    DIR* dir = fdopendir(folder);
    if (!dir) {
        close(folder);
        return 0;
    }
    std::int64_t total = 0;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        struct stat info {};
        // Entries that cannot be read are skipped, not counted.
        if (fstatat(dirfd(dir), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        total += usage_of(info, seen);
        if (!S_ISDIR(info.st_mode))
            continue;
        // O_NOFOLLOW keeps the walk from following a link to a folder.
        const int sub = openat(dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0)
            total += usage_below(sub, seen);
    }
    closedir(dir);
    return total;
}

std::int64_t folder_usage(const QString& folder) {
    SeenFiles seen;
    struct stat info {};
    if (!host_lstat(folder, info))
        return 0;
    const int fd =
        open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // The folder's own blocks count as well as everything below it.
    return usage_of(info, seen) + (fd < 0 ? 0 : usage_below(fd, seen));
}

// The longest name both folders of the trash take, with room for ".trashinfo".
int longest_trash_name(const QString& trash) {
    int longest = TrashInfo::max_name_bytes;
    const long files = pathconf(native(trash + QStringLiteral("/files")).constData(), _PC_NAME_MAX);
    const long info = pathconf(native(trash + QStringLiteral("/info")).constData(), _PC_NAME_MAX);
    if (files > 0)
        longest = int(std::min<long>(longest, files));
    // Ten bytes are kept for ".trashinfo": with NAME_MAX 255 on both folders the result is 245, or
    // less if TrashInfo::max_name_bytes is smaller; an unknown limit leaves the default.
    if (info > 0)
        longest = int(std::min<long>(longest, info - 10));
    return longest;
}

} // namespace

LinuxTrashCan::LinuxTrashCan(QString home_trash, uid_t uid)
    : m_home_trash(std::move(home_trash)), m_uid(uid) {}

LinuxTrashCan LinuxTrashCan::for_current_user() {
    // XDG_DATA_HOME counts only when absolute; otherwise HOME, then the passwd entry, then "/":
    // HOME=/home/u gives /home/u/.local/share/Trash.
    QString data_home = qEnvironmentVariable("XDG_DATA_HOME");
    if (!data_home.startsWith(u'/')) {
        QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty()) {
            const passwd* user = getpwuid(getuid());
            home = user ? QFile::decodeName(user->pw_dir) : QStringLiteral("/");
        }
        data_home = home + QStringLiteral("/.local/share");
    }
    return LinuxTrashCan(HostPath::cleaned(data_home + QStringLiteral("/Trash")), getuid());
}

Result<QString> LinuxTrashCan::trash_folder_for(const QString& host_path) {
    const Result<Place> place = place_of(host_path);
    if (!place)
        return place.error();
    return place->trash;
}

Result<LinuxTrashCan::Place> LinuxTrashCan::place_of(const QString& host_path) {
    const QString cleaned = HostPath::cleaned(host_path);
    // The root, an empty path or a missing home trash cannot be trashed.
    if (cleaned.isEmpty() || cleaned == u"/" || m_home_trash.isEmpty())
        return ErrorCode::bad_file_name;
    // The folder's links are resolved, so that the mount table and the top directory match.
    char resolved[PATH_MAX];
    // Only the parent folder is resolved, so trashing a link moves the link, not its target.
    if (!realpath(native(parent_of(cleaned)).constData(), resolved))
        return error_from_errno(errno);
    const QString folder = QFile::decodeName(resolved);
    // A folder whose host name is no text cannot be named again.
    if (QFile::encodeName(folder) != resolved)
        return ErrorCode::bad_file_name;
    Place place;
    place.entry = HostPath::joined(folder, {cleaned.mid(cleaned.lastIndexOf(u'/') + 1)});
    struct stat info {};
    if (!host_lstat(place.entry, info))
        return error_from_errno(errno);
    const auto holds_or_lies_in = [&place](const QString& trash) {
        return HostPath::is_within(place.entry, trash) || HostPath::is_within(trash, place.entry);
    };
    const QStringList& mounts = m_mounts.current();
    // A rename would carry another file system along, or cannot move a mount point at all.
    for (const QString& point : mounts)
        if (HostPath::is_within(place.entry, point))
            return ErrorCode::path_access;
    // Same device as the home trash's parent means a rename can reach the home trash.
    if (info.st_dev == device_at_or_above(parent_of(m_home_trash))) {
        if (holds_or_lies_in(m_home_trash))
            return ErrorCode::path_access;
        if (!usable_trash(m_home_trash, true))
            return ErrorCode::permission_denied;
        place.trash = m_home_trash;
        return place;
    }
    // The longest mount point that holds the entry is its top folder.
    for (const QString& point : mounts)
        if (HostPath::is_within(point, place.entry) && point.size() > place.top.size())
            place.top = point;
    if (place.top.isEmpty())
        return ErrorCode::path_access;
    const QString uid = QString::number(m_uid);
    // Trashing a top-folder trash, or anything inside one, is refused.
    if (holds_or_lies_in(HostPath::joined(place.top, {QStringLiteral(".Trash")})) ||
        holds_or_lies_in(HostPath::joined(place.top, {QStringLiteral(".Trash-") + uid})))
        return ErrorCode::path_access;
    const Result<QString> trash = top_directory_trash(place.top);
    if (!trash)
        return trash.error();
    place.trash = *trash;
    return place;
}

Result<QString> LinuxTrashCan::top_directory_trash(const QString& top) const {
    const QString uid = QString::number(m_uid);
    const QString shared = HostPath::joined(top, {QStringLiteral(".Trash")});
    struct stat info {};
    // A shared trash that is a link or lacks the sticky bit could be anyone's.
    if (host_lstat(shared, info) && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX)) {
        const QString own = HostPath::joined(shared, {uid});
        if (usable_trash(own, false))
            return own;
    }
    // Otherwise a per-user trash in the top folder, created if missing.
    const QString own = HostPath::joined(top, {QStringLiteral(".Trash-") + uid});
    if (usable_trash(own, false))
        return own;
    return ErrorCode::permission_denied;
}

bool LinuxTrashCan::usable_trash(const QString& folder, bool make_parents) const {
    if (make_parents) {
        QStringList missing;
        struct stat info {};
        // Missing ancestors are collected from the nearest up and created from the top down with
        // mode 0700; failures show up in the checks below.
        for (QString above = parent_of(folder); !host_lstat(above, info); above = parent_of(above))
            missing.prepend(above);
        for (const QString& above : missing)
            mkdir(native(above).constData(), 0700);
    }
    return own_folder(folder) && own_folder(folder + QStringLiteral("/files")) &&
           own_folder(folder + QStringLiteral("/info"));
}

bool LinuxTrashCan::own_folder(const QString& folder) const {
    struct stat info {};
    // A missing folder is created with mode 0700; an existing one must be a real folder, not a
    // link, owned by the user.
    if (!host_lstat(folder, info) &&
        (mkdir(native(folder).constData(), 0700) != 0 || !host_lstat(folder, info)))
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == m_uid;
}

Status LinuxTrashCan::move_to_trash(const QString& host_path, const QDateTime& deleted_at) {
    const Result<Place> place = place_of(host_path);
    if (!place)
        return place.error();
    struct stat info {};
    if (!host_lstat(place->entry, info))
        return error_from_errno(errno);
    const QString name = place->entry.mid(place->entry.lastIndexOf(u'/') + 1);
    // The home trash records the absolute path; a top-folder trash records the path relative to
    // its top folder.
    const QString recorded = place->top.isEmpty()
                                 ? place->entry
                                 : HostPath::parts_below(place->top, place->entry).join(u'/');
    const QByteArray text = TrashInfo::info_text(native(recorded), deleted_at);
    const int longest = longest_trash_name(place->trash);
    for (int attempt = 1; attempt <= most_name_attempts; ++attempt) {
        const QString trash_name = TrashInfo::trash_name(name, attempt, longest);
        const QString info_file =
            place->trash + QStringLiteral("/info/") + trash_name + QStringLiteral(".trashinfo");
        const Status written = write_new_file(info_file, text);
        // A taken info name moves on to the next candidate.
        if (written.error() == ErrorCode::file_exists)
            continue;
        if (!written)
            return written;
        const Status moved = move_without_replacing(
            place->entry, place->trash + QStringLiteral("/files/") + trash_name);
        if (moved) {
            if (S_ISDIR(info.st_mode))
                record_folder_size(place->trash, trash_name, info_file);
            return moved;
        }
        // The info file goes away when the move fails; only a clash at the target moves on to the
        // next name.
        unlink(native(info_file).constData());
        if (moved.error() != ErrorCode::file_exists)
            return moved;
    }
    return ErrorCode::file_exists;
}

// The cache is updated only where it already exists as a regular file, with the info file's time;
// read or write failures leave it as it was.
void LinuxTrashCan::record_folder_size(const QString& trash, const QString& name,
                                       const QString& info_file) const {
    const QString cache = trash + QStringLiteral("/directorysizes");
    struct stat cache_info {};
    struct stat info {};
    // The cache is kept where it exists; a trash without one does without.
    if (!host_lstat(cache, cache_info) || !S_ISREG(cache_info.st_mode) ||
        !host_lstat(info_file, info))
        return;
    const Result<QByteArray> old = HostFile::read(cache);
    if (!old)
        return;
    const std::int64_t size = folder_usage(trash + QStringLiteral("/files/") + name);
    (void)HostFile::write_atomic(
        cache, TrashInfo::with_directory_size(*old, name, size, std::int64_t(info.st_mtime)));
}

} // namespace zr
