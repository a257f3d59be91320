/*
 * Tests RecursiveLister, which lists every non-folder entry below a folder of the temporary drives
 * C and D as full DOS paths. The search helper runs one search on a fresh lister and checks that
 * it raised ProgramState::search_done once and that count matches the list. The cases fix the walk
 * order, root paths, links and special files, a folder that is another drive's root, and what a
 * repeated search does.
 */
#include "main/fileops/recursive_lister.h"
#include "main/startup/program_state.h"

#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

class RecursiveListerTest : public ::testing::Test {
protected:
    QStringList search(const QString& folder) {
        RecursiveLister lister(m_state, m_drives.fs(), m_desktop);
        // search_done is zeroed so the check after the search sees exactly one completion.
        m_state.search_done = 0;
        lister.set_folder(folder);
        lister.search();
        EXPECT_EQ(m_state.search_done, 1);
        EXPECT_EQ(lister.count(), lister.found_files().size());
        return lister.found_files();
    }

    test::TempDrives m_drives{"CD"};
    test::ScriptedDesktop m_desktop;
    ProgramState m_state;
};

} // namespace

TEST_F(RecursiveListerTest, VisitsSubfoldersFromTheLastAndAFoldersFilesLast) {
    for (const char* folder : {"C:\\A\\B", "C:\\A\\C\\Tief"})
        m_drives.make_folder(folder);
    m_drives.make_file("C:\\A\\b.txt");
    m_drives.make_file("C:\\A\\a.txt");
    m_drives.make_file("C:\\A\\B\\in-b.txt");
    m_drives.make_file("C:\\A\\C\\in-c.txt");
    m_drives.make_file("C:\\A\\C\\Tief\\unten.txt");
    m_drives.make_folder("C:\\A\\Leer");
    m_drives.make_file({.path = "C:\\A\\.versteckt", .attributes = attr::hidden});
    // Subfolders are entered from the last one, C before B, and each is fully walked before its
    // parent's own files. Those files come in name order with the hidden one first, even though
    // b.txt was made before a.txt. The empty Leer adds nothing.
    EXPECT_EQ(search("C:\\A"),
              (QStringList{"C:\\A\\C\\Tief\\unten.txt", "C:\\A\\C\\in-c.txt", "C:\\A\\B\\in-b.txt",
                           "C:\\A\\.versteckt", "C:\\A\\a.txt", "C:\\A\\b.txt"}));
}

TEST_F(RecursiveListerTest, ARootGivesNoDoubledBackslashAndAnEmptyFolderNothing) {
    m_drives.make_file("D:\\x.txt");
    // The root's trailing backslash is not doubled: the result is D:\x.txt, not D:\\x.txt.
    EXPECT_EQ(search("D:\\"), QStringList{"D:\\x.txt"});
    m_drives.make_folder("C:\\Leer");
    EXPECT_EQ(search("C:\\Leer"), QStringList{});
}

TEST_F(RecursiveListerTest, LinksAndSpecialFilesAreListedNeverFollowed) {
    m_drives.make_folder("C:\\A");
    m_drives.make_file("C:\\A\\echt.txt");
    // Both links and the FIFO are listed as entries but never entered, so the loop back to C:\A
    // ends. Together with echt.txt that makes 4 entries.
    m_drives.make_link("C:\\A\\zurück", m_drives.host("C:\\A")); // would walk forever
    m_drives.make_link("C:\\A\\kaputt", "nirgends");
    m_drives.make_fifo("C:\\A\\rohr");
    const QStringList found = search("C:\\A");
    EXPECT_EQ(found.size(), 4);
    EXPECT_TRUE(found.contains(QString::fromUtf8("C:\\A\\zurück")));
    EXPECT_TRUE(found.contains("C:\\A\\kaputt"));
    EXPECT_TRUE(found.contains("C:\\A\\rohr"));
}

TEST_F(RecursiveListerTest, AnotherDrivesRootInsideTheFolderIsNotWalked) {
    m_drives.make_folder("C:\\A\\Stick");
    m_drives.make_file("C:\\A\\eigen.txt");
    m_drives.make_file("C:\\A\\Stick\\fremd.txt");
    // Mapping drive D onto C:\A\Stick makes that folder another drive's root, so neither Stick nor
    // fremd.txt is listed.
    m_drives.settings().put("drives", "d", m_drives.host("C:\\A\\Stick"));
    m_drives.rebuild_fs();
    EXPECT_EQ(search("C:\\A"), QStringList{"C:\\A\\eigen.txt"});
}

TEST_F(RecursiveListerTest, ASecondSearchOnlyEmptiesTheLister) {
    m_drives.make_folder("C:\\A");
    m_drives.make_file("C:\\A\\a.txt");
    RecursiveLister lister(m_state, m_drives.fs(), m_desktop);
    lister.set_folder("C:\\A");
    lister.search();
    EXPECT_EQ(lister.count(), 1);
    m_state.search_done = 0;
    // A second search on the same lister only empties it: count drops to 0, and search_done is not
    // raised.
    lister.search();
    EXPECT_EQ(lister.count(), 0);
    EXPECT_EQ(m_state.search_done, 0);
    // A folder that does not exist is refused, and the old folder is kept.
    lister.set_folder("C:\\gibt-es-nicht");
    EXPECT_EQ(lister.folder(), "C:\\A");
}

} // namespace zr
