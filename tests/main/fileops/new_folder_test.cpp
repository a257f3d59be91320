/*
 * Exercises NewFolder, which makes a folder in the file system's current folder under the first
 * free name out of "Neuer Ordner" and "Neuer Ordner (2)" up to "(9)", and returns the pane row for
 * it. Each test builds entries on a temporary drive C and runs make or free_name. It then checks
 * the returned row, the folder listing read back through enumerate, and that the scripted
 * desktop's busy depth is back to zero.
 */
#include "main/fileops/new_folder.h"

#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

class NewFolderTest : public testing::Test {
protected:
    // Makes C:\Daten current, so tests that do not switch to a case folder of their own make their
    // folder there.
    void SetUp() override {
        m_drives.make_folder("C:\\Daten");
        ASSERT_TRUE(m_drives.fs().change_directory("C:\\Daten"));
    }

    // Lists every entry of the current folder, folders included through attr::directory, sorted so
    // that lists compare regardless of enumeration order.
    QStringList names() {
        QStringList result;
        const QList<DirEntry> entries = m_drives.fs().enumerate("*.*", attr::directory).value();
        for (const DirEntry& entry : entries)
            result << entry.name;
        result.sort();
        return result;
    }

    test::TempDrives m_drives{"C"};
    test::ScriptedDesktop m_desktop;
};

} // namespace

TEST_F(NewFolderTest, TakesTheFirstNameNoEntryHas) {
    struct Case {
        QStringList folders;
        QStringList files;
        const char* made;
    };
    // The third case shows that a gap is filled: with "(3)" taken, the result is "(2)". A file of
    // that name blocks it just as a folder does, while "neuer ordner" does not, so names are
    // compared with their case.
    const Case cases[] = {
        {{}, {}, "Neuer Ordner"},
        {{"Neuer Ordner", "Neuer Ordner (2)"}, {}, "Neuer Ordner (3)"},
        {{"Neuer Ordner", "Neuer Ordner (3)"}, {}, "Neuer Ordner (2)"},
        {{}, {"Neuer Ordner"}, "Neuer Ordner (2)"},
        {{"neuer ordner"}, {}, "Neuer Ordner"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        const QString folder = QStringLiteral("C:\\Fall%1\\").arg(++index);
        m_drives.make_folder(folder);
        ASSERT_TRUE(m_drives.fs().change_directory(folder));
        for (const QString& name : c.folders)
            m_drives.make_folder(folder + name);
        for (const QString& name : c.files)
            m_drives.make_file(folder + name, "Inhalt");

        const std::optional<PaneItem> row = NewFolder(m_drives.fs(), m_desktop).make();

        ASSERT_TRUE(row);
        EXPECT_EQ(row->text, c.made);
        EXPECT_TRUE(m_drives.fs().is_folder(c.made));
        EXPECT_TRUE(names().contains(c.made));
        // Exactly one entry is added, and the files beside it keep their content.
        EXPECT_EQ(names().size(), c.folders.size() + c.files.size() + 1);
        for (const QString& name : c.files)
            EXPECT_EQ(m_drives.content(folder + name), "Inhalt");
        EXPECT_EQ(m_desktop.busy_depth(), 0);
    }
}

TEST_F(NewFolderTest, TheRowShowsAFolderWithoutSizeOrDate) {
    const std::optional<PaneItem> row = NewFolder(m_drives.fs(), m_desktop).make();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text, "Neuer Ordner");
    EXPECT_EQ(row->image_key, "Ordner");
    EXPECT_EQ(row->type, "Ordner");
    EXPECT_TRUE(row->size.isEmpty());
    EXPECT_TRUE(row->modified.isEmpty());
}

// The base name plus "(2)" to "(9)" occupy all nine candidates; files count as taken, as the
// fourth case above showed.
TEST_F(NewFolderTest, WhenAllNineNamesAreTakenNothingIsMade) {
    m_drives.make_folder("C:\\Daten\\Neuer Ordner");
    for (int number = 2; number <= 9; ++number)
        m_drives.make_file(QStringLiteral("C:\\Daten\\Neuer Ordner (%1)").arg(number));
    const QStringList before = names();

    NewFolder command(m_drives.fs(), m_desktop);
    EXPECT_FALSE(command.free_name());
    EXPECT_FALSE(command.make());
    // The listing is unchanged: nothing was made, and nothing was removed.
    EXPECT_EQ(names(), before);
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

} // namespace zr
