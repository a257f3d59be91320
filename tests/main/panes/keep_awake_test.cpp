#include "main/panes/keep_awake.h"
#include "main/startup/program_state.h"

#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"

#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

namespace zr {

namespace {

class KeepAwakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        m_state.program_dir = "C:\\Zonderel\\";
        // All flags start at "0", so each test only has to set flag 10.
        m_state.profile_flags.fill("0");
    }

    test::TempDrives m_drives{"C"};
    ProgramState m_state;
};

const QString keep_awake_file = "C:\\Zonderel\\~nohdoff.tmp";

} // namespace

TEST_F(KeepAwakeTest, FlagTenWritesOneEmptyLine) {
    m_state.profile_flag(10) = "1";
    EXPECT_TRUE(keep_awake_tick(m_state, m_drives.fs()));
    EXPECT_EQ(m_drives.content(keep_awake_file), QByteArray("\r\n"));
}

TEST_F(KeepAwakeTest, AnOldFileIsTruncated) {
    m_drives.make_file(keep_awake_file, "alter Inhalt\r\nmehr\r\n");
    m_state.profile_flag(10) = "1";
    EXPECT_TRUE(keep_awake_tick(m_state, m_drives.fs()));
    EXPECT_EQ(m_drives.content(keep_awake_file), QByteArray("\r\n"));
}

TEST_F(KeepAwakeTest, NoFileUnlessFlagTenIsOne) {
    // A leading space or an empty value does not count as set, and the tick still reports success.
    for (const char* flag : {"0", "", "2", " 1"}) {
        m_state.profile_flag(10) = flag;
        EXPECT_TRUE(keep_awake_tick(m_state, m_drives.fs()));
        EXPECT_FALSE(m_drives.host_exists(keep_awake_file)) << "flag " << flag;
    }
}

TEST_F(KeepAwakeTest, ReadOnlyFileIsLeftAsItIs) {
    m_drives.make_file({.path = keep_awake_file, .content = "x", .attributes = attr::read_only});
    m_state.profile_flag(10) = "1";
    EXPECT_FALSE(keep_awake_tick(m_state, m_drives.fs()));
    EXPECT_EQ(m_drives.content(keep_awake_file), QByteArray("x"));
}

TEST_F(KeepAwakeTest, UnwritableProgramDirectoryFailsQuietly) {
    m_state.profile_flag(10) = "1";
    // Q is not among the temporary drives, which only hold C.
    for (const char* folder : {"C:\\Fehlt\\", "Q:\\"}) {
        m_state.program_dir = folder;
        EXPECT_FALSE(keep_awake_tick(m_state, m_drives.fs())) << folder;
    }
    // The tick does not create the missing program folder.
    EXPECT_FALSE(m_drives.host_exists("C:\\Fehlt"));
}

TEST_F(KeepAwakeTest, ReadOnlyFolderFailsQuietly) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    const QString folder = m_drives.host("C:\\Zonderel");
    const auto permissions = QFile::permissions(folder);
    // The owner may read and enter the folder but not write into it.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    m_state.profile_flag(10) = "1";
    EXPECT_FALSE(keep_awake_tick(m_state, m_drives.fs()));
    EXPECT_FALSE(m_drives.host_exists(keep_awake_file));
    QFile::setPermissions(folder, permissions);
}

} // namespace zr
