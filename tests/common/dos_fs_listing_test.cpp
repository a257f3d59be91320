/*
 * Tests for LinuxDosFs::enumerate and the listings built on it. The fixture fills C:\list with
 * plain files, a dot-file, two folders and two host-only names. The tests then check how the
 * attribute mask and wildcards pick entries, how patterns are resolved against the current
 * directory, and the size, time and kind each entry reports. They also cover total_length, the
 * volume label, the system bit kept in user extended attributes, and the case-insensitive sorted
 * lists.
 */
#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"

#include "tests/support/temp_drives.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zr {
namespace {

// A failed listing comes back as a single "error N" entry, so a mismatch shows the error code.
// QString's default sort is by code unit, so the order is "B.TXT", "README", "a.txt".
QStringList sorted_names(const Result<QList<DirEntry>>& entries) {
    QStringList names;
    if (!entries)
        return {QStringLiteral("error %1").arg(code_number(entries.error()))};
    for (const DirEntry& entry : *entries)
        names << entry.name;
    std::sort(names.begin(), names.end());
    return names;
}

class DosListingTest : public testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\list");
        m_drives.make_file("C:\\list\\README");
        m_drives.make_file("C:\\list\\a.txt");
        m_drives.make_file("C:\\list\\B.TXT");
        m_drives.make_file("C:\\list\\.hidden");
        m_drives.make_folder("C:\\list\\Sub");
        m_drives.make_folder("C:\\list\\.hdir");
        // Two names made directly on the host that no expected listing contains, not even "*" with
        // every attribute bit.
        m_drives.make_host_file("C:\\list", "back\\slash.txt");
        m_drives.make_host_file("C:\\list", "\xff\xfe.txt");
    }

    test::TempDrives m_drives;
};

TEST_F(DosListingTest, MaskAndWildcardChooseTheEntries) {
    // Every attribute bit that can widen a listing.
    const std::uint32_t all = attr::hidden | attr::system | attr::directory;
    struct Case {
        const char* pattern;
        std::uint32_t mask;
        QStringList names;
    };
    // Each row is a pattern, an attribute mask and the names it should yield. Dot-names count as
    // hidden and folders need the directory bit. Read-only and archive add nothing. "*." matches
    // only names without an extension (README, Sub). "s*" with the normal mask finds nothing,
    // because Sub is a folder. A trailing backslash lists the folder as "*.*" does, and drive,
    // folder and pattern match in any case.
    const Case cases[] = {
        {"C:\\list\\*.*", attr::normal, {"B.TXT", "README", "a.txt"}},
        {"C:\\list\\", attr::normal, {"B.TXT", "README", "a.txt"}},
        {"C:\\list\\*.*", attr::read_only | attr::archive, {"B.TXT", "README", "a.txt"}},
        {"C:\\list\\*.*", attr::hidden, {".hidden", "B.TXT", "README", "a.txt"}},
        {"C:\\list\\*.*", attr::directory, {"B.TXT", "README", "Sub", "a.txt"}},
        {"C:\\list\\*", all, {".hdir", ".hidden", "B.TXT", "README", "Sub", "a.txt"}},
        {"C:\\list\\*.txt", attr::normal, {"B.TXT", "a.txt"}},
        {"c:\\LIST\\?.TXT", attr::normal, {"B.TXT", "a.txt"}},
        {"C:\\list\\*.", attr::directory, {"README", "Sub"}},
        {"C:\\list\\readme", attr::normal, {"README"}},
        {"C:\\list\\s*", attr::normal, {}},
        {"C:\\list\\sub", attr::directory, {"Sub"}},
        {"C:\\list\\*slash*", all, {}},
    };
    // The pattern and mask are streamed into the message so a failing row can be found.
    for (const Case& c : cases)
        EXPECT_EQ(sorted_names(m_drives.fs().enumerate(c.pattern, c.mask)), c.names)
            << c.pattern << " mask " << c.mask;
}

// ".." resolves against the current C:\list\Sub. The empty Sub listing yields neither "." nor
// "..".
TEST_F(DosListingTest, ListsRelativeToTheCurrentDirectory) {
    ASSERT_TRUE(m_drives.fs().change_directory("C:\\list\\Sub"));
    EXPECT_EQ(sorted_names(m_drives.fs().enumerate("..\\*.txt", 0)),
              (QStringList{"B.TXT", "a.txt"}));
    EXPECT_EQ(sorted_names(m_drives.fs().enumerate("*.*", 0)), QStringList{});
}

// A FIFO is reported as special with size 0. A symbolic link is flagged as a link but reports the
// size of its target, 1234.
TEST_F(DosListingTest, ReportsKindSizeAndTime) {
    const QDateTime when(QDate(2003, 4, 5), QTime(6, 7, 8));
    m_drives.make_file({.path = "C:\\list\\data.bin", .size = 1234, .modified = when});
    m_drives.make_fifo("C:\\list\\pipe");
    m_drives.make_link("C:\\list\\link", m_drives.host("C:\\list\\data.bin"));
    const Result<QList<DirEntry>> entries = m_drives.fs().enumerate("C:\\list\\*.*", 0);
    ASSERT_TRUE(entries);
    // Returns a copy of the entry with the given exact name.
    const auto find = [&](const QString& name) {
        return *std::find_if(entries->begin(), entries->end(),
                             [&](const DirEntry& e) { return e.name == name; });
    };
    EXPECT_EQ(find("data.bin").size, 1234);
    EXPECT_EQ(find("data.bin").modified, when);
    EXPECT_FALSE(find("data.bin").is_special);
    EXPECT_TRUE(find("pipe").is_special);
    EXPECT_EQ(find("pipe").size, 0);
    EXPECT_TRUE(find("link").is_link);
    EXPECT_EQ(find("link").size, 1234);
}

// The totals follow file_length. Case: data.bin 1000 plus Other.bin 234, named "other.bin", gives
// 1234. Second case: data.bin 1000 plus the link to it 1000 gives 2000, while the folder, "..",
// the missing name and the broken link add 0.
TEST_F(DosListingTest, TotalLengthAddsWhatFileLengthGives) {
    m_drives.make_file({.path = "C:\\list\\data.bin", .size = 1000});
    m_drives.make_file({.path = "C:\\list\\Other.bin", .size = 234});
    m_drives.make_link("C:\\list\\link", m_drives.host("C:\\list\\data.bin"));
    m_drives.make_link("C:\\list\\broken", "nowhere");
    ASSERT_TRUE(m_drives.fs().change_directory("C:\\list"));
    LinuxDosFs& fs = m_drives.fs();
    EXPECT_EQ(fs.total_length({"data.bin", "other.bin"}), 1234); // a name in another case
    EXPECT_EQ(fs.total_length({"data.bin", "link", "Sub", "..", "gone", "broken"}), 2000);
    EXPECT_EQ(fs.total_length({}), 0);
    EXPECT_EQ(fs.file_length("link").value_or(-1), 1000);
    // A broken link has length 0, not an error.
    EXPECT_EQ(fs.file_length("broken").value_or(-1), 0);
}

// With only the volume bit, the listing is the drive's label alone, carrying exactly attr::volume.
// The fixture's C: has no label, so it yields nothing.
TEST_F(DosListingTest, VolumeMaskAloneYieldsTheLabel) {
    test::TempDrives drives("");
    drives.add_drive(u'C', {.label = "ARCHIV"});
    EXPECT_EQ(sorted_names(drives.fs().enumerate("C:\\*.*", attr::volume)), QStringList{"ARCHIV"});
    EXPECT_EQ(drives.fs().enumerate("C:\\*.*", attr::volume)->first().attributes, attr::volume);
    EXPECT_EQ(sorted_names(m_drives.fs().enumerate("C:\\*.*", attr::volume)), QStringList{});
}

TEST_F(DosListingTest, SystemFilesNeedTheirBit) {
    // The system and hidden bits of these files are stored as user extended attributes, which the
    // temporary file system may not support.
    if (!m_drives.user_xattrs_supported())
        GTEST_SKIP() << "no user extended attributes on the temporary file system";
    m_drives.make_file({.path = "C:\\list\\sys.dat", .attributes = attr::system});
    m_drives.make_file({.path = "C:\\list\\both.dat", .attributes = attr::system | attr::hidden});
    m_drives.make_file({.path = "C:\\list\\hid.dat", .attributes = attr::hidden});
    m_drives.make_file({.path = "C:\\list\\arc.dat", .attributes = attr::archive});
    struct Case {
        std::uint32_t mask;
        QStringList names;
    };
    // A file marked system or hidden is listed only when the mask has each of its bits. So
    // both.dat needs hidden | system, while arc.dat shows under every mask.
    const Case cases[] = {
        {attr::normal, {"arc.dat"}},
        {attr::system, {"arc.dat", "sys.dat"}},
        {attr::hidden, {"arc.dat", "hid.dat"}},
        {attr::hidden | attr::system, {"arc.dat", "both.dat", "hid.dat", "sys.dat"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sorted_names(m_drives.fs().enumerate("C:\\list\\*.dat", c.mask)), c.names)
            << c.mask;
}

// sorted_files orders by name ignoring case and leaves out folders and the hidden .hidden.
// sorted_folders does list .hdir, and a missing folder gives path_not_found.
TEST_F(DosListingTest, SortedListsIgnoreCase) {
    m_drives.make_file("C:\\list\\c.doc");
    m_drives.make_folder("C:\\list\\alpha");
    EXPECT_EQ(m_drives.fs().sorted_files("C:\\list").value_or({}),
              (QStringList{"a.txt", "B.TXT", "c.doc", "README"}));
    EXPECT_EQ(m_drives.fs().sorted_files("C:\\list", "*.TXT").value_or({}),
              (QStringList{"a.txt", "B.TXT"}));
    EXPECT_EQ(m_drives.fs().sorted_folders("C:\\list").value_or({}),
              (QStringList{".hdir", "alpha", "Sub"}));
    EXPECT_EQ(m_drives.fs().sorted_folders("C:\\missing").error(), ErrorCode::path_not_found);
}

} // namespace
} // namespace zr
