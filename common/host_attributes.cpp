/*
 * Converts between host entry metadata and DOS attribute bits. Reading takes directory from the
 * stat mode, read-only from a missing owner write bit on regular files, and hidden from a leading
 * dot. It also adds bits parsed from the DOS extended attribute. Writing changes the write bits of
 * regular files and stores hidden, system and archive, and read-only for folders, in that
 * attribute. Links and special files are left alone.
 */
#include "host_attributes.h"

#include "dos_attrib.h"
#include "file_attributes.h"

#include <QFile>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace zr {

namespace {

// These bits live only in the extended attribute; read-only is kept there just for folders,
// because a file carries it in its mode.
constexpr std::uint32_t xattr_bits = attr::hidden | attr::system | attr::archive;

// A missing attribute, or one longer than the 256-byte buffer, gives nullopt. follow_link chooses
// between getxattr and lgetxattr.
std::optional<QByteArray> read_xattr(const QByteArray& path, bool follow_link) {
    char buffer[256];
    const ssize_t size =
        follow_link ? getxattr(path.constData(), DosAttrib::xattr_name, buffer, sizeof buffer)
                    : lgetxattr(path.constData(), DosAttrib::xattr_name, buffer, sizeof buffer);
    if (size < 0)
        return std::nullopt;
    return QByteArray(buffer, size);
}

// The two names may be the same value on Linux; both are checked for portability.
bool is_unsupported(int error) {
    return error == ENOTSUP || error == EOPNOTSUPP;
}

} // namespace

std::uint32_t HostAttributes::of(const QString& host_path, const struct stat& info) {
    // With no slash, lastIndexOf gives -1, so the name starts at 0 and is the whole path; "/a/.b"
    // gives ".b".
    const qsizetype name_start = host_path.lastIndexOf(u'/') + 1;
    return of(QFile::encodeName(host_path), QStringView(host_path).mid(name_start), info);
}

std::uint32_t HostAttributes::of(const QByteArray& host_path, QStringView name,
                                 const struct stat& info) {
    const bool folder = S_ISDIR(info.st_mode);
    std::uint32_t bits = folder ? attr::directory : 0;
    if (S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0)
        bits |= attr::read_only;
    if (name.startsWith(u'.'))
        bits |= attr::hidden;
    // Read with links followed, matching the stat the caller gives.
    if (const auto value = read_xattr(host_path, true)) {
        const std::uint32_t stored = DosAttrib::parse(*value);
        // Stored bits are only added: a dot name stays hidden even when the attribute lacks
        // hidden.
        bits |= stored & xattr_bits;
        if (folder)
            bits |= stored & attr::read_only;
    }
    return bits;
}

Status HostAttributes::set(const QString& host_path, std::uint32_t attributes) {
    const QByteArray path = QFile::encodeName(host_path);
    struct stat info {};
    if (lstat(path.constData(), &info) != 0)
        return error_from_errno(errno);
    // Links and special files take no user attributes on Linux.
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        return Status::success();
    const bool folder = S_ISDIR(info.st_mode);
    if (S_ISREG(info.st_mode)) {
        const bool read_only = attributes & attr::read_only;
        // Setting read-only clears all three write bits; clearing it restores only the owner's.
        // For example, 0664 becomes 0444, and then 0644.
        const mode_t mode = read_only ? (info.st_mode & ~mode_t(0222)) : (info.st_mode | S_IWUSR);
        // chmod is called only when the bits actually change.
        if ((mode & 07777) != (info.st_mode & 07777) && chmod(path.constData(), mode & 07777) != 0)
            return error_from_errno(errno);
    }
    const std::uint32_t stored =
        (attributes & xattr_bits) | (folder ? attributes & attr::read_only : 0);
    // Nothing to store and no attribute present: none is created. An existing attribute is
    // rewritten, even to zero, so that old bits are cleared.
    if (stored == 0 && !read_xattr(path, false))
        return Status::success();
    const QByteArray value = DosAttrib::format(stored);
    // A file system without user attributes is accepted without error; the mode change above still
    // stands.
    if (lsetxattr(path.constData(), DosAttrib::xattr_name, value.constData(), value.size(), 0) !=
            0 &&
        !is_unsupported(errno))
        return error_from_errno(errno);
    return Status::success();
}

bool HostAttributes::is_read_only_file(const QString& host_path) {
    struct stat info {};
    // lstat, so a link to a read-only file gives false.
    return lstat(QFile::encodeName(host_path).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           (info.st_mode & S_IWUSR) == 0;
}

} // namespace zr
