#pragma once

#include <QString>

#include <cstdint>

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
    // Mounts the file system read-only from now on, or writable again; false when that fails.
    bool set_read_only(bool read_only);
    // Fills the file system with a file of that name (relative to the folder) until it is
    // full, then gives back room_left bytes, rounded up to whole pages; false when that fails.
    bool fill(const QString& name, std::int64_t room_left = 0) const;

private:
    QString m_folder;
    QString m_options;
    bool m_mounted = false;
    QString m_reason;
};

} // namespace zr::test
