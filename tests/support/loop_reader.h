#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zr::test {

// A loop device that stands in for a card reader: a sysfs folder of the test's own says it is
// removable, and every medium put into it is a fresh ext4 file system on the same device,
// mounted on a folder of its own under /mnt as the desktop mounts media under their labels.
// Needs root; where loop devices or mounts are not allowed, skip_reason() says why.
class LoopReader {
public:
    LoopReader();
    // Unmounts the medium and frees the loop device.
    ~LoopReader();
    LoopReader(const LoopReader&) = delete;
    LoopReader& operator=(const LoopReader&) = delete;

    // Empty when the reader works; otherwise why it does not.
    QString skip_reason() const { return m_skip_reason; }
    QString device() const { return m_device; }
    // The folder that stands for /sys.
    QString sysfs_root() const { return m_work.path() + QStringLiteral("/sys"); }

    // Formats a new medium with the label and mounts it on a new folder; returns the folder,
    // or empty (and skip_reason) when that fails.
    QString insert(const QString& label);
    // Unmounts the medium and removes its folder as the desktop does. Lazily, the file system
    // goes from the mount table at once even while it is in use.
    bool pull(bool lazily = false);
    QString folder() const { return m_folder; }

private:
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr);

    QTemporaryDir m_work;
    QString m_skip_reason;
    QString m_device;
    QString m_folder;
};

} // namespace zr::test
