#include "fault_fs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zr::test {

namespace {

// Reads the program's output until it says it is ready or ends; what it said otherwise.
QByteArray read_until_ready(int fd, bool& ready) {
    QByteArray said;
    char buffer[512];
    ready = false;
    for (ssize_t got; !ready && (got = read(fd, buffer, sizeof buffer)) != 0;) {
        if (got < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        said.append(buffer, got);
        ready = said.startsWith("ready\n") || said.contains("\nready\n");
    }
    return said;
}

void run_and_wait(const char* program, const char* const* arguments) {
    const pid_t child = fork();
    if (child == 0) {
        execvp(program, const_cast<char* const*>(arguments));
        _exit(127);
    }
    if (child > 0)
        waitpid(child, nullptr, 0);
}

} // namespace

FaultFs::FaultFs(const QString& backing_folder, const QString& mount_folder)
    : m_mount_folder(mount_folder), m_control_file(mount_folder + QStringLiteral(".fault")) {
    const QString program = QStringLiteral(ZR_FAULT_FS_PROGRAM);
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        m_reason = QStringLiteral("the fault file system was not built (libfuse3-dev missing)");
        return;
    }
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
        m_reason = QStringLiteral("no access to /dev/fuse; this test needs FUSE");
        return;
    }
    heal();
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) {
        m_reason = QStringLiteral("no pipe for the fault file system");
        return;
    }
    const QByteArray program_path = QFile::encodeName(program);
    const QByteArray backing = QFile::encodeName(backing_folder);
    const QByteArray mount_point = QFile::encodeName(mount_folder);
    const QByteArray control = QFile::encodeName(m_control_file);
    m_process = fork();
    if (m_process == 0) {
        // Should the test die, the file system unmounts itself rather than stay behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(channel[1], STDOUT_FILENO);
        dup2(channel[1], STDERR_FILENO);
        execl(program_path.constData(), program_path.constData(), backing.constData(),
              mount_point.constData(), control.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(channel[1]);
    bool ready = false;
    const QByteArray said = m_process > 0 ? read_until_ready(channel[0], ready) : QByteArray();
    close(channel[0]);
    m_mounted = ready;
    if (!m_mounted) {
        if (m_process > 0)
            waitpid(m_process, nullptr, 0);
        m_process = -1;
        m_reason = QStringLiteral("cannot mount the fault file system on %1 (%2); this test "
                                  "needs root and FUSE")
                       .arg(mount_folder, QString::fromLocal8Bit(said).trimmed());
    }
}

FaultFs::~FaultFs() {
    if (m_mounted)
        unmount();
    QFile::remove(m_control_file);
}

void FaultFs::fail_writes_with_io_error(std::int64_t after_bytes) {
    command("eio " + QByteArray::number(qint64(after_bytes)));
}

void FaultFs::fail_writes_with_disk_full(std::int64_t after_bytes) {
    command("enospc " + QByteArray::number(qint64(after_bytes)));
}

void FaultFs::vanish_after(std::int64_t after_bytes) {
    command("vanish " + QByteArray::number(qint64(after_bytes)));
}

void FaultFs::heal() {
    command("pass");
}

void FaultFs::pull() {
    if (m_process <= 0)
        return;
    kill(m_process, SIGKILL);
    waitpid(m_process, nullptr, 0);
    m_process = -1;
}

bool FaultFs::gone() {
    if (m_process <= 0)
        return true;
    // Once the mount answers that it is cut off, the process has let go of it and is ending,
    // so waiting for it cannot hang.
    struct stat st;
    if (stat(QFile::encodeName(m_mount_folder).constData(), &st) == 0 || errno != ENOTCONN)
        return false;
    waitpid(m_process, nullptr, 0);
    m_process = -1;
    return true;
}

void FaultFs::command(const QByteArray& line) {
    // Whole or not at all: the file system reads it before every write.
    QSaveFile file(m_control_file);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(line + '\n');
        file.commit();
    }
}

void FaultFs::unmount() {
    const QByteArray mount_point = QFile::encodeName(m_mount_folder);
    if (umount(mount_point.constData()) != 0) {
        // Still in use, by a working directory or an open file: detached, the mount stays
        // alive for those until its process ends.
        if (umount2(mount_point.constData(), MNT_DETACH) != 0) {
            const char* const arguments[] = {"fusermount3", "-u", "-z", mount_point.constData(),
                                             nullptr};
            run_and_wait("fusermount3", arguments);
        }
        pull();
    }
    // Unmounted, the file system's process ends by itself.
    if (m_process > 0) {
        waitpid(m_process, nullptr, 0);
        m_process = -1;
    }
    m_mounted = false;
}

} // namespace zr::test
