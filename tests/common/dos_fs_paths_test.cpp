/*
 * Tests for LinuxDosFs path handling: DOS paths to full and host paths, host paths back to DOS by
 * the longest drive folder, case-insensitive matching for reading, per-drive current directories
 * mirrored into the process directory and PWD, and the choice of starting drive. The fixture has
 * drives C: and D:, and an E: set in the settings to a folder inside C:. C: is current at C:\work
 * and D: keeps D:\dd.
 */
#include "common/linux_dos_fs.h"

#include "tests/support/temp_drives.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace zr {
namespace {

// Returns the process working directory, or an empty string if getcwd fails.
QString process_directory() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? QString::fromUtf8(buffer) : QString();
}

// C: and D: of their own, and E: inside C:'s folder for the longest match.
class DosPathsTest : public testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\work");
        m_drives.make_folder("C:\\nested");
        m_drives.make_folder("D:\\dd");
        // E: is set only through the settings under "drives", with its host folder inside C:'s
        // folder.
        m_drives.settings().put("drives", "e", m_drives.root(u'C') + "/nested");
        ASSERT_TRUE(m_drives.fs().change_drive(u'C'));
        ASSERT_TRUE(m_drives.fs().change_directory("C:\\work"));
        // Changing to a folder on D: sets D:'s own directory but leaves C: as the current drive.
        ASSERT_TRUE(m_drives.fs().change_directory("D:\\dd"));
    }

    test::TempDrives m_drives{"CD"};
};

TEST_F(DosPathsTest, MapsDosPathsToHostPaths) {
    const QString c = m_drives.root(u'C');
    const QString d = m_drives.root(u'D');
    struct Case {
        const char* dos;
        QString full;
        QString host;
    };
    // Relative names resolve against C:\work, "D:a" against D:\dd, and "C:" alone means C:'s
    // current directory. ".." above the root stays at the root, so "\x\..\..\y" gives C:\y.
    // Forward slashes separate like backslashes, doubled and trailing separators vanish, and "*",
    // "..x" and ".y" stay as written.
    const Case cases[] = {
        {"a\\b", "C:\\work\\a\\b", c + "/work/a/b"},
        {"..\\x", "C:\\x", c + "/x"},
        {"C:\\..\\x", "C:\\x", c + "/x"},
        {"\\x\\..\\..\\y", "C:\\y", c + "/y"},
        {".", "C:\\work", c + "/work"},
        {"C:", "C:\\work", c + "/work"},
        {"D:a", "D:\\dd\\a", d + "/dd/a"},
        {"d:\\A\\.\\b", "D:\\A\\b", d + "/A/b"},
        {"D:\\", "D:\\", d},
        {"C:/a/b", "C:\\a\\b", c + "/a/b"},
        {"E:\\f", "E:\\f", c + "/nested/f"},
        {"C:\\*", "C:\\*", c + "/*"},
        {"c:\\a\\b\\", "C:\\a\\b", c + "/a/b"},
        {"C:\\a\\\\b", "C:\\a\\b", c + "/a/b"},
        {"C:\\a\\..", "C:\\", c},
        {"C:\\.\\a", "C:\\a", c + "/a"},
        {"C:\\..x\\.y", "C:\\..x\\.y", c + "/..x/.y"},
        {"C:\\a\\b/..", "C:\\a", c + "/a"},
    };
    for (const Case& cs : cases) {
        EXPECT_EQ(m_drives.fs().full_path(cs.dos).value_or("?"), cs.full) << cs.dos;
        EXPECT_EQ(m_drives.fs().host_path(cs.dos).value_or("?"), cs.host) << cs.dos;
    }
}

TEST_F(DosPathsTest, RefusesUnmappedDrivesAndBadNames) {
    EXPECT_EQ(m_drives.fs().full_path("Q:\\x").error(), ErrorCode::bad_drive);
    EXPECT_EQ(m_drives.fs().host_path("q:x").error(), ErrorCode::bad_drive);
    // An embedded NUL makes the name bad rather than missing.
    EXPECT_EQ(m_drives.fs().host_path(QString("C:\\a") + QChar(u'\0') + "b").error(),
              ErrorCode::bad_file_name);
}

TEST_F(DosPathsTest, MapsHostPathsBackByTheLongestDriveFolder) {
    const QString c = m_drives.root(u'C');
    struct Case {
        QString host;
        std::optional<QString> dos;
    };
    // The longest drive folder wins, so c/nested maps to E:\. Matching stops at whole folder
    // names, so c/nestedx stays on C:. A host path outside every drive, a host name holding a
    // backslash or a relative path gives no DOS path.
    const Case cases[] = {
        {c, "C:\\"},
        {c + "/", "C:\\"},
        {c + "/a/b", "C:\\a\\b"},
        {c + "/a/../b", "C:\\b"},
        {c + "/nested", "E:\\"},
        {c + "/nested/x", "E:\\x"},
        {c + "/nestedx", "C:\\nestedx"},
        {m_drives.base() + "/elsewhere", std::nullopt},
        {c + "/a\\b", std::nullopt},
        {"relative/a", std::nullopt},
    };
    for (const Case& cs : cases)
        EXPECT_EQ(m_drives.fs().dos_path(cs.host), cs.dos) << cs.host.toStdString();
}

TEST_F(DosPathsTest, ReadingAcceptsOneMatchDifferingInCase) {
    m_drives.make_folder("C:\\Docs");
    m_drives.make_file("C:\\Docs\\ReadMe.TXT", "hallo");
    m_drives.make_file("C:\\Docs\\x.txt");
    m_drives.make_file("C:\\Docs\\X.TXT");
    const QString c = m_drives.root(u'C');
    EXPECT_EQ(*m_drives.fs().host_path_for_reading("C:\\DOCS\\readme.txt"), c + "/Docs/ReadMe.TXT");
    EXPECT_EQ(*m_drives.fs().host_path_for_reading("C:\\Docs\\x.txt"), c + "/Docs/x.txt");
    EXPECT_EQ(*m_drives.fs().host_path_for_reading("C:\\docs\\X.Txt"), c + "/Docs/X.Txt");
    EXPECT_EQ(*m_drives.fs().host_path("C:\\DOCS\\readme.txt"), c + "/DOCS/readme.txt");
    EXPECT_EQ(m_drives.fs().read_file("c:\\docs\\README.txt").value_or("?"), QByteArray("hallo"));
    EXPECT_EQ(m_drives.fs().read_file("C:\\Docs\\X.tXt").error(), ErrorCode::file_not_found);
}

// "D:sub" resolves against D:'s directory \dd. The current drive and the process directory stay on
// C:\work.
TEST_F(DosPathsTest, ChangingIntoAnotherDrivesFolderKeepsTheCurrentDrive) {
    m_drives.make_folder("D:\\dd\\sub");
    ASSERT_TRUE(m_drives.fs().change_directory("D:sub"));
    EXPECT_EQ(m_drives.fs().current_drive(), QChar(u'C'));
    EXPECT_EQ(m_drives.fs().current_directory(), QStringLiteral("C:\\work"));
    EXPECT_EQ(m_drives.fs().current_directory(u'd'), QStringLiteral("D:\\dd\\sub"));
    EXPECT_EQ(process_directory(), m_drives.root(u'C') + "/work");
}

// Changing the drive moves the process directory and PWD to that drive's saved directory, and
// relative names then resolve there. E: was never visited, so its directory is its root.
TEST_F(DosPathsTest, ChangingTheDriveKeepsEachDrivesDirectory) {
    ASSERT_TRUE(m_drives.fs().change_drive(u'd'));
    EXPECT_EQ(m_drives.fs().current_directory(), QStringLiteral("D:\\dd"));
    EXPECT_EQ(process_directory(), m_drives.root(u'D') + "/dd");
    EXPECT_EQ(QString::fromUtf8(getenv("PWD")), m_drives.root(u'D') + "/dd");
    EXPECT_EQ(m_drives.fs().current_directory(u'C'), QStringLiteral("C:\\work"));
    EXPECT_EQ(m_drives.fs().full_path("x").value_or("?"), QStringLiteral("D:\\dd\\x"));
    ASSERT_TRUE(m_drives.fs().change_drive(u'C'));
    EXPECT_EQ(m_drives.fs().current_directory(), QStringLiteral("C:\\work"));
    EXPECT_EQ(m_drives.fs().current_directory(u'E'), QStringLiteral("E:\\"));
}

TEST_F(DosPathsTest, FailedChangeChangesNothing) {
    m_drives.make_file("C:\\work\\file.txt");
    struct Case {
        const char* path;
        ErrorCode error;
    };
    // Naming a file, or a folder under a missing one, gives path_not_found. None of the failures
    // touches any drive's directory or the process directory.
    const Case cases[] = {
        {"C:\\missing", ErrorCode::path_not_found},
        {"file.txt", ErrorCode::path_not_found},
        {"D:\\dd\\missing\\deeper", ErrorCode::path_not_found},
        {"Q:\\", ErrorCode::bad_drive},
    };
    for (const Case& cs : cases)
        EXPECT_EQ(m_drives.fs().change_directory(cs.path).error(), cs.error) << cs.path;
    EXPECT_EQ(m_drives.fs().change_drive(u'Q').error(), ErrorCode::bad_drive);
    EXPECT_EQ(m_drives.fs().current_drive(), QChar(u'C'));
    EXPECT_EQ(m_drives.fs().current_directory(), QStringLiteral("C:\\work"));
    EXPECT_EQ(m_drives.fs().current_directory(u'D'), QStringLiteral("D:\\dd"));
    EXPECT_EQ(process_directory(), m_drives.root(u'C') + "/work");
}

// "\" names the root of the current drive, and the process and PWD follow it.
TEST_F(DosPathsTest, ChangeIntoTheCurrentDriveMirrorsTheProcess) {
    ASSERT_TRUE(m_drives.fs().change_directory("\\"));
    EXPECT_EQ(m_drives.fs().current_directory(), QStringLiteral("C:\\"));
    EXPECT_EQ(process_directory(), m_drives.root(u'C'));
    EXPECT_EQ(QString::fromUtf8(getenv("PWD")), m_drives.root(u'C'));
}

// A rebuilt layer takes its drive and directory from the process directory. C: has not been
// visited, so it starts at its root.
TEST_F(DosPathsTest, StartsInTheDriveOfTheWorkingDirectory) {
    ASSERT_EQ(chdir((m_drives.root(u'D') + "/dd").toUtf8().constData()), 0);
    LinuxDosFs& fs = m_drives.rebuild_fs();
    EXPECT_EQ(fs.current_drive(), QChar(u'D'));
    EXPECT_EQ(fs.current_directory(), QStringLiteral("D:\\dd"));
    EXPECT_EQ(fs.current_directory(u'C'), QStringLiteral("C:\\"));
}

TEST_F(DosPathsTest, StartsInCWhenTheWorkingDirectoryIsOutsideEveryDrive) {
    ASSERT_EQ(chdir(m_drives.base().toUtf8().constData()), 0);
    LinuxDosFs& fs = m_drives.rebuild_fs();
    EXPECT_EQ(fs.current_drive(), QChar(u'C'));
    EXPECT_EQ(fs.current_directory(), QStringLiteral("C:\\"));
    EXPECT_EQ(process_directory(), m_drives.root(u'C'));
}

// With only D: and F:, and the process outside both, D: becomes current at its root.
TEST(DosPathsStartTest, StartsInTheFirstDriveWithoutC) {
    test::TempDrives drives("DF");
    ASSERT_EQ(chdir(drives.base().toUtf8().constData()), 0);
    EXPECT_EQ(drives.fs().current_drive(), QChar(u'D'));
    EXPECT_EQ(drives.fs().current_directory(), QStringLiteral("D:\\"));
}

} // namespace
} // namespace zr
