#include "common/drive_signals.h"
#include "common/linux_dos_fs.h"

#include "tests/support/fake_volume_source.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace zr {
namespace {

// The default map of the layer: C: is the home folder, Z: the root, and media come and go.
// Network shares of the desktop stand in for media here: they need no mount.
class DosFsMediaTest : public testing::Test {
protected:
    // The process directory is saved here because start_in changes it, and the destructor puts it
    // back.
    DosFsMediaTest() {
        char buffer[PATH_MAX];
        if (getcwd(buffer, sizeof buffer))
            m_saved_directory = buffer;
        // Share 1 gets a sub folder so a test can make a folder on the medium current.
        QDir().mkpath(share(1) + QStringLiteral("/sub"));
        QDir().mkpath(share(2));
    }
    ~DosFsMediaTest() override {
        // The layer is destroyed first, before the process directory and PWD are restored.
        m_fs.reset();
        if (!m_saved_directory.isEmpty() && chdir(m_saved_directory.constData()) == 0)
            setenv("PWD", m_saved_directory.constData(), 1);
    }

    // Any layer built earlier is replaced. The chdir must come first, because the current drive
    // and directory of the new layer come from the process directory.
    LinuxDosFs& start_in(const QString& host_folder) {
        EXPECT_EQ(chdir(QFile::encodeName(host_folder).constData()), 0);
        m_fs = std::make_unique<LinuxDosFs>(m_settings, m_volumes);
        return *m_fs;
    }
    QString share(int n) const { return m_shares.path() + QStringLiteral("/share%1").arg(n); }

    test::TempHome m_home;
    QTemporaryDir m_shares;
    test::MemorySettingsStore m_settings;
    test::FakeVolumeSource m_volumes;
    std::unique_ptr<LinuxDosFs> m_fs;
    QByteArray m_saved_directory;
};

TEST_F(DosFsMediaTest, HomeIsCAndTheRootIsZ) {
    QDir().mkpath(m_home.path() + QStringLiteral("/Dokumente"));
    LinuxDosFs& fs = start_in(m_home.path() + QStringLiteral("/Dokumente"));
    EXPECT_EQ(fs.current_directory(), QStringLiteral("C:\\Dokumente"));
    EXPECT_EQ(fs.host_path(QStringLiteral("C:\\a.txt")).value_or({}), m_home.path() + "/a.txt");
    EXPECT_EQ(fs.host_path(QStringLiteral("Z:\\usr\\bin\\gimp")).value_or({}), "/usr/bin/gimp");
    // Host paths outside the home folder map under Z:, mirroring the root.
    EXPECT_EQ(fs.dos_path(QStringLiteral("/usr/bin")), QStringLiteral("Z:\\usr\\bin"));
    EXPECT_EQ(fs.drive_type(u'C'), DriveType::fixed);
    EXPECT_EQ(fs.drive_type(u'Z'), DriveType::fixed);
    EXPECT_EQ(fs.drive(u'C')->label, test::TempHome::user_name());

    // Starting in /usr, which is outside the home folder, makes Z: the current drive.
    LinuxDosFs& elsewhere = start_in(QStringLiteral("/usr"));
    EXPECT_EQ(elsewhere.current_directory(), QStringLiteral("Z:\\usr"));
}

TEST_F(DosFsMediaTest, ADriveWhoseMediumWentIsNotReadyAndNamesNoHostPath) {
    m_volumes.add_share(share(1));
    LinuxDosFs& fs = start_in(m_home.path());
    ASSERT_EQ(fs.dos_path(share(1)), QStringLiteral("D:\\"));
    ASSERT_TRUE(fs.change_drive(u'D'));
    ASSERT_TRUE(fs.change_directory(QStringLiteral("D:\\sub")));
    QSignalSpy changes(&fs.drive_signals(), &DriveSignals::drives_changed);

    m_volumes.remove_share(share(1));
    fs.refresh_drives();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(fs.drive_ready(u'D'));
    ASSERT_TRUE(fs.drive(u'D')) << "a letter once given stays";
    EXPECT_EQ(fs.current_drive(), u'C');
    EXPECT_EQ(fs.current_directory(), QStringLiteral("C:\\"));
    EXPECT_EQ(QDir::currentPath(), m_home.path());
    for (const char* path : {"D:\\", "D:\\sub\\x.txt"})
        EXPECT_EQ(fs.host_path(QString::fromUtf8(path)).error(), ErrorCode::disk_not_ready) << path;
    EXPECT_EQ(fs.change_directory(QStringLiteral("D:\\sub")).error(), ErrorCode::disk_not_ready);
    EXPECT_NE(fs.dos_path(share(1)), QStringLiteral("D:\\"));
    fs.refresh_drives();
    EXPECT_EQ(changes.count(), 1) << "nothing changed";

    m_volumes.add_share(share(1));
    fs.refresh_drives();
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(fs.drive_ready(u'D'));
    EXPECT_EQ(fs.current_directory(u'D'), QStringLiteral("D:\\")) << "back at its root";
}

// The pane that showed the drive changes into it first; it lists C:\ instead.
TEST_F(DosFsMediaTest, ChangingToADriveWhoseMediumWentMakesCRootCurrent) {
    m_volumes.add_share(share(1));
    LinuxDosFs& fs = start_in(m_home.path());
    QDir().mkpath(m_home.path() + QStringLiteral("/Texte"));
    ASSERT_TRUE(fs.change_directory(QStringLiteral("C:\\Texte")));
    m_volumes.remove_share(share(1));
    fs.refresh_drives();
    ASSERT_EQ(fs.current_directory(), QStringLiteral("C:\\Texte"));

    EXPECT_EQ(fs.change_drive(u'D').error(), ErrorCode::disk_not_ready);
    EXPECT_EQ(fs.current_directory(), QStringLiteral("C:\\"));
    // Q: was never assigned, so it is a bad drive rather than a drive that is not ready.
    EXPECT_EQ(fs.change_drive(u'Q').error(), ErrorCode::bad_drive);
}

// After share 1 goes, share 2 keeps E:. A layer built later from the same settings store also
// gives share 2 the letter E: and has no D:, so letters carry over through the settings rather
// than being handed out again from D:.
TEST_F(DosFsMediaTest, AProgramStartedFromTheLayerNamesMediaByTheSameLetters) {
    m_volumes.add_share(share(1));
    m_volumes.add_share(share(2));
    LinuxDosFs& fs = start_in(m_home.path());
    m_volumes.remove_share(share(1));
    fs.refresh_drives();
    ASSERT_EQ(fs.dos_path(share(2)), QStringLiteral("E:\\"));

    // A program started now sees only the second share, and gives it the same letter.
    const LinuxDosFs started(m_settings, m_volumes);
    EXPECT_EQ(started.dos_path(share(2)), QStringLiteral("E:\\"));
    EXPECT_FALSE(started.drive(u'D'));
}

} // namespace
} // namespace zr
