/*
 * Writes one archive entry below a host target folder, using POSIX calls relative to open folder
 * descriptors. The target may be reached through links and is made when missing. Each folder below
 * it is opened or made with O_NOFOLLOW. Descriptors for the target and for the last entry's folder
 * are kept between calls and reused only while their paths still name the same device and inode. A
 * file is written under a new name, or into a temporary beside an existing file that is then
 * renamed over it.
 */
#include "zip_entry_writer.h"

#include <QFile>
#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zip.h>

namespace zr {

namespace {

constexpr zip_uint16_t extended_timestamp_id = 0x5455;
constexpr zip_uint32_t dos_read_only = 0x01;
constexpr zip_uint64_t longest_link = 4096;
constexpr int folder_flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr int new_file_flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// A match on device and inode shows that a cached descriptor still refers to what the path names
// now.
bool same_object(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// An interrupted write is retried. A write of zero bytes counts as failure so the loop cannot
// spin.
bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

// Opens the folder name below parent, making it when it is missing; never through a link.
int open_or_make_folder(int parent, const QByteArray& name) {
    // Any error other than ENOENT, such as a link refused by O_NOFOLLOW, returns the negative
    // result unchanged.
    const int fd = openat(parent, name.constData(), folder_flags);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    // EEXIST is accepted in case the folder appeared between the open and mkdirat. The second open
    // still refuses a link.
    if (mkdirat(parent, name.constData(), 0777) != 0 && errno != EEXIST)
        return -1;
    return openat(parent, name.constData(), folder_flags);
}

// The target folder is the person's choice, so links on its way are followed.
bool make_host_folders(const QByteArray& path) {
    struct stat info {};
    if (stat(path.constData(), &info) == 0)
        return S_ISDIR(info.st_mode);
    // Makes each prefix that ends before a "/", then the whole path. For "/a/b" it tries "/a" and
    // "/a/b". Starting at 1 skips the empty prefix of a leading slash, and EEXIST passes existing
    // folders.
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/')
            continue;
        if (mkdir(path.left(end).constData(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

QByteArray temporary_name() {
    return ".zr~" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
}

// A new file of a free temporary name in folder; -1 when none can be made.
int create_temporary(int folder, mode_t mode, QByteArray& name) {
    // Only a name collision leads to another try, up to 16. Any other error is returned at once.
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = temporary_name();
        const int fd = openat(folder, name.constData(), new_file_flags, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

zip_file_t* open_entry(zip_t* archive, zip_uint64_t index, const QByteArray& password) {
    if (password.isEmpty())
        return zip_fopen_index(archive, index, 0);
    return zip_fopen_index_encrypted(archive, index, 0, password.constData());
}

// Copies the entry's data to fd; false when it is damaged or longer than it says it is.
bool copy_entry(zip_t* archive, zip_uint64_t index, zip_uint64_t declared_size,
                const QByteArray& password, int fd) {
    zip_file_t* file = open_entry(archive, index, password);
    if (!file)
        return false;
    std::array<char, 65536> buffer;
    zip_uint64_t total = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t count = zip_fread(file, buffer.data(), buffer.size());
        // A negative count is a read error and fails. A count of 0 is the end of data and keeps
        // ok.
        if (count <= 0) {
            ok = count == 0;
            break;
        }
        total += zip_uint64_t(count);
        // Stops as soon as the data runs past the declared size, so an entry cannot write more
        // than the free-space check in write allowed for.
        if (total > declared_size || !write_all(fd, buffer.data(), std::size_t(count))) {
            ok = false;
            break;
        }
    }
    // The total must also equal the declared size, so short data fails as well.
    return zip_fclose(file) == 0 && ok && total == declared_size;
}

// The whole (small) data of an entry; empty when it cannot be read.
std::optional<QByteArray> read_entry(zip_t* archive, zip_uint64_t index, zip_uint64_t size,
                                     const QByteArray& password) {
    zip_file_t* file = open_entry(archive, index, password);
    if (!file)
        return std::nullopt;
    // One byte more than the size is requested. Data longer than declared then returns size + 1
    // and is refused, so only an exact count passes.
    QByteArray data(qsizetype(size) + 1, '\0');
    const zip_int64_t count = zip_fread(file, data.data(), zip_uint64_t(data.size()));
    const bool ok = zip_fclose(file) == 0 && count == zip_int64_t(size);
    if (!ok)
        return std::nullopt;
    data.truncate(qsizetype(size));
    return data;
}

// The time stamp in UTC the extended-timestamp field keeps, else the DOS time of the entry.
time_t modification_time(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat) {
    zip_uint16_t length = 0;
    const zip_uint8_t* field = zip_file_extra_field_get_by_id(archive, index, extended_timestamp_id,
                                                              0, &length, ZIP_FL_CENTRAL);
    // The field starts with a flags byte whose bit 0 marks a modification time, followed by that
    // time as four little-endian bytes of Unix seconds.
    if (field && length >= 5 && (field[0] & 1))
        return time_t(zip_uint32_t(field[1]) | zip_uint32_t(field[2]) << 8 |
                      zip_uint32_t(field[3]) << 16 | zip_uint32_t(field[4]) << 24);
    return (stat.valid & ZIP_STAT_MTIME) ? stat.mtime : time(nullptr);
}

// A link may only lead to what lies below the target: its ".." parts come first, and no
// more of them than there are folders between the target and the link.
bool link_stays_inside(const QByteArray& link, qsizetype depth) {
    // Example at depth 1, where the link sits one folder below the target: "../b" is accepted,
    // "../../b" drives depth below 0, and "b/../c" is refused because a ".." follows a named part.
    if (link.isEmpty() || link.startsWith('/') || link.contains('\0'))
        return false;
    bool descending = false;
    for (const QByteArray& part : link.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part != "..") {
            descending = true;
            continue;
        }
        if (descending || --depth < 0)
            return false;
    }
    return true;
}

// password refers to the caller's array, so that array must outlive the Entry.
struct Entry {
    zip_t* archive;
    zip_uint64_t index;
    zip_stat_t stat;
    mode_t permissions;
    const QByteArray& password;
};

bool write_link(const Entry& entry, int folder, const QByteArray& name, qsizetype depth) {
    if (entry.stat.size == 0 || entry.stat.size > longest_link)
        return false;
    const std::optional<QByteArray> link =
        read_entry(entry.archive, entry.index, entry.stat.size, entry.password);
    if (!link || !link_stays_inside(*link, depth))
        return false;
    QByteArray temporary;
    // The link is created under a temporary name, with up to 16 tries on collisions. It is then
    // renamed over the final name, so an existing entry of that name is replaced in one step.
    for (int attempt = 0;; ++attempt) {
        temporary = temporary_name();
        if (symlinkat(link->constData(), folder, temporary.constData()) == 0)
            break;
        if (errno != EEXIST || attempt == 15)
            return false;
    }
    if (renameat(folder, temporary.constData(), folder, name.constData()) == 0)
        return true;
    unlinkat(folder, temporary.constData(), 0);
    return false;
}

// Without replace, the file is created directly with O_EXCL. If something of that name appeared
// meanwhile, it switches to a temporary beside it.
bool write_file(const Entry& entry, int folder, const QByteArray& name, bool replace) {
    QByteArray written_name = name;
    int fd = -1;
    if (!replace) {
        fd = openat(folder, name.constData(), new_file_flags, entry.permissions);
        replace = fd < 0 && errno == EEXIST;
    }
    if (replace)
        fd = create_temporary(folder, entry.permissions, written_name);
    if (fd < 0)
        return false;
    const struct timespec times[2] = {
        {0, UTIME_NOW}, {modification_time(entry.archive, entry.index, entry.stat), 0}};
    bool ok = copy_entry(entry.archive, entry.index, entry.stat.size, entry.password, fd);
    ok = ok && futimens(fd, times) == 0;
    // close runs even after a failed copy, so the descriptor is always released.
    ok = close(fd) == 0 && ok;
    if (ok && replace)
        ok = renameat(folder, written_name.constData(), folder, name.constData()) == 0;
    // On failure the written name is removed: either the temporary or the newly created file,
    // never an old file that was being replaced.
    if (!ok)
        unlinkat(folder, written_name.constData(), 0);
    return ok;
}

// On a Unix-made entry, the Unix mode sits in the upper 16 bits of the external attributes;
// 0100755 there gives 0755. With no permission bits, 0666 is used. The DOS read-only bit clears
// every write bit.
mode_t permissions_of(zip_t* archive, zip_uint64_t index, bool& is_link) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        attributes = 0;
    const mode_t unix_mode = system == ZIP_OPSYS_UNIX ? mode_t(attributes >> 16) : 0;
    is_link = S_ISLNK(unix_mode);
    mode_t permissions = (unix_mode & 0777) != 0 ? (unix_mode & 0777) : 0666;
    if (attributes & dos_read_only)
        permissions &= ~mode_t(0222);
    return permissions;
}

} // namespace

ZipEntryWriter::~ZipEntryWriter() {
    forget_target();
}

bool ZipEntryWriter::write(zip* archive, std::uint64_t index, const QString& target_host,
                           const QStringList& parts, bool folder_entry,
                           const QByteArray& password) {
    if (parts.isEmpty())
        return false;
    const int target = target_folder(target_host);
    if (target < 0)
        return false;
    // A folder entry only makes its folders. A file entry needs every part except its last as
    // folders.
    if (folder_entry)
        return folder_below(target, parts, parts.size()) >= 0;
    const int folder = folder_below(target, parts, parts.size() - 1);
    if (folder < 0)
        return false;

    Entry entry{archive, index, {}, 0, password};
    zip_stat_init(&entry.stat);
    if (zip_stat_index(archive, index, 0, &entry.stat) != 0 || !(entry.stat.valid & ZIP_STAT_SIZE))
        return false;
    // An entry in an encryption that libzip cannot undo is never opened: libzip 1.7 loses
    // memory on the way to refusing it.
    if ((entry.stat.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
        entry.stat.encryption_method != ZIP_EM_NONE &&
        (password.isEmpty() || !zip_encryption_method_supported(entry.stat.encryption_method, 0)))
        return false;
    if ((entry.stat.valid & ZIP_STAT_COMP_METHOD) &&
        !zip_compression_method_supported(entry.stat.comp_method, 0))
        return false;
    // The size the entry claims decides before anything is written; copy_entry holds the
    // data to that claim.
    struct statvfs space {};
    // Free space is the number of blocks available to unprivileged users times the fragment size.
    if (fstatvfs(folder, &space) != 0 ||
        entry.stat.size > zip_uint64_t(space.f_bavail) * space.f_frsize)
        return false;

    const QByteArray name = QFile::encodeName(parts.last());
    struct stat existing {};
    // AT_SYMLINK_NOFOLLOW makes a link in the way count as an existing non-folder. Such a link is
    // then replaced by rename rather than written through.
    const bool exists = fstatat(folder, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return false;
    // A read-only file is never replaced, as the drive layer never replaces one.
    if (exists &&
        (S_ISDIR(existing.st_mode) || (S_ISREG(existing.st_mode) && !(existing.st_mode & S_IWUSR))))
        return false;
    bool is_link = false;
    entry.permissions = permissions_of(archive, index, is_link);
    if (is_link)
        return write_link(entry, folder, name, parts.size() - 1);
    return write_file(entry, folder, name, exists);
}

int ZipEntryWriter::target_folder(const QString& target_host) {
    const QByteArray path = QFile::encodeName(target_host);
    // The cached descriptor is reused only when the same host path still names the same folder. A
    // folder that was replaced meanwhile is reopened.
    if (m_target_fd >= 0 && target_host == m_target_host) {
        struct stat now {};
        struct stat held {};
        if (stat(path.constData(), &now) == 0 && fstat(m_target_fd, &held) == 0 &&
            same_object(now, held))
            return m_target_fd;
    }
    // Forgetting the target also drops the cached entry folder, which was opened relative to the
    // old target.
    forget_target();
    if (!make_host_folders(path))
        return -1;
    m_target_fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_target_fd >= 0)
        m_target_host = target_host;
    return m_target_fd;
}

int ZipEntryWriter::folder_below(int target, const QStringList& parts, qsizetype count) {
    if (count == 0)
        return target;
    const QByteArray relative = QFile::encodeName(parts.mid(0, count).join(u'/'));
    // Reused only for the same relative path while it still names the held folder. The check does
    // not follow a link at the last part.
    if (m_folder_fd >= 0 && relative == m_folder_path) {
        struct stat now {};
        struct stat held {};
        if (fstatat(target, relative.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            fstat(m_folder_fd, &held) == 0 && same_object(now, held))
            return m_folder_fd;
    }
    forget_folder();
    int fd = target;
    // Each step opens the next part relative to the previous descriptor, then closes that one
    // unless it is the target, which stays cached.
    for (qsizetype i = 0; i < count; ++i) {
        const int next = open_or_make_folder(fd, QFile::encodeName(parts[i]));
        if (fd != target)
            close(fd);
        if (next < 0)
            return -1;
        fd = next;
    }
    m_folder_fd = fd;
    m_folder_path = relative;
    return fd;
}

void ZipEntryWriter::forget_folder() {
    if (m_folder_fd >= 0)
        close(m_folder_fd);
    m_folder_fd = -1;
    m_folder_path.clear();
}

void ZipEntryWriter::forget_target() {
    forget_folder();
    if (m_target_fd >= 0)
        close(m_target_fd);
    m_target_fd = -1;
    m_target_host.clear();
}

} // namespace zr
