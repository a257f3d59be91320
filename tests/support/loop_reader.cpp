/*
 * Stands in for a removable card reader in tests. The constructor creates an 8 MiB image file in a
 * temporary folder, attaches it as a loop device with losetup and marks that device removable in a
 * sysfs tree under the same folder. insert formats the device as ext4 with a label and mounts it
 * on a new folder under /mnt, pull unmounts it and removes that folder, and the destructor pulls
 * lazily and then detaches the device. Each failure is recorded in m_skip_reason, and once that is
 * set insert does nothing, so a test reads skip_reason before it relies on device or folder.
 */
#include "loop_reader.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace zr::test {

namespace {

constexpr qint64 image_size = 8 * 1024 * 1024;

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

} // namespace

// QTemporaryDir replaces the trailing XXXXXX with a unique name, so parallel readers get separate
// images and sysfs trees.
LoopReader::LoopReader() : m_work(QDir::tempPath() + QStringLiteral("/zr-reader-XXXXXX")) {
    if (geteuid() != 0) {
        m_skip_reason = QStringLiteral("needs root to attach a loop device and mount it");
        return;
    }
    const QString image = m_work.path() + QStringLiteral("/medium.img");
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(image_size)) {
        m_skip_reason = QStringLiteral("cannot make the image file");
        return;
    }
    file.close();
    QString device;
    // --find picks a free loop device and --show prints its path, such as "/dev/loop3" with a
    // newline, which is then trimmed.
    if (!run(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), image},
             &device))
        return;
    m_device = device.trimmed();
    // The block folder is named after the last path part: "/dev/loop3" becomes
    // "<work>/sys/class/block/loop3".
    const QString block = sysfs_root() + QStringLiteral("/class/block/") +
                          m_device.mid(m_device.lastIndexOf(u'/') + 1);
    QDir().mkpath(block);
    QFile removable(block + QStringLiteral("/removable"));
    if (!removable.open(QIODevice::WriteOnly) || removable.write("1\n") != 2)
        m_skip_reason = QStringLiteral("cannot write the sysfs folder");
}

LoopReader::~LoopReader() {
    // Lazily, so that a medium still in use by the test cannot keep the device from being
    // detached.
    if (!m_folder.isEmpty())
        (void)pull(true);
    if (!m_device.isEmpty())
        (void)run(QStringLiteral("losetup"), {QStringLiteral("--detach"), m_device});
}

QString LoopReader::insert(const QString& label) {
    // Only one medium at a time: inserting while one is mounted returns empty without setting a
    // reason.
    if (!m_skip_reason.isEmpty() || !m_folder.isEmpty())
        return {};
    // -F forces the format onto the whole device, so each insert erases whatever the previous
    // medium held.
    if (!run(QStringLiteral("mkfs.ext4"),
             {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-L"), label, m_device}))
        return {};
    // mkdtemp rewrites the six X characters in place, which is why the name is a writable byte
    // array.
    QByteArray folder = native(QStringLiteral("/mnt/zr-") + label + QStringLiteral("-XXXXXX"));
    if (!mkdtemp(folder.data())) {
        m_skip_reason = QStringLiteral("cannot make a folder under /mnt: ") + strerror(errno);
        return {};
    }
    if (mount(native(m_device).constData(), folder.constData(), "ext4", 0, nullptr) != 0) {
        m_skip_reason =
            QStringLiteral("mounting a loop device is not allowed here: ") + strerror(errno);
        rmdir(folder.constData());
        return {};
    }
    m_folder = QFile::decodeName(folder);
    return m_folder;
}

bool LoopReader::pull(bool lazily) {
    if (m_folder.isEmpty())
        return false;
    // On failure the folder is kept, so a later pull, for example the destructor's lazy one, can
    // still unmount it.
    if (umount2(native(m_folder).constData(), lazily ? MNT_DETACH : 0) != 0)
        return false;
    rmdir(native(m_folder).constData());
    m_folder.clear();
    return true;
}

// Any failure, including a timeout after 60 seconds or a nonzero exit, overwrites m_skip_reason
// with the program's error output and Qt's error text.
bool LoopReader::run(const QString& program, const QStringList& arguments, QString* output) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_skip_reason = program + QStringLiteral(" failed: ") +
                        QString::fromLocal8Bit(process.readAllStandardError()).trimmed() +
                        process.errorString();
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return true;
}

} // namespace zr::test
