/*
 * Checks how DriveMap gives DOS drive letters to host folders, using an in-memory settings store,
 * a fake volume source and a temporary home folder. With a "drives" settings section present, that
 * section alone defines the map. Without it, the home folder is C:, "/" is Z:, and media and
 * network mounts fill letters from D: upward. Each test adds or removes mounts and then calls
 * refresh, because drives and ready look only at what the last refresh saw. Letters stay with the
 * folder, or with the card reader for removable media, across later refreshes, even after the
 * medium is gone.
 */
#include "common/drive_map.h"

#include "tests/support/fake_volume_source.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/temp_home.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr {
namespace {

struct Expected {
    char letter;
    QString root; // "~" stands for the home folder
    DriveType type;
};

class DriveMapTest : public testing::Test {
protected:
    // Mounts made here have no reader, so a removable one is tied to its folder rather than to a
    // reader.
    void mount(const char* point, const char* type, bool removable = false,
               const char* source = "/dev/sdx1") {
        m_volumes.add_mount({QString::fromUtf8(point), QString::fromUtf8(type),
                             QString::fromUtf8(source), removable});
    }
    // A medium in a reader, as sysfs names it: the reader is the whole disk.
    void insert(const char* point, const char* reader, const char* type = "vfat") {
        // For example, reader "/dev/sdb" gives device "/dev/sdb1", the value the D: device check
        // expects later.
        const QString device = QString::fromUtf8(reader) + QStringLiteral("1");
        m_volumes.add_mount({QString::fromUtf8(point), QString::fromUtf8(type), device, true,
                             QString::fromUtf8(reader)});
    }
    // Drives come back sorted by letter, so expected must list them in letter order, and the
    // counts must agree before any entry is compared.
    void expect_drives(const QList<Expected>& expected) const {
        const QList<DriveInfo> drives = m_map.drives();
        ASSERT_EQ(drives.size(), expected.size());
        for (qsizetype i = 0; i < drives.size(); ++i) {
            const QString root = expected[i].root == u"~" ? m_home.path() : expected[i].root;
            EXPECT_EQ(drives[i].letter, QChar(expected[i].letter));
            EXPECT_EQ(drives[i].host_root, root) << expected[i].letter;
            EXPECT_EQ(drives[i].type, expected[i].type) << expected[i].letter;
        }
    }

    test::TempHome m_home;
    test::MemorySettingsStore m_settings;
    test::FakeVolumeSource m_volumes;
    DriveMap m_map;
};

TEST_F(DriveMapTest, ConfiguredSectionIsTheWholeMap) {
    // The trailing slash is dropped from the root, letters are read regardless of case, and
    // ".type" values are numbers: 2 gives a removable drive.
    m_settings.put("drives", "c", "/srv/c/");
    m_settings.put("drives", "A", "/srv/floppy");
    m_settings.put("drives", "a.type", "2");
    m_settings.put("drives", "a.label", "DISKETTE");
    m_settings.put("drives", "a.device", "/srv/floppy.img");
    // A type with no root line makes no drive, as the check for X: shows.
    m_settings.put("drives", "x.type", "5");
    m_settings.put("drives", "d", "/srv/cd");
    // A type number the map does not know falls back to fixed.
    m_settings.put("drives", "d.type", "9");
    // This stick gets no letter, because the configured section replaces the default map entirely.
    mount("/media/anna/STICK", "vfat", true);
    m_map.refresh(m_settings, m_volumes);
    expect_drives({{'A', "/srv/floppy", DriveType::removable},
                   {'C', "/srv/c", DriveType::fixed},
                   {'D', "/srv/cd", DriveType::fixed}});
    EXPECT_EQ(m_map.drive(u'a')->label, QStringLiteral("DISKETTE"));
    EXPECT_EQ(m_map.drive(u'A')->device, QStringLiteral("/srv/floppy.img"));
    EXPECT_FALSE(m_map.drive(u'X'));
}

TEST_F(DriveMapTest, DefaultMapIsHomeAsCRootAsZAndMediaFromD) {
    mount("/", "ext4");
    mount("/proc", "proc");
    mount("/media/anna/STICK", "vfat", true, "/dev/sdb1");
    mount("/home", "ext4");
    mount("/mnt/cd", "iso9660");
    mount("/media/anna/intern", "ext4");
    mount("/run/media/anna/share", "fuse.sshfs");
    mount("/mnt/ram", "tmpfs");
    mount("/srv/usb", "vfat", true);
    mount("/mnt", "cifs", false, "//server/share");
    mount("/srv/nfs", "nfs4", false, "server:/export");
    mount("/", "nfs", false, "server:/root");
    m_volumes.add_share("/run/user/1000/gvfs/sftp:host=server");
    m_map.refresh(m_settings, m_volumes);
    // No letters go to /proc, /home, the fixed ext4 disk under /media, the vfat mount under /srv,
    // or the second mount on "/". The rest take letters from D: in the order they were added, and
    // the share comes after the mounts. The file-system type decides the drive type: iso9660 gives
    // cdrom, tmpfs gives ramdisk, and cifs, nfs and fuse.sshfs give remote.
    expect_drives({{'C', "~", DriveType::fixed},
                   {'D', "/media/anna/STICK", DriveType::removable},
                   {'E', "/mnt/cd", DriveType::cdrom},
                   {'F', "/run/media/anna/share", DriveType::remote},
                   {'G', "/mnt/ram", DriveType::ramdisk},
                   {'H', "/mnt", DriveType::remote},
                   {'I', "/srv/nfs", DriveType::remote},
                   {'J', "/run/user/1000/gvfs/sftp:host=server", DriveType::remote},
                   {'Z', "/", DriveType::fixed}});
    // The label of C: is the user's name.
    EXPECT_EQ(m_map.drive(u'C')->label, test::TempHome::user_name());
    EXPECT_EQ(m_map.drive(u'D')->device, QStringLiteral("/dev/sdb1"));
    EXPECT_TRUE(m_map.ready(u'C', m_volumes));
    EXPECT_TRUE(m_map.ready(u'Z', m_volumes));
}

TEST_F(DriveMapTest, ANetworkMountThatHoldsTheHomeFolderIsNoDriveOfItsOwn) {
    const QString home_parent = QFileInfo(m_home.path()).path();
    // The home folder's parent sits on this network mount, but C: already covers the home folder,
    // so the mount gets no letter. A mount inside the home folder still gets its own letter.
    m_volumes.add_mount({home_parent, "nfs4", "server:/home", false});
    m_volumes.add_mount({m_home.path() + "/fern", "fuse.sshfs", "anna@server:", false});
    m_map.refresh(m_settings, m_volumes);
    expect_drives({{'C', "~", DriveType::fixed},
                   {'D', m_home.path() + "/fern", DriveType::remote},
                   {'Z', "/", DriveType::fixed}});
}

TEST_F(DriveMapTest, LettersStayPinnedToTheirMountPoints) {
    mount("/media/anna/ONE", "vfat", true);
    mount("/media/anna/TWO", "vfat", true);
    m_map.refresh(m_settings, m_volumes);
    ASSERT_EQ(m_map.drives().size(), 4);
    EXPECT_TRUE(m_map.ready(u'D', m_volumes));

    // After ONE is removed, its letter is not reused: D: stays on ONE's folder but is gone and not
    // ready, so THREE gets the next free letter, F:.
    m_volumes.remove_mount("/media/anna/ONE");
    mount("/media/anna/THREE", "vfat", true);
    EXPECT_TRUE(m_map.refresh(m_settings, m_volumes));
    expect_drives({{'C', "~", DriveType::fixed},
                   {'D', "/media/anna/ONE", DriveType::removable},
                   {'E', "/media/anna/TWO", DriveType::removable},
                   {'F', "/media/anna/THREE", DriveType::removable},
                   {'Z', "/", DriveType::fixed}});
    EXPECT_FALSE(m_map.ready(u'D', m_volumes));
    EXPECT_TRUE(m_map.gone(u'D'));
    EXPECT_TRUE(m_map.ready(u'E', m_volumes));

    // When the same folder is mounted again, the letter kept for it becomes ready again without
    // adding a new entry.
    mount("/media/anna/ONE", "vfat", true);
    m_map.refresh(m_settings, m_volumes);
    EXPECT_EQ(m_map.drives().size(), 5);
    EXPECT_TRUE(m_map.ready(u'D', m_volumes));
    // refresh reports whether the map changed, so a second refresh with the same mounts returns
    // false.
    EXPECT_FALSE(m_map.refresh(m_settings, m_volumes)) << "nothing changed";
}

// A card reader's letter follows the medium in it, whatever folder the desktop mounts it on.
TEST_F(DriveMapTest, ARemovableLetterBelongsToItsReader) {
    // Letters are keyed by the whole-disk reader, not by the folder.
    insert("/media/anna/EINS", "/dev/sdb");
    insert("/media/anna/CD", "/dev/sr0", "iso9660");
    m_map.refresh(m_settings, m_volumes);
    EXPECT_EQ(m_map.drive(u'D')->host_root, "/media/anna/EINS");
    EXPECT_EQ(m_map.drive(u'E')->host_root, "/media/anna/CD");

    m_volumes.remove_mount("/media/anna/EINS");
    m_volumes.remove_mount("/media/anna/CD");
    EXPECT_TRUE(m_map.refresh(m_settings, m_volumes));
    EXPECT_FALSE(m_map.ready(u'D', m_volumes));
    EXPECT_FALSE(m_map.ready(u'E', m_volumes));
    ASSERT_TRUE(m_map.drive(u'D')) << "a letter once given stays";

    insert("/media/anna/STICK", "/dev/sdc");
    // The /dev/sdb reader comes back under a new folder and gets D: back. The optical drive keeps
    // E: even though its file-system type changed from iso9660 to udf. The new reader gets F:.
    insert("/media/anna/ZWEI", "/dev/sdb");
    insert("/media/anna/DVD", "/dev/sr0", "udf");
    m_map.refresh(m_settings, m_volumes);
    expect_drives({{'C', "~", DriveType::fixed},
                   {'D', "/media/anna/ZWEI", DriveType::removable},
                   {'E', "/media/anna/DVD", DriveType::cdrom},
                   {'F', "/media/anna/STICK", DriveType::removable},
                   {'Z', "/", DriveType::fixed}});
    EXPECT_TRUE(m_map.ready(u'D', m_volumes));
    EXPECT_EQ(m_map.drive(u'D')->device, "/dev/sdb1");

    // Another reader's medium on the folder the letter names is not the letter's medium.
    m_volumes.remove_mount("/media/anna/ZWEI");
    // The folder still matches, but the device belongs to another reader, so D: is not ready.
    insert("/media/anna/ZWEI", "/dev/sdd");
    EXPECT_FALSE(m_map.ready(u'D', m_volumes));
}

TEST_F(DriveMapTest, TwoMediaOfOneReaderAtOnceKeepTheReadersLetterOnItsFolder) {
    // The first medium of a reader takes the reader's letter. A second medium of the same reader,
    // mounted while the first still is, gets a letter of its own tied to its folder.
    insert("/media/anna/TEIL2", "/dev/sdb");
    m_map.refresh(m_settings, m_volumes);
    insert("/media/anna/TEIL1", "/dev/sdb");
    m_map.refresh(m_settings, m_volumes);
    EXPECT_EQ(m_map.drive(u'D')->host_root, "/media/anna/TEIL2");
    EXPECT_EQ(m_map.drive(u'E')->host_root, "/media/anna/TEIL1");
    EXPECT_TRUE(m_map.ready(u'D', m_volumes));
    EXPECT_TRUE(m_map.ready(u'E', m_volumes));
}

TEST_F(DriveMapTest, AMountOverAnotherHidesIt) {
    mount("/mnt/ram", "tmpfs");
    m_map.refresh(m_settings, m_volumes);
    // A second mount on the same point hides the tmpfs under it, so D: is gone. The ext4 mount on
    // top is the kind the default map leaves out, so the count stays at C:, D: and Z:.
    mount("/mnt/ram", "ext4");
    m_map.refresh(m_settings, m_volumes);
    EXPECT_TRUE(m_map.gone(u'D'));
    EXPECT_EQ(m_map.drives().size(), 3);
}

TEST_F(DriveMapTest, AMapStartedFromAnotherTakesOverItsLetters) {
    insert("/media/anna/EINS", "/dev/sdb");
    insert("/media/anna/ZWEI", "/dev/sdc");
    mount("/mnt/ram", "tmpfs");
    m_map.refresh(m_settings, m_volumes);
    m_volumes.remove_mount("/media/anna/EINS");
    m_map.refresh(m_settings, m_volumes);

    // The new map takes the old map's letters before its first refresh, so its letters match the
    // old map's and not the order it meets mounts in.
    DriveMap started;
    started.take_given_letters(m_map.given_letters());
    // This string carries entries for C: and Z:, a second letter for a folder that already has
    // one, and entries with no or unreadable targets. The checks below show that none of them
    // moves E: or F:.
    started.take_given_letters("Q=folder:/mnt/ram;Z=folder:/x;C=folder:/y;R=nonsense;S");
    started.refresh(m_settings, m_volumes);
    EXPECT_EQ(started.drive(u'E')->host_root, "/media/anna/ZWEI");
    EXPECT_EQ(started.drive(u'F')->host_root, "/mnt/ram");
    // D: was given to the /dev/sdb reader, whose medium was removed before the old map was handed
    // over. The new map never saw it, so it has no drive for D:, yet D: is still held.
    EXPECT_FALSE(started.drive(u'D')) << "a medium it never saw";

    insert("/media/anna/DREI", "/dev/sdd");
    started.refresh(m_settings, m_volumes);
    // Because D: is held for the absent reader, the new reader skips it and gets the next free
    // letter.
    EXPECT_EQ(started.drive(u'G')->host_root, "/media/anna/DREI") << "D: is taken";
}

TEST_F(DriveMapTest, AConfiguredStickIsReadyOnlyWhileMountedAtItsFolder) {
    const QTemporaryDir folder;
    m_settings.put("drives", "c", "/");
    m_settings.put("drives", "a", folder.path());
    m_settings.put("drives", "a.type", "2");
    m_settings.put("drives", "a.device", "/dev/sdz9");
    m_map.refresh(m_settings, m_volumes);
    // For a configured drive with a device, the folder existing is not enough. ready also needs
    // that device mounted on that folder.
    EXPECT_FALSE(m_map.ready(u'A', m_volumes)) << "the folder alone is not the stick";
    m_volumes.add_mount({folder.path(), "vfat", "/dev/sdz9", true});
    EXPECT_TRUE(m_map.ready(u'A', m_volumes));
}

TEST_F(DriveMapTest, UnmappedLetterIsNotReady) {
    m_map.refresh(m_settings, m_volumes);
    expect_drives({{'C', "~", DriveType::fixed}, {'Z', "/", DriveType::fixed}});
    // Letters are looked up regardless of case, and a letter with no drive is never ready.
    EXPECT_TRUE(m_map.ready(u'c', m_volumes));
    EXPECT_FALSE(m_map.ready(u'Q', m_volumes));
}

} // namespace
} // namespace zr
