/*
 * Tests FolderListing by listing folders of the temporary drives C and D into a RecordingTarget,
 * which keeps the last items, captions, title and status it was given. The list helper sets the
 * state the listing reads, makes the target's drive current, and builds a fresh FolderListing for
 * every call. Form8's Ordner list and the launcher record the side effects. The checks cover
 * ordering, item columns, the status line, registered types, hidden entries, and targets that
 * cannot be entered.
 */
#include "main/panes/folder_listing.h"
#include "main/panes/free_space_query.h"
#include "main/panes/listing_target.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "tests/support/fixed_battery.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

// Keeps each pane's items and caption plus the window title and status; item_writes counts the
// item updates.
class RecordingTarget final : public ListingTarget {
public:
    QList<PaneItem> items[2];
    QString caption[2];
    QString title;
    QString status;
    int item_writes = 0;

    // Menu states are not checked, so this does nothing.
    void set_listing_menu_states() override {}
    void set_pane_items(int pane, QList<PaneItem> new_items) override {
        // Replaces the pane's list as a whole, so only the items from the last call remain.
        items[pane] = std::move(new_items);
        ++item_writes;
    }
    void set_pane_caption(int pane, const QString& text) override { caption[pane] = text; }
    void set_window_title(const QString& text) override { title = text; }
    void set_status_text(const QString& text) override { status = text; }

    QStringList names(int pane) const {
        QStringList result;
        for (const PaneItem& item : items[pane])
            result << item.text;
        return result;
    }
    // Returns the first item whose text matches exactly, or null if the last listing had no such
    // item.
    const PaneItem* item(int pane, const QString& name) const {
        for (const PaneItem& it : items[pane])
            if (it.text == name)
                return &it;
        return nullptr;
    }
};

class FolderListingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // C:\Prog holds the type files some tests register. All profile flags start as "0", so
        // hidden entries stay off until a test sets flag 3.
        m_drives.make_folder("C:\\Prog");
        m_state.program_dir = "C:\\Prog\\";
        m_state.profile_flags.fill("0");
    }

    // As the callers do: the target's drive is made current first.
    void list(const QString& target, int pane = 0) {
        if (target.size() >= 2 && target[1] == ':')
            (void)m_drives.fs().change_drive(target[0]);
        m_state.navigate_target = target;
        m_state.active_pane = pane;
        // listing_busy is set to 1 before the listing, and the tests expect it back at 0
        // afterwards.
        m_state.listing_busy = 1;
        FolderListing(m_state, m_drives.fs(), m_desktop, m_data, m_query, m_target).list_folder();
    }

    test::TempDrives m_drives{"CD"};
    test::ScriptedDesktop m_desktop;
    test::RecordingLauncher m_launcher;
    test::FixedBattery m_battery;
    ProgramState m_state;
    Form8 m_data{m_drives.fs(), m_battery, m_desktop};
    FreeSpaceQuery m_query{m_drives.fs(), m_launcher, m_desktop, "C:\\Prog\\"};
    RecordingTarget m_target;
};

} // namespace

TEST_F(FolderListingTest, ADriveRootListsFoldersFirstWithoutDotDot) {
    m_drives.make_folder("D:\\beta");
    m_drives.make_folder("D:\\Alpha");
    m_drives.make_file({.path = "D:\\zeta.txt",
                        .size = 1000,
                        .modified = QDateTime(QDate(2000, 12, 24), QTime(18, 30, 12))});
    m_drives.make_file({.path = "D:\\a.bin", .size = 999});
    list("D:\\");

    // Folders come before files, and each group is sorted regardless of case: Alpha before beta,
    // a.bin before zeta.txt. A root has no .. entry.
    EXPECT_EQ(m_target.names(0), (QStringList{"Alpha", "beta", "a.bin", "zeta.txt"}));
    const PaneItem* folder = m_target.item(0, "Alpha");
    ASSERT_NE(folder, nullptr);
    // The folder type text begins with a blank.
    EXPECT_EQ(folder->type, " Ordner");
    EXPECT_EQ(folder->image_key, "Ordner");
    EXPECT_EQ(folder->size, "");
    const PaneItem* text = m_target.item(0, "zeta.txt");
    ASSERT_NE(text, nullptr);
    // Sizes use a dot as the thousands separator, so 1000 shows as 1.000, and the modified time
    // drops the seconds.
    EXPECT_EQ(text->size, "1.000");
    EXPECT_EQ(text->type, "Textdatei");
    EXPECT_EQ(text->image_key, "txt");
    EXPECT_EQ(text->modified, "24.12.2000 18:30");
    EXPECT_EQ(m_target.item(0, "a.bin")->size, "999");

    // Form8's Ordner list receives only the folder names.
    EXPECT_EQ(m_data.Ordner.items(), (QStringList{"Alpha", "beta"}));
    EXPECT_EQ(m_state.pane_folder[0], "D:\\");
    EXPECT_EQ(m_target.caption[0], "D:\\");
    EXPECT_EQ(m_target.title, "Zonderel");
    // 1000 + 999 gives "1.999 Bytes". Two files and two folders are counted, and two blanks come
    // before the free space.
    EXPECT_EQ(m_target.status, "1.999 Bytes in 2 Dateien, 2 Ordner,  3 MB frei");
    EXPECT_EQ(m_state.listing_busy, 0);
    EXPECT_EQ(m_desktop.busy_depth(), 0);
    // Listing D starts the drive helper from the program folder, with the drive letter as its
    // argument.
    EXPECT_EQ(m_launcher.command_lines(), QStringList{"C:\\Prog\\zrtask.exe D"});
}

TEST_F(FolderListingTest, ASubFolderStartsWithDotDotAndNamesTheWindow) {
    m_drives.make_folder("C:\\Texte\\Briefe\\Alt");
    m_drives.make_file("C:\\Texte\\Briefe\\report.HTML", "<p>");
    m_drives.make_file("C:\\Texte\\Briefe\\x.jpeg", "");
    list("C:\\Texte\\Briefe", 1);

    // A subfolder listing starts with .., shown with the folder image and a modified time.
    EXPECT_EQ(m_target.names(1), (QStringList{"..", "Alt", "report.HTML", "x.jpeg"}));
    EXPECT_EQ(m_target.item(1, "..")->image_key, "Ordner");
    EXPECT_FALSE(m_target.item(1, "..")->modified.isEmpty());
    EXPECT_EQ(m_target.item(1, "report.HTML")->type, "HTML-Datei");
    EXPECT_EQ(m_target.item(1, "report.HTML")->image_key, "htm");
    EXPECT_EQ(m_target.item(1, "x.jpeg")->type, "JPEG-Datei");
    EXPECT_EQ(m_data.Ordner.items(), QStringList{"Alt"});
    EXPECT_EQ(m_target.title, "Briefe - Zonderel");
    EXPECT_EQ(m_state.pane_folder[1], "C:\\Texte\\Briefe\\");
    EXPECT_EQ(m_target.caption[1], "C:\\Texte\\Briefe\\");
    // report.HTML holds 3 bytes and x.jpeg none, giving 3 bytes in 2 files; .. is not counted as a
    // folder.
    EXPECT_TRUE(m_target.status.endsWith("3 Bytes in 2 Dateien, 1 Ordner,  3 MB frei"))
        << m_target.status.toStdString();
    // Listing pane 1 leaves pane 0's items untouched.
    EXPECT_TRUE(m_target.items[0].isEmpty());
}

TEST_F(FolderListingTest, EmptyFoldersShowDotDotOrTheNoFilesItem) {
    m_drives.make_folder("C:\\Leer");
    list("C:\\Leer");
    EXPECT_EQ(m_target.names(0), QStringList{".."});
    EXPECT_EQ(m_target.status, "0 Bytes in 0 Dateien, 0 Ordner,  3 MB frei");

    // An empty root shows a single placeholder item with no image key instead of ..
    list("D:\\");
    ASSERT_EQ(m_target.names(0), QStringList{"Keine Dateien gefunden"});
    EXPECT_EQ(m_target.items[0][0].image_key, "");
}

TEST_F(FolderListingTest, RegisteredTypesOverrideTheBuiltInOnes) {
    m_drives.make_file("C:\\Prog\\Notizen.flt", ".txt\r\nC:\\Editor\\\r\n\r\n");
    m_drives.make_file("C:\\Prog\\Bild.flt", ".png\r\nC:\\Maler\\\r\ni20\r\n");
    m_drives.make_file("C:\\Prog\\Kurz.flt", ".bin\r\n");
    m_drives.make_file("C:\\Prog\\Betrachter.flt", ".log\r\nInterner Textbetrachter\r\n");
    m_drives.make_file("C:\\Prog\\Leer.flt", "");
    m_drives.make_file("D:\\a.TXT", "");
    m_drives.make_file("D:\\b.png", "");
    m_drives.make_file("D:\\c.bin", "");
    m_drives.make_file("D:\\d.log", "");
    m_drives.make_file("D:\\e.xyz", "");
    list("D:\\");
    // The registered type supplies the description: the upper-case .TXT matches .txt and keeps the
    // built-in txt image because its key line is empty.
    EXPECT_EQ(m_target.item(0, "a.TXT")->type, "Notizen");
    EXPECT_EQ(m_target.item(0, "a.TXT")->image_key, "txt");
    EXPECT_EQ(m_target.item(0, "b.png")->type, "Bild");
    EXPECT_EQ(m_target.item(0, "b.png")->image_key, "i20");
    // Files of fewer than three lines are types with the missing lines empty; an empty file
    // is none.
    EXPECT_EQ(m_target.item(0, "c.bin")->type, "Kurz");
    EXPECT_EQ(m_target.item(0, "c.bin")->image_key, "Datei");
    // The internal-viewer type still names d.log, and without an image key the item falls back to
    // the Datei image.
    EXPECT_EQ(m_target.item(0, "d.log")->type, "Betrachter");
    EXPECT_EQ(m_target.item(0, "d.log")->image_key, "Datei");
    EXPECT_EQ(m_target.item(0, "e.xyz")->type, "unbekannt");
}

TEST_F(FolderListingTest, HiddenAndSystemEntriesOnlyWithFlagThree) {
    m_drives.make_folder("D:\\.versteckt");
    m_drives.make_file("D:\\.profil", "");
    m_drives.make_file({.path = "D:\\system.dat", .attributes = attr::system});
    m_drives.make_file({.path = "D:\\nurlesen.txt", .attributes = attr::read_only});
    list("D:\\");
    // Without flag 3, dot-named entries are left out, while a read-only file is shown.
    QStringList without = m_target.names(0);
    EXPECT_TRUE(without.contains("nurlesen.txt"));
    EXPECT_FALSE(without.contains(".profil"));
    EXPECT_FALSE(without.contains(".versteckt"));
    EXPECT_FALSE(m_data.Ordner.contains(".versteckt"));

    m_state.profile_flag(3) = "1";
    list("D:\\");
    const QStringList with = m_target.names(0);
    EXPECT_TRUE(with.contains(".profil"));
    EXPECT_TRUE(with.contains(".versteckt"));
    EXPECT_TRUE(m_data.Ordner.contains(".versteckt"));
    // The system-attribute checks run only where user extended attributes are supported.
    if (m_drives.user_xattrs_supported()) {
        EXPECT_FALSE(without.contains("system.dat"));
        EXPECT_TRUE(with.contains("system.dat"));
    }
}

TEST_F(FolderListingTest, ATargetThatCannotBeEnteredListsTheFolderBefore) {
    m_drives.make_folder("C:\\Da");
    m_drives.make_file("C:\\Da\\datei.txt", "x");
    m_drives.make_file("C:\\Da\\keinordner", "x");
    list("C:\\Da");
    // A file given as the target leaves pane_folder on the folder listed before, and that folder's
    // items are shown again.
    list("C:\\Da\\keinordner");
    EXPECT_EQ(m_state.pane_folder[0], "C:\\Da\\");
    EXPECT_EQ(m_target.names(0), (QStringList{"..", "datei.txt", "keinordner"}));
    // A folder that does not exist also leaves pane_folder where it was.
    list("C:\\Gibtsnicht");
    EXPECT_EQ(m_state.pane_folder[0], "C:\\Da\\");
}

TEST(ListingTexts, TitleAndStatusLine) {
    // The title is the last path part followed by the program name, and a root gives the program
    // name alone. In the status line every number gets dot separators.
    EXPECT_EQ(listing_title("C:\\Texte\\Briefe"), "Briefe - Zonderel");
    EXPECT_EQ(listing_title("C:\\"), "Zonderel");
    EXPECT_EQ(listing_status(1234567, 12, 3, 850),
              "1.234.567 Bytes in 12 Dateien, 3 Ordner,  850 MB frei");
}

} // namespace zr
