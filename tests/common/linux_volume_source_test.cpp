/*
 * Tests how a volume source reads a sysfs tree and a gvfs folder, both passed in as paths so the
 * test can supply its own. A sysfs built here links class/block names to device folders. Each /dev
 * name is then looked up for its whole-disk reader and whether it counts as removable. A second
 * test checks that the shares are the subfolders of the gvfs folder, and that a missing folder
 * yields none.
 */
#include "common/linux_volume_source.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr {
namespace {

// A sysfs of the test's own: class/block/NAME links to the device's folder, as the kernel's
// does, with a removable flag on each whole disk and a partition file in each partition.
class FakeSysfs {
public:
    // removable holds the flag text as the kernel writes it, 0 or 1.
    void add_disk(const QString& path, const char* removable) {
        write(path + QStringLiteral("/removable"), removable);
        link(path);
    }
    // A partition's folder lies inside its disk's folder, so the disk is the parent of the
    // partition's link target.
    void add_partition(const QString& disk_path, const QString& name) {
        write(disk_path + u'/' + name + QStringLiteral("/partition"), "1");
        link(disk_path + u'/' + name);
    }
    QString root() const { return m_root.path(); }

    void write(const QString& path, const char* text) {
        QDir().mkpath(QFileInfo(root() + path).path());
        QFile file(root() + path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private:
    // The link is named by the last path part, the way class/block entries are named.
    void link(const QString& device_path) {
        QDir().mkpath(root() + QStringLiteral("/class/block"));
        const QString name = device_path.mid(device_path.lastIndexOf(u'/') + 1);
        ASSERT_TRUE(
            QFile::link(root() + device_path, root() + QStringLiteral("/class/block/") + name));
    }

    QTemporaryDir m_root;
};

TEST(LinuxVolumeSourceReaders, TheReaderIsTheWholeDiskAndItsBusOrFlagMakesItRemovable) {
    FakeSysfs sysfs;
    const QString usb = QStringLiteral("/devices/pci0000:00/usb1/1-1/host6/target6:0:0/block/sdb");
    const QString mmc = QStringLiteral("/devices/platform/mmc_host/mmc0/mmc0:0001/block/mmcblk0");
    const QString nvme = QStringLiteral("/devices/pci0000:00/nvme/nvme0/nvme0n1");
    sysfs.add_disk(usb, "0");
    sysfs.add_partition(usb, QStringLiteral("sdb1"));
    sysfs.add_disk(mmc, "0");
    sysfs.add_partition(mmc, QStringLiteral("mmcblk0p1"));
    sysfs.add_disk(QStringLiteral("/devices/pci0000:00/ata2/host1/block/sr0"), "1");
    sysfs.add_disk(nvme, "0");
    sysfs.add_partition(nvme, QStringLiteral("nvme0n1p2"));
    sysfs.add_disk(QStringLiteral("/devices/virtual/block/zrloop7"), "1");
    const QString image = QStringLiteral("/devices/virtual/block/zrloop8");
    sysfs.add_disk(image, "0");
    sysfs.write(image + QStringLiteral("/loop/backing_file"), "/home/anna/stick.img\n");
    sysfs.add_partition(image, QStringLiteral("zrloop8p1"));
    sysfs.add_disk(QStringLiteral("/devices/virtual/block/zrloop9"), "0");
    // The second root does not exist, so no shares take part here.
    const LinuxVolumeSource source(sysfs.root(), QStringLiteral("/nonexistent"));

    // Partitions map to their disk; a usb or mmc path makes a disk removable even with flag 0; a
    // loop device with a backing file counts as removable, one without it and with flag 0 does
    // not; unknown devices and sources that are not devices give no reader.
    const struct {
        const char* device;
        bool removable;
        const char* reader;
    } cases[] = {
        {"/dev/sdb1", true, "/dev/sdb"},
        {"/dev/sdb", true, "/dev/sdb"},
        {"/dev/mmcblk0p1", true, "/dev/mmcblk0"},
        {"/dev/sr0", true, "/dev/sr0"},
        {"/dev/nvme0n1p2", false, "/dev/nvme0n1"},
        {"/dev/zrloop7", true, "/dev/zrloop7"},
        {"/dev/zrloop8p1", true, "/dev/zrloop8"},
        {"/dev/zrloop9", false, "/dev/zrloop9"},
        {"/dev/sdz9", false, ""},
        {"server:/export", false, ""},
        {"tmpfs", false, ""},
    };
    for (const auto& c : cases) {
        const LinuxVolumeSource::BlockDevice facts =
            source.block_device(QString::fromUtf8(c.device));
        EXPECT_EQ(facts.removable, c.removable) << c.device;
        EXPECT_EQ(facts.reader, QString::fromUtf8(c.reader)) << c.device;
    }
}

TEST(LinuxVolumeSourceReaders, TheSharesAreTheFoldersOfTheGvfsFolder) {
    const QTemporaryDir gvfs;
    QDir().mkpath(gvfs.path() + QStringLiteral("/smb-share:server=nas,share=daten"));
    QDir().mkpath(gvfs.path() + QStringLiteral("/sftp:host=server"));
    // A plain file in the folder is not a share.
    QFile(gvfs.path() + QStringLiteral("/datei")).open(QIODevice::WriteOnly);
    const LinuxVolumeSource source(QStringLiteral("/sys"), gvfs.path());
    EXPECT_EQ(source.desktop_shares(),
              (QStringList{gvfs.path() + QStringLiteral("/sftp:host=server"),
                           gvfs.path() + QStringLiteral("/smb-share:server=nas,share=daten")}));
    // A gvfs folder that does not exist gives an empty list.
    EXPECT_TRUE(LinuxVolumeSource(QStringLiteral("/sys"), gvfs.path() + QStringLiteral("/nicht"))
                    .desktop_shares()
                    .isEmpty());
}

} // namespace
} // namespace zr
