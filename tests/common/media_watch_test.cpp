/*
 * Runs the drive mapping over the host's mount table, with a mount watch feeding it changes. It
 * checks that media in a loop-backed reader and desktop shares come and go as drives. start()
 * builds the volume source, then the DOS file system over it, then the watch, and connects the
 * file system to the watch. wait_until() then lets events run until a condition holds. Tests skip
 * when the reader cannot insert a medium.
 */
#include "common/drive_list.h"
#include "common/drive_signals.h"
#include "common/linux_dos_fs.h"
#include "common/linux_volume_source.h"
#include "common/mount_watch.h"

#include "tests/support/loop_reader.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/temp_home.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zr {
namespace {

// The default map over the host's real mount table, following it through a mount watch, as
// zrmain runs. Media count as removable by the loop reader's own sysfs folder.
class MediaWatchTest : public testing::Test {
protected:
    void start(const QString& sysfs_root) {
        // The file system is given a reference to the volume source, so both stay owned here;
        // reverse member order destroys the watch first and the volume source last.
        m_volumes = std::make_unique<LinuxVolumeSource>(sysfs_root, gvfs_folder());
        m_fs = std::make_unique<LinuxDosFs>(m_settings, *m_volumes);
        m_watch = std::make_unique<MountWatch>(gvfs_folder());
        m_fs->follow(*m_watch);
    }
    QString gvfs_folder() const { return m_runtime.path() + QStringLiteral("/gvfs"); }

    // Lets the watch's events run until the condition holds; false after five seconds.
    bool wait_until(const std::function<bool()>& condition) {
        // Each wait returns on a drive change or at the deadline, and the condition is checked
        // again either way.
        QSignalSpy changes(&m_fs->drive_signals(), &DriveSignals::drives_changed);
        const QDeadlineTimer deadline(5000);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            changes.wait(int(deadline.remainingTime()));
        }
        return true;
    }
    QChar letter_of(const QString& folder) const {
        for (const DriveInfo& info : m_fs->drives())
            if (info.host_root == folder)
                return info.letter;
        // A null QChar means no drive has that host root.
        return {};
    }
    bool has_no_host_path(QChar letter) const {
        // A drive whose medium is gone answers host_path with disk_not_ready.
        return m_fs->host_path(QString(letter) + QStringLiteral(":\\")).error() ==
               ErrorCode::disk_not_ready;
    }
    bool listed(QChar letter) const {
        for (const DriveListEntry& entry : drive_list_entries(*m_fs))
            if (entry.letter == letter)
                return true;
        return false;
    }

    test::TempHome m_home;
    QTemporaryDir m_runtime;
    test::LoopReader m_reader;
    test::MemorySettingsStore m_settings;
    std::unique_ptr<LinuxVolumeSource> m_volumes;
    std::unique_ptr<LinuxDosFs> m_fs;
    std::unique_ptr<MountWatch> m_watch;
};

TEST_F(MediaWatchTest, AMediumKeepsItsReadersLetterFromFolderToFolder) {
    start(m_reader.sysfs_root());
    ASSERT_TRUE(m_watch->watching_mounts());
    const QString first = m_reader.insert(QStringLiteral("EINS"));
    if (first.isEmpty())
        GTEST_SKIP() << m_reader.skip_reason().toStdString();

    QChar letter;
    ASSERT_TRUE(wait_until([&] {
        letter = letter_of(first);
        return !letter.isNull();
    })) << "the medium mounted after the start never became a drive";
    // Added drives are expected from D onward.
    EXPECT_GE(letter, u'D');
    EXPECT_EQ(m_fs->drive_type(letter), DriveType::removable);
    EXPECT_EQ(m_fs->drive(letter)->device, m_reader.device());
    EXPECT_TRUE(m_fs->drive_ready(letter));
    EXPECT_TRUE(listed(letter));
    ASSERT_TRUE(m_fs->change_drive(letter));
    ASSERT_TRUE(m_fs->write_file(QString(letter) + QStringLiteral(":\\eins.txt"), "1"));
    EXPECT_TRUE(QFile::exists(first + QStringLiteral("/eins.txt")));

    // Pulled while current: the process's working directory is on it, so only lazily.
    ASSERT_TRUE(m_reader.pull(true));
    ASSERT_TRUE(wait_until([&] { return has_no_host_path(letter); }))
        << "the drive never learnt that its medium went";
    EXPECT_FALSE(m_fs->drive_ready(letter));
    EXPECT_TRUE(listed(letter)) << "a letter once given stays";
    // Losing the current drive makes C: current again at its root, and the working directory
    // returns to the home folder.
    EXPECT_EQ(m_fs->current_drive(), u'C');
    EXPECT_EQ(m_fs->current_directory(), QStringLiteral("C:\\"));
    EXPECT_EQ(QDir::currentPath(), m_home.path());

    // A second medium in the same reader must take over the reader's letter with its new folder.
    const QString second = m_reader.insert(QStringLiteral("ZWEI"));
    ASSERT_FALSE(second.isEmpty()) << m_reader.skip_reason().toStdString();
    ASSERT_TRUE(wait_until([&] { return m_fs->drive_ready(letter); }))
        << "the second medium in the reader did not get the reader's letter";
    EXPECT_EQ(m_fs->drive(letter)->host_root, second);
    EXPECT_EQ(letter_of(second), letter);
    ASSERT_TRUE(m_fs->write_file(QString(letter) + QStringLiteral(":\\zwei.txt"), "2"));
    EXPECT_TRUE(QFile::exists(second + QStringLiteral("/zwei.txt")));
}

// The host's own sysfs: a disk image on a loop device is a medium, as a stick is.
TEST_F(MediaWatchTest, AnImageMountedOnALoopDeviceIsARemovableDrive) {
    start(QStringLiteral("/sys"));
    const QString folder = m_reader.insert(QStringLiteral("STICK"));
    if (folder.isEmpty())
        GTEST_SKIP() << m_reader.skip_reason().toStdString();
    QChar letter;
    ASSERT_TRUE(wait_until([&] {
        letter = letter_of(folder);
        return !letter.isNull();
    }));
    EXPECT_EQ(m_fs->drive_type(letter), DriveType::removable);
    EXPECT_TRUE(m_fs->drive_ready(letter));
}

TEST_F(MediaWatchTest, TheDesktopsSharesComeAndGoAsNetworkDrives) {
    start(QStringLiteral("/sys")); // before the share folder exists, as before the first share
    const QString share = gvfs_folder() + QStringLiteral("/sftp:host=server,user=anna");
    ASSERT_TRUE(QDir().mkpath(share));

    QChar letter;
    ASSERT_TRUE(wait_until([&] {
        letter = letter_of(share);
        return !letter.isNull();
    })) << "the share never became a drive";
    // A share under the gvfs folder is a remote drive.
    EXPECT_EQ(m_fs->drive_type(letter), DriveType::remote);
    EXPECT_TRUE(m_fs->drive_ready(letter));

    const QString other = gvfs_folder() + QStringLiteral("/smb-share:server=nas,share=daten");
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(wait_until([&] { return !letter_of(other).isNull(); }));
    // Removing one share's folder makes its letter lose its host path, while the other share stays
    // ready.
    ASSERT_TRUE(QDir(share).removeRecursively());
    ASSERT_TRUE(wait_until([&] { return has_no_host_path(letter); }));
    EXPECT_FALSE(m_fs->drive_ready(letter));
    EXPECT_TRUE(m_fs->drive_ready(letter_of(other)));
}

} // namespace
} // namespace zr
