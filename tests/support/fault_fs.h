#pragma once

#include <QString>

#include <cstdint>
#include <sys/types.h>

namespace zr::test {

// The test's fault file system: a FUSE mount that passes through to a host folder and fails on
// command, started for the life of the object and unmounted at its end, also after a failed
// test. Mounting needs /dev/fuse and root; a test checks mounted() and skips with reason().
class FaultFs {
public:
    FaultFs(const QString& backing_folder, const QString& mount_folder);
    ~FaultFs();
    FaultFs(const FaultFs&) = delete;
    FaultFs& operator=(const FaultFs&) = delete;

    bool mounted() const { return m_mounted; }
    // Why it is not mounted.
    QString reason() const { return m_reason; }

    // A write beyond the first bytes of a file fails with EIO, or with ENOSPC; smaller files
    // are written as usual.
    void fail_writes_with_io_error(std::int64_t after_bytes);
    void fail_writes_with_disk_full(std::int64_t after_bytes);
    // The medium is pulled at a write beyond the first bytes of a file: the file system's
    // process ends in the middle of the write, and every call after it fails.
    void vanish_after(std::int64_t after_bytes);
    // The medium is pulled now.
    void pull();
    // Every call passes through again.
    void heal();
    // Whether the file system's process has ended; reaps it when it has.
    bool gone();

private:
    void command(const QByteArray& line);
    void unmount();

    QString m_mount_folder;
    QString m_control_file;
    pid_t m_process = -1;
    bool m_mounted = false;
    QString m_reason;
};

} // namespace zr::test
