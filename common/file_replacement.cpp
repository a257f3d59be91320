/*
 * Writes a file through a temporary file in the target's folder and then puts it in place with a
 * single rename or link. open and commit replace an existing target and carry over its owner, mode
 * and DOS attribute by keep_target_attributes. open_new and commit_new create a file only where
 * none exists, preferring an unnamed O_TMPFILE file. m_fd and m_temporary hold the pending file;
 * discard closes it and removes the temporary name, and is called on failures and by the
 * destructor.
 */
#include "file_replacement.h"

#include "dos_attrib.h"
#include "host_folder.h"

#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zr {

namespace {

// Number of random names tried before giving up with path_access; only EEXIST moves on to the next
// try.
constexpr int attempts = 100;
// Room for the dots and the random part within a name's 255 bytes.
constexpr qsizetype longest_kept_name = 200;

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

} // namespace

FileReplacement::FileReplacement(QString target) : m_target(std::move(target)) {}

FileReplacement::~FileReplacement() {
    discard();
}

QString FileReplacement::temporary_name(const QString& target) {
    const qsizetype slash = target.lastIndexOf(u'/');
    QString name = target.mid(slash + 1);
    if (native(name).size() > longest_kept_name)
        name = QStringLiteral("zonderel");
    // A dot, the name, a dot and a random 32-bit number in base 36: "/d/a.txt" gives "/d/.a.txt."
    // followed by the random digits.
    return target.left(slash + 1) + u'.' + name + u'.' +
           QString::number(QRandomGenerator::global()->generate(), 36);
}

Status FileReplacement::open(mode_t mode) {
    // A pending file from an earlier open is dropped first, so one object holds at most one
    // temporary.
    discard();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QString candidate = temporary_name(m_target);
        const int fd = ::open(native(candidate).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            m_fd = fd;
            m_temporary = candidate;
            return Status::success();
        }
        if (errno != EEXIST)
            return HostFolder::error_for(errno, m_target);
    }
    return ErrorCode::path_access;
}

void FileReplacement::keep_owner(const struct stat& old) {
    struct stat own {};
    if (m_fd < 0 || fstat(m_fd, &own) != 0)
        return;
    // fchown runs only when owner or group differ, and its result is ignored, so a user who may
    // not give the file away still gets a file of their own.
    if (own.st_uid != old.st_uid || own.st_gid != old.st_gid)
        (void)fchown(m_fd, old.st_uid, old.st_gid);
}

void FileReplacement::keep_target_attributes() {
    struct stat old {};
    const QByteArray target = native(m_target);
    // Only a regular target is copied from. A missing target or a symbolic link leaves the new
    // file with the mode passed to open.
    if (m_fd < 0 || lstat(target.constData(), &old) != 0 || !S_ISREG(old.st_mode))
        return;
    // The owner first: a change of owner clears the set-id bits.
    keep_owner(old);
    (void)fchmod(m_fd, old.st_mode & 07777);
    // The DOS attribute is copied only when lgetxattr reads it into 256 bytes. An absent or larger
    // one leaves the new file without it.
    char buffer[256];
    const ssize_t size =
        lgetxattr(target.constData(), DosAttrib::xattr_name, buffer, sizeof buffer);
    if (size >= 0)
        (void)fsetxattr(m_fd, DosAttrib::xattr_name, buffer, size_t(size), 0);
}

Status FileReplacement::commit(std::int64_t expected_length) {
    if (m_fd < 0)
        return ErrorCode::path_access;
    Status status = Status::success();
    // A negative expected length skips the size check. A size that differs fails with path_access
    // before anything is renamed.
    if (expected_length >= 0) {
        struct stat written {};
        if (fstat(m_fd, &written) != 0)
            status = error_from_errno(errno);
        else if (written.st_size != expected_length)
            status = ErrorCode::path_access;
    }
    // Data is flushed before the rename, so the file put in place under the target name has its
    // content on disk.
    if (status && fsync(m_fd) != 0)
        status = error_from_errno(errno);
    if (status && ::rename(native(m_temporary).constData(), native(m_target).constData()) != 0)
        status = HostFolder::error_for(errno, m_target);
    // On any failure the temporary is closed and unlinked, and the target keeps its old content.
    if (!status) {
        discard();
        return status;
    }
    // After the rename the temporary name is the target, so it is cleared here instead of being
    // unlinked by discard.
    close(m_fd);
    m_fd = -1;
    m_temporary.clear();
    return Status::success();
}

Status FileReplacement::open_new(mode_t mode) {
    discard();
    const qsizetype slash = m_target.lastIndexOf(u'/');
    const QByteArray folder = native(slash > 0 ? m_target.left(slash) : QStringLiteral("/"));
    // O_TMPFILE makes an unnamed file in the target's folder, which keeps it on the file system
    // where commit_new links it.
    m_fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    // Elsewhere (FUSE, FAT, or any failure) a named temporary file says why or does instead.
    return m_fd >= 0 ? Status::success() : open(mode);
}

int FileReplacement::link_unnamed(int fd, int folder, const char* name) {
    // An unnamed file is linked in, which never replaces a file there. Linking the descriptor
    // itself wants a capability that an ordinary user lacks (ENOENT then); the way through
    // /proc costs a path lookup a file.
    static std::atomic<bool> descriptor_refused = false;
    // The flag is shared by all objects and threads. Once one call is refused with ENOENT, every
    // later call goes straight to /proc.
    if (!descriptor_refused.load(std::memory_order_relaxed)) {
        if (linkat(fd, "", folder, name, AT_EMPTY_PATH) == 0)
            return 0;
        if (errno != ENOENT)
            return errno;
        descriptor_refused.store(true, std::memory_order_relaxed);
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    // AT_SYMLINK_FOLLOW links the open file that the /proc entry resolves to, not the entry
    // itself.
    return linkat(AT_FDCWD, self.constData(), folder, name, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

Status FileReplacement::commit_new() {
    if (m_fd < 0)
        return ErrorCode::path_access;
    const QByteArray target = native(m_target);
    // An empty temporary name means open_new got an unnamed O_TMPFILE file; otherwise it fell back
    // to a named temporary.
    if (m_temporary.isEmpty()) {
        if (const int error = link_unnamed(m_fd, AT_FDCWD, target.constData()); error != 0) {
            discard();
            return HostFolder::error_for(error, m_target);
        }
        close(m_fd);
        m_fd = -1;
        return Status::success();
    }
    const QByteArray temporary = native(m_temporary);
    int error = 0;
    // RENAME_NOREPLACE fails with EEXIST instead of overwriting an existing target.
    if (renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(),
                  RENAME_NOREPLACE) != 0) {
        error = errno;
        if (error == EINVAL || error == ENOSYS) {
            // A file system without the flag: the look and the rename are two steps there.
            struct stat there {};
            // A target that exists in any form, including a dangling link, gives EEXIST.
            if (lstat(target.constData(), &there) == 0)
                error = EEXIST;
            else
                error = ::rename(temporary.constData(), target.constData()) == 0 ? 0 : errno;
        }
    }
    if (error != 0) {
        discard();
        return HostFolder::error_for(error, m_target);
    }
    close(m_fd);
    m_fd = -1;
    m_temporary.clear();
    return Status::success();
}

void FileReplacement::discard() {
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        unlink(native(m_temporary).constData());
        m_temporary.clear();
    }
}

Status FileReplacement::replace_with_link(const QString& target, const QByteArray& link_text) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QByteArray candidate = native(temporary_name(target));
        // A new link is made under a random name and then renamed over the target, which replaces
        // it in one step.
        if (symlink(link_text.constData(), candidate.constData()) != 0) {
            if (errno == EEXIST)
                continue;
            return HostFolder::error_for(errno, target);
        }
        if (::rename(candidate.constData(), native(target).constData()) != 0) {
            const int error = errno;
            // After a failed rename the temporary link is removed and the target is left alone.
            unlink(candidate.constData());
            return HostFolder::error_for(error, target);
        }
        return Status::success();
    }
    return ErrorCode::path_access;
}

} // namespace zr
