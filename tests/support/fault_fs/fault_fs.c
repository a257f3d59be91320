// A pass-through file system over a host folder that fails on command, for the tests.
//
//   fault_fs BACKING MOUNTPOINT CONTROL_FILE
//
// It mounts, writes "ready\n" to standard output once the kernel has met it, and serves until
// it is unmounted. Before every write it reads CONTROL_FILE, one line:
//   pass        every call passes through
//   eio N       a write that reaches beyond the first N bytes of a file fails with EIO
//   enospc N    the same with ENOSPC
//   vanish N    at such a write the process ends at once, without an answer: every later
//               call on the mount gives ENOTCONN, as when the medium is pulled
// Smaller files pass, so that a pass over many files meets the fault only where it is meant.
#define _GNU_SOURCE
// Selects the libfuse API that the callbacks below are written against, with a fuse_config in init
// and a file info on getattr, chmod and truncate.
#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

// The backing folder, opened once in main; every operation resolves its path against this
// descriptor with the *at calls.
static int base_fd = -1;
// Read again at every write, so a command the test writes takes effect at the next write without
// restarting the process.
static const char* control_path;

// FAULT_NONE stands for "pass" and also for a missing, empty or unknown command.
enum fault { FAULT_NONE, FAULT_EIO, FAULT_ENOSPC, FAULT_VANISH };

// The path below the base folder, as *at calls take it.
static const char* rel(const char* path) {
    // Leading slashes are dropped and the root becomes ".": "/a/b" gives "a/b", "/" gives ".".
    while (*path == '/')
        ++path;
    return *path ? path : ".";
}

// Turns the errno of the call that just failed into the negative number FUSE expects, so it must
// run before anything else can change errno.
static int fail(void) { return -errno; }

// A missing or empty file, or an unknown word, gives FAULT_NONE. "enospc 4096" gives FAULT_ENOSPC
// with 4096, and a bare "eio" gives FAULT_EIO with 0, so every write fails.
static enum fault current_fault(long long* after) {
    char line[128] = "";
    FILE* file = fopen(control_path, "re");
    if (file) {
        if (!fgets(line, sizeof line, file))
            line[0] = '\0';
        fclose(file);
    }
    char word[16] = "";
    *after = 0;
    if (sscanf(line, "%15s %lld", word, after) < 1)
        return FAULT_NONE;
    if (strcmp(word, "eio") == 0)
        return FAULT_EIO;
    if (strcmp(word, "enospc") == 0)
        return FAULT_ENOSPC;
    if (strcmp(word, "vanish") == 0)
        return FAULT_VANISH;
    return FAULT_NONE;
}

// Zero timeouts make the kernel ask again on every lookup, so answers always reflect the backing
// folder. use_ino passes the backing inode numbers through.
static void* ff_init(struct fuse_conn_info* conn, struct fuse_config* config) {
    (void)conn;
    config->use_ino = 1;
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    // init runs once the kernel connection is set up, which is the moment the test waits for
    // before it uses the mount.
    fputs("ready\n", stdout);
    fflush(stdout);
    // The test stops listening now; a later word on a closed pipe would end the process.
    const int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_fd >= 0) {
        dup2(null_fd, STDOUT_FILENO);
        dup2(null_fd, STDERR_FILENO);
        close(null_fd);
    }
    return NULL;
}

static int ff_getattr(const char* path, struct stat* st, struct fuse_file_info* fi) {
    // With an open file the descriptor is asked, so a file renamed or unlinked while open still
    // answers.
    if (fi)
        return fstat((int)fi->fh, st) == 0 ? 0 : fail();
    return fstatat(base_fd, rel(path), st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : fail();
}

static int ff_access(const char* path, int mask) {
    return faccessat(base_fd, rel(path), mask, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : fail();
}

static int ff_readlink(const char* path, char* buffer, size_t size) {
    // readlinkat does not terminate the text, so one byte is kept back for the terminator FUSE
    // requires.
    const ssize_t got = readlinkat(base_fd, rel(path), buffer, size - 1);
    if (got < 0)
        return fail();
    buffer[got] = '\0';
    return 0;
}

// The offset is ignored: every entry is handed over in one pass. Only inode and type are filled
// in, and getattr supplies the rest; DTTOIF turns d_type into mode type bits.
static int ff_readdir(const char* path, void* buffer, fuse_fill_dir_t filler, off_t offset,
                      struct fuse_file_info* fi, enum fuse_readdir_flags flags) {
    (void)offset;
    (void)fi;
    (void)flags;
    const int fd = openat(base_fd, rel(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return fail();
    DIR* dir = fdopendir(fd);
    if (!dir) {
        const int error = errno;
        close(fd);
        return -error;
    }
    for (struct dirent* entry; (entry = readdir(dir));) {
        struct stat st;
        memset(&st, 0, sizeof st);
        st.st_ino = entry->d_ino;
        st.st_mode = (mode_t)DTTOIF(entry->d_type);
        // A nonzero answer means the kernel's buffer is full, so listing stops there.
        if (filler(buffer, entry->d_name, &st, 0, 0))
            break;
    }
    closedir(dir);
    return 0;
}

static int ff_mknod(const char* path, mode_t mode, dev_t device) {
    return mknodat(base_fd, rel(path), mode, device) == 0 ? 0 : fail();
}

static int ff_mkdir(const char* path, mode_t mode) {
    return mkdirat(base_fd, rel(path), mode) == 0 ? 0 : fail();
}

static int ff_unlink(const char* path) {
    return unlinkat(base_fd, rel(path), 0) == 0 ? 0 : fail();
}

static int ff_rmdir(const char* path) {
    return unlinkat(base_fd, rel(path), AT_REMOVEDIR) == 0 ? 0 : fail();
}

static int ff_symlink(const char* target, const char* path) {
    return symlinkat(target, base_fd, rel(path)) == 0 ? 0 : fail();
}

static int ff_rename(const char* from, const char* to, unsigned int flags) {
    // The flags pass through, so no-replace and exchange renames behave as they do on the backing
    // folder.
    return renameat2(base_fd, rel(from), base_fd, rel(to), flags) == 0 ? 0 : fail();
}

static int ff_link(const char* from, const char* to) {
    return linkat(base_fd, rel(from), base_fd, rel(to), 0) == 0 ? 0 : fail();
}

static int ff_chmod(const char* path, mode_t mode, struct fuse_file_info* fi) {
    if (fi)
        return fchmod((int)fi->fh, mode) == 0 ? 0 : fail();
    return fchmodat(base_fd, rel(path), mode, 0) == 0 ? 0 : fail();
}

static int ff_chown(const char* path, uid_t uid, gid_t gid, struct fuse_file_info* fi) {
    if (fi)
        return fchown((int)fi->fh, uid, gid) == 0 ? 0 : fail();
    return fchownat(base_fd, rel(path), uid, gid, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : fail();
}

static int ff_truncate(const char* path, off_t size, struct fuse_file_info* fi) {
    if (fi)
        return ftruncate((int)fi->fh, size) == 0 ? 0 : fail();
    // Without an open file the backing file is opened for writing just long enough to truncate it.
    const int fd = openat(base_fd, rel(path), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return fail();
    const int result = ftruncate(fd, size) == 0 ? 0 : fail();
    close(fd);
    return result;
}

static int ff_utimens(const char* path, const struct timespec times[2],
                      struct fuse_file_info* fi) {
    if (fi)
        return futimens((int)fi->fh, times) == 0 ? 0 : fail();
    return utimensat(base_fd, rel(path), times, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : fail();
}

static int ff_create(const char* path, mode_t mode, struct fuse_file_info* fi) {
    // The caller's open flags are used as they are; the backing descriptor is kept in fh until
    // release closes it.
    const int fd = openat(base_fd, rel(path), fi->flags | O_CLOEXEC, mode);
    if (fd < 0)
        return fail();
    fi->fh = (uint64_t)fd;
    return 0;
}

static int ff_open(const char* path, struct fuse_file_info* fi) {
    const int fd = openat(base_fd, rel(path), fi->flags | O_CLOEXEC);
    if (fd < 0)
        return fail();
    fi->fh = (uint64_t)fd;
    return 0;
}

static int ff_read(const char* path, char* buffer, size_t size, off_t offset,
                   struct fuse_file_info* fi) {
    (void)path;
    const ssize_t got = pread((int)fi->fh, buffer, size, offset);
    return got < 0 ? fail() : (int)got;
}

static int ff_write(const char* path, const char* buffer, size_t size, off_t offset,
                    struct fuse_file_info* fi) {
    (void)path;
    long long after = 0;
    const enum fault fault = current_fault(&after);
    // The fault is checked before writing. With 4096, a write at offset 0 of 4096 bytes passes
    // because 4096 is not beyond 4096, while one at offset 4096 of 1 byte fails, so files of at
    // most N bytes never meet it.
    if (fault != FAULT_NONE && (long long)offset + (long long)size > after) {
        if (fault == FAULT_VANISH)
            _exit(0);
        return fault == FAULT_EIO ? -EIO : -ENOSPC;
    }
    const ssize_t put = pwrite((int)fi->fh, buffer, size, offset);
    return put < 0 ? fail() : (int)put;
}

static int ff_statfs(const char* path, struct statvfs* st) {
    (void)path;
    // Figures come from the backing folder's file system whatever path is asked.
    return fstatvfs(base_fd, st) == 0 ? 0 : fail();
}

static int ff_release(const char* path, struct fuse_file_info* fi) {
    (void)path;
    close((int)fi->fh);
    return 0;
}

static int ff_fsync(const char* path, int data_only, struct fuse_file_info* fi) {
    (void)path;
    const int result = data_only ? fdatasync((int)fi->fh) : fsync((int)fi->fh);
    return result == 0 ? 0 : fail();
}

// The extended attributes go through /proc, since the *at calls have none.
static void proc_path(char* out, size_t size, const char* path) {
    // The l* calls below then act on a link itself rather than on its target.
    snprintf(out, size, "/proc/self/fd/%d/%s", base_fd, rel(path));
}

static int ff_setxattr(const char* path, const char* name, const char* value, size_t size,
                       int flags) {
    char full[PATH_MAX];
    proc_path(full, sizeof full, path);
    return lsetxattr(full, name, value, size, flags) == 0 ? 0 : fail();
}

static int ff_getxattr(const char* path, const char* name, char* value, size_t size) {
    char full[PATH_MAX];
    proc_path(full, sizeof full, path);
    const ssize_t got = lgetxattr(full, name, value, size);
    return got < 0 ? fail() : (int)got;
}

static int ff_listxattr(const char* path, char* list, size_t size) {
    char full[PATH_MAX];
    proc_path(full, sizeof full, path);
    const ssize_t got = llistxattr(full, list, size);
    return got < 0 ? fail() : (int)got;
}

static int ff_removexattr(const char* path, const char* name) {
    char full[PATH_MAX];
    proc_path(full, sizeof full, path);
    return lremovexattr(full, name) == 0 ? 0 : fail();
}

// Operations left out of this table are answered by libfuse's defaults.
static const struct fuse_operations operations = {
    .init = ff_init,
    .getattr = ff_getattr,
    .access = ff_access,
    .readlink = ff_readlink,
    .readdir = ff_readdir,
    .mknod = ff_mknod,
    .mkdir = ff_mkdir,
    .symlink = ff_symlink,
    .unlink = ff_unlink,
    .rmdir = ff_rmdir,
    .rename = ff_rename,
    .link = ff_link,
    .chmod = ff_chmod,
    .chown = ff_chown,
    .truncate = ff_truncate,
    .utimens = ff_utimens,
    .open = ff_open,
    .create = ff_create,
    .read = ff_read,
    .write = ff_write,
    .statfs = ff_statfs,
    .release = ff_release,
    .fsync = ff_fsync,
    .setxattr = ff_setxattr,
    .getxattr = ff_getxattr,
    .listxattr = ff_listxattr,
    .removexattr = ff_removexattr,
};

int main(int argc, char** argv) {
    if (argc != 4) {
        fputs("usage: fault_fs BACKING MOUNTPOINT CONTROL_FILE\n", stderr);
        return 2;
    }
    // The backing folder is opened before mounting, so its descriptor stays valid whatever is
    // mounted afterwards.
    base_fd = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (base_fd < 0) {
        perror(argv[1]);
        return 1;
    }
    control_path = argv[3];
    // The kernel passes modes already masked for the caller; clearing this process's umask keeps
    // them from being masked a second time.
    umask(0);
    // Foreground and single-threaded, so that the counts need no lock.
    char* fuse_argv[] = {argv[0], "-f", "-s", "-o", "fsname=faultfs,default_permissions",
                         argv[2], NULL};
    // Six counts the arguments before the terminating NULL. -f keeps the process in the foreground
    // as the child the test waits on, and default_permissions has the kernel check mode bits.
    return fuse_main(6, fuse_argv, &operations, NULL);
}
