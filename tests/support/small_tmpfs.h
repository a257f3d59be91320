#pragma once

#include <QString>

namespace zr::test {

// A small tmpfs mounted on a host folder while the object lives, for real faults: a full disk,
// a read-only medium. Mounting needs root; a test checks mounted() and skips with reason().
class SmallTmpfs {
public:
    // options as for mount -o, "size=1m" unless given.
    explicit SmallTmpfs(const QString& host_folder, const QString& options = "size=1m");
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return m_mounted; }
    // Why it is not mounted.
    QString reason() const { return m_reason; }
    // Makes the file system read-only from now on; false when that fails.
    bool make_read_only();

private:
    QString m_folder;
    QString m_options;
    bool m_mounted = false;
    QString m_reason;
};

} // namespace zr::test
