/*
 * Reads, writes and copies host files with POSIX calls, refusing targets that are not writable
 * regular files with path_access. write truncates in place, while write_atomic and copies onto an
 * existing name go through FileReplacement, so the old file stays until the new one is complete.
 * Copies to a new name build an unnamed or temporary file and name it only when it is whole. Links
 * are handled as links: a copied link is recreated from its text, and a link at the target is
 * replaced rather than written through, unless write_atomic_through_links resolves the chain
 * first. copy_data moves the bytes; finish_copy then carries over the DOS attribute, the mode and
 * the times.
 */
#include "host_file.h"

#include "descriptor.h"
#include "dos_attrib.h"
#include "file_replacement.h"
#include "host_folder.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zr {

namespace {

// O_NOFOLLOW makes open fail with ELOOP on a link in the last component. O_NONBLOCK keeps the open
// of a FIFO from waiting for a writer; is_regular then rejects it.
constexpr int data_flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// Checks the opened descriptor itself, because the path may have changed since it was examined.
bool is_regular(int fd) {
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Read once: asking changes the mask for a moment.
mode_t process_umask() {
    // umask cannot be read without setting it, so it is set to 0 and restored once; later changes
    // to the mask are not seen.
    static const mode_t mask = [] {
        const mode_t current = umask(0);
        umask(current);
        return current;
    }();
    return mask;
}

// Errors for which copy_file_range cannot serve this pair of files, such as files on two file
// systems or a missing system call.
bool falls_back_to_read_write(int error) {
    return error == EXDEV || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// Copies only an attribute of up to 256 bytes; a failure to set it is ignored.
void copy_dos_attributes(int from, int to) {
    char buffer[256];
    const ssize_t size = fgetxattr(from, DosAttrib::xattr_name, buffer, sizeof buffer);
    if (size >= 0)
        fsetxattr(to, DosAttrib::xattr_name, buffer, size_t(size), 0);
}

} // namespace

Result<QByteArray> HostFile::read(const QString& path) {
    struct stat info {};
    // stat follows links, so reading a link reads the file it leads to.
    if (stat(native(path).constData(), &info) != 0)
        return HostFolder::error_for(errno, path);
    if (!S_ISREG(info.st_mode))
        return ErrorCode::path_access;
    const Descriptor fd(open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return HostFolder::error_for(errno, path);
    if (!is_regular(fd.get()))
        return ErrorCode::path_access;
    QByteArray content;
    char buffer[65536];
    // Retries after EINTR and stops at end of file (0).
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return error_from_errno(errno);
        if (got == 0)
            return content;
        content.append(buffer, got);
    }
}

// A missing target will be created and a link will be replaced, so both pass. Anything else must
// be a regular file with the owner write bit; a 0444 file gives path_access.
Status HostFile::check_target(const QString& path) {
    struct stat info {};
    if (lstat(native(path).constData(), &info) != 0)
        return errno == ENOENT ? Status::success() : Status(HostFolder::error_for(errno, path));
    if (S_ISLNK(info.st_mode))
        return Status::success();
    if (!S_ISREG(info.st_mode) || (info.st_mode & S_IWUSR) == 0)
        return ErrorCode::path_access;
    return Status::success();
}

// Only a link is removed, so the following open creates a regular file instead of writing through
// it.
Status HostFile::remove_link_target(const QString& path) {
    struct stat info {};
    if (lstat(native(path).constData(), &info) == 0 && S_ISLNK(info.st_mode) &&
        unlink(native(path).constData()) != 0)
        return error_from_errno(errno);
    return Status::success();
}

// write may accept fewer bytes than asked, so the loop continues from the count already done.
Status HostFile::write_all(int fd, const QByteArray& content) {
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t put = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return error_from_errno(errno);
        done += put;
    }
    return Status::success();
}

Status HostFile::write(const QString& path, const QByteArray& content) {
    if (const Status target = check_target(path); !target)
        return target;
    if (const Status removed = remove_link_target(path); !removed)
        return removed;
    // If a link appeared at the path after the removal, O_NOFOLLOW makes this open fail instead of
    // following it.
    const Descriptor fd(
        open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | data_flags, 0666));
    if (fd.get() < 0)
        return HostFolder::error_for(errno, path);
    if (!is_regular(fd.get()))
        return ErrorCode::path_access;
    return write_all(fd.get(), content);
}

Status HostFile::write_atomic(const QString& path, const QByteArray& content) {
    if (const Status target = check_target(path); !target)
        return target;
    FileReplacement replacement(path);
    if (const Status opened = replacement.open(); !opened)
        return opened;
    // Owner, mode and DOS attribute are taken from the old file before any data goes in.
    replacement.keep_target_attributes();
    if (const Status written = write_all(replacement.descriptor(), content); !written)
        return written;
    // Passing the length makes commit refuse a file of any other size, leaving the old file in
    // place.
    return replacement.commit(content.size());
}

Status HostFile::write_atomic_through_links(const QString& path, const QByteArray& content) {
    const Result<QString> destination = link_destination(path);
    if (!destination)
        return destination.error();
    return write_atomic(*destination, content);
}

// Follows links by hand, at most 41 readlink calls. Relative text is resolved against the current
// link's folder: "/d/a" holding "b" leads to "/d/b". EINVAL (not a link) or ENOENT (nothing there)
// ends the chain, so a dangling link gives the missing name it points to.
Result<QString> HostFile::link_destination(const QString& path) {
    constexpr int most_links = 40; // as the kernel follows them
    QByteArray current = native(path);
    for (int hop = 0; hop <= most_links; ++hop) {
        QByteArray text(4096, '\0');
        const ssize_t size = readlink(current.constData(), text.data(), size_t(text.size()));
        if (size < 0 && (errno == EINVAL || errno == ENOENT)) {
            const QString destination = QFile::decodeName(current);
            // A name that does not come back the same would be written somewhere else.
            if (native(destination) != current)
                return ErrorCode::bad_file_name;
            return destination;
        }
        if (size < 0)
            return HostFolder::error_for(errno, QFile::decodeName(current));
        text.truncate(size);
        if (text.startsWith('/'))
            current = text;
        else
            current = current.left(current.lastIndexOf('/') + 1) + text;
    }
    // Still a link after every allowed hop, so the chain is reported as a loop.
    return error_from_errno(ELOOP);
}

// own is the link itself and led_to is the file it leads to; `to` may be neither. Past that check,
// the same rules as check_target apply.
Status HostFile::copy_link(const QString& from, const QString& to) {
    // A link never takes the place of itself or of the file it leads to.
    struct stat own {};
    struct stat existing {};
    struct stat led_to {};
    if (lstat(native(to).constData(), &existing) == 0) {
        const auto is_target = [&](const struct stat& info) {
            return existing.st_dev == info.st_dev && existing.st_ino == info.st_ino;
        };
        if ((lstat(native(from).constData(), &own) == 0 && is_target(own)) ||
            (stat(native(from).constData(), &led_to) == 0 && is_target(led_to)))
            return ErrorCode::path_access;
        if (!S_ISLNK(existing.st_mode) &&
            (!S_ISREG(existing.st_mode) || (existing.st_mode & S_IWUSR) == 0))
            return ErrorCode::path_access;
    }
    QByteArray target(4096, '\0');
    const ssize_t size = readlink(native(from).constData(), target.data(), size_t(target.size()));
    if (size < 0)
        return error_from_errno(errno);
    target.truncate(size);
    if (symlink(target.constData(), native(to).constData()) == 0)
        return Status::success();
    // EEXIST means something holds the name; it is swapped for the link through FileReplacement.
    if (errno != EEXIST)
        return HostFolder::error_for(errno, to);
    return FileReplacement::replace_with_link(to, target);
}

// size is the source's stat length. At 0, as for an empty file or one whose length is unknown,
// copying runs until a call moves nothing. copy_file_range is asked for up to 1 GiB per call. Null
// offsets use and advance both descriptors' file positions, so a switch to read and write
// continues where it stopped.
Status HostFile::copy_data(int from, int to, std::int64_t size) {
    bool use_copy_range = true;
    char buffer[65536];
    std::int64_t done = 0;
    for (;;) {
        // A file that says how long it is is done at that length, without a last empty call.
        if (size > 0 && done >= size)
            return Status::success();
        ssize_t moved = 0;
        if (use_copy_range) {
            moved = copy_file_range(from, nullptr, to, nullptr, size_t(1) << 30, 0);
            if (moved < 0 && falls_back_to_read_write(errno)) {
                use_copy_range = false;
                continue;
            }
        } else {
            moved = ::read(from, buffer, sizeof buffer);
            if (moved > 0) {
                if (const Status put = write_all(to, QByteArray::fromRawData(buffer, moved)); !put)
                    return put;
            }
        }
        // EINTR from either path retries the same step.
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved < 0)
            return error_from_errno(errno);
        if (moved == 0)
            return Status::success();
        done += moved;
    }
}

Status HostFile::copy(const QString& from, const QString& to) {
    const QByteArray source_path = native(from);
    const QByteArray target_path = native(to);
    struct stat source {};
    // lstat, so a link is copied as a link and not as the file it leads to.
    if (lstat(source_path.constData(), &source) != 0)
        return HostFolder::error_for(errno, from);
    if (S_ISLNK(source.st_mode))
        return copy_link(from, to);
    if (!S_ISREG(source.st_mode))
        return ErrorCode::path_access;
    const Descriptor in(open(source_path.constData(), O_RDONLY | data_flags));
    if (in.get() < 0)
        return HostFolder::error_for(errno, from);
    if (!is_regular(in.get()))
        return ErrorCode::path_access;
    // Only permission bits at creation; special bits are applied by finish_copy when needed.
    const mode_t mode = source.st_mode & 0777;
    struct stat existing {};
    if (lstat(target_path.constData(), &existing) == 0)
        return replace_by_copy(in.get(), source, to);
    // Named only when whole: a medium pulled in the middle, where the part could not be
    // removed, never holds it under the file's name.
    FileReplacement replacement(to);
    if (const Status opened = replacement.open_new(mode); !opened)
        return opened;
    if (const Status copied = copy_data(in.get(), replacement.descriptor(), source.st_size);
        !copied)
        return copied;
    // The new file was created with mode less the umask. When that already equals the source's
    // full mode, fchmod is skipped: 0644 with umask 022 stays 0644, but 0666 becomes 0644 and
    // needs fchmod.
    const bool mode_as_wanted = (source.st_mode & 07777) == (mode & ~process_umask());
    if (const Status finished =
            finish_copy(in.get(), replacement.descriptor(), source, mode_as_wanted);
        !finished)
        return finished;
    // If a file came to the name meanwhile, it is not replaced, and that existing-target error is
    // returned.
    return replacement.commit_new();
}

// Copies relative to open folder descriptors. It falls back to copy() by path for non-regular
// entries, missing folder descriptors, a link found at open (ELOOP), and folders without
// O_TMPFILE.
Status HostFile::copy_at(int from_folder, const QByteArray& from_path, int to_folder,
                         const QByteArray& to_path, const QByteArray& name, bool regular) {
    const auto from = [&] { return QFile::decodeName(from_path + '/' + name); };
    const auto to = [&] { return QFile::decodeName(to_path + '/' + name); };
    // Links and special files are never opened as data; the general way knows them.
    if (!regular || from_folder < 0 || to_folder < 0)
        return copy(from(), to());
    const Descriptor in(openat(from_folder, name.constData(), O_RDONLY | data_flags));
    if (in.get() < 0)
        return errno == ELOOP ? copy(from(), to()) : HostFolder::error_for(errno, from());
    struct stat source {};
    if (fstat(in.get(), &source) != 0)
        return error_from_errno(errno);
    if (!S_ISREG(source.st_mode))
        return ErrorCode::path_access;
    const mode_t mode = source.st_mode & 0777;
    // Named only when whole, as in copy(); where the file system has no unnamed files, that
    // way names a temporary one.
    const Descriptor target(openat(to_folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (target.get() < 0)
        return copy(from(), to());
    if (const Status status = copy_data(in.get(), target.get(), source.st_size); !status)
        return status;
    const bool mode_as_wanted = (source.st_mode & 07777) == (mode & ~process_umask());
    if (const Status finished = finish_copy(in.get(), target.get(), source, mode_as_wanted);
        !finished)
        return finished;
    const int error = FileReplacement::link_unnamed(target.get(), to_folder, name.constData());
    // The name was taken meanwhile. copy_data left the input at its end, so it is rewound before
    // replacing the file; if the rewind fails, EEXIST is returned as the error.
    if (error == EEXIST && lseek(in.get(), 0, SEEK_SET) == 0)
        return replace_by_copy(in.get(), source, to());
    return error == 0 ? Status::success() : HostFolder::error_for(error, to());
}

Status HostFile::replace_by_copy(int in, const struct stat& source, const QString& to) {
    struct stat existing {};
    if (lstat(native(to).constData(), &existing) != 0)
        return HostFolder::error_for(errno, to);
    // Same device and inode: replacing the file with itself would leave only what was already
    // copied into the new file.
    if (existing.st_dev == source.st_dev && existing.st_ino == source.st_ino)
        return ErrorCode::path_access; // the file itself
    // A link is replaced by the file, never written through.
    if (!S_ISLNK(existing.st_mode) &&
        (!S_ISREG(existing.st_mode) || (existing.st_mode & S_IWUSR) == 0))
        return ErrorCode::path_access;
    FileReplacement replacement(to);
    if (const Status opened = replacement.open(source.st_mode & 0777); !opened)
        return opened;
    // Only a regular file's owner is kept; a replaced link's owner is not carried over.
    if (S_ISREG(existing.st_mode))
        replacement.keep_owner(existing);
    if (const Status copied = copy_data(in, replacement.descriptor(), source.st_size); !copied)
        return copied;
    // false forces fchmod, because the temporary file's mode was reduced by the umask.
    if (const Status finished = finish_copy(in, replacement.descriptor(), source, false); !finished)
        return finished;
    // A source whose stat length is 0 gives -1, so commit does no length check.
    return replacement.commit(source.st_size > 0 ? std::int64_t(source.st_size) : -1);
}

// The times are set last, after all data is written; a later write would move the modification
// time.
Status HostFile::finish_copy(int from, int to, const struct stat& source, bool mode_as_wanted) {
    copy_dos_attributes(from, to);
    if (!mode_as_wanted && fchmod(to, source.st_mode & 07777) != 0)
        return error_from_errno(errno);
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    if (futimens(to, times) != 0)
        return error_from_errno(errno);
    return Status::success();
}

} // namespace zr
