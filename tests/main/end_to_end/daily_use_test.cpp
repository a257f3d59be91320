/*
 * Drives the real program through keys and clicks, as a user would, via RunningProgram on drives C
 * and D. SetUp puts a folder Sub and four 1000-byte files into C:\Daten. Each test calls start(),
 * mostly enters C:\Daten in pane 1, which has the focus at start, and checks the current entry,
 * selection, caption, focus, active pane or status line. The steps covered include refilling,
 * going up, deleting, creating a folder, copying, sorting and switching with Tab.
 */
#include "main/panes/form4.h"
#include "main/panes/main_menus.h"
#include "main/panes/pane_list.h"
#include "main/startup/profile_settings.h"
#include "main/startup/program_state.h"

#include "tests/support/running_program.h"
#include "tests/support/temp_drives.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>
#include <gtest/gtest.h>

namespace zr {

namespace {

// The first steps of daily use, keyed and clicked into the real program as a user would.
class DailyUseTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Daten\\Sub");
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
            m_drives.make_file({.path = QStringLiteral("C:\\Daten\\") + name, .size = 1000});
    }

    // Tests that need extra files or a settings file create them before calling start().
    test::RunningProgram& start() {
        m_program = std::make_unique<test::RunningProgram>(m_drives);
        return *m_program;
    }
    // The pane's view is fetched anew on each call, since switching to details shows a QTreeView
    // in its place.
    QAbstractItemView* view(int pane) {
        return m_program->window().ListView1[static_cast<std::size_t>(pane)]->current_view();
    }
    // Into C:\Daten from the drive root, where it is the first entry.
    void enter_daten() {
        ASSERT_EQ(m_program->current_text(1), "Daten");
        m_program->press(Qt::Key_Return);
        ASSERT_EQ(m_program->caption(1), "C:\\Daten\\");
    }

    test::TempDrives m_drives{"CD"};
    std::unique_ptr<test::RunningProgram> m_program;
};

} // namespace

TEST_F(DailyUseTest, KeysMoveFromTheSelectedEntryAfterEveryListing) {
    test::RunningProgram& program = start();
    ASSERT_EQ(program.focus_widget(), view(1));
    EXPECT_EQ(program.current_text(1), "Daten");

    enter_daten();
    // A listing of a subfolder starts on "..", which is both current and selected.
    EXPECT_EQ(program.current_text(1), "..");
    EXPECT_EQ(program.selected_texts(1), QStringList{".."});
    program.press(Qt::Key_Down);
    EXPECT_EQ(program.current_text(1), "Sub");
    EXPECT_EQ(program.selected_texts(1), QStringList{"Sub"});

    // Ctrl+R refills the list and keeps Sub current.
    program.press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(program.current_text(1), "Sub");
    program.press(Qt::Key_End);
    EXPECT_EQ(program.current_text(1), "d.txt");
    program.press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(program.selected_texts(1), (QStringList{"c.txt", "d.txt"}));
}

TEST_F(DailyUseTest, ARefillKeepsTheViewWhereItWasScrolledTo) {
    // 400 files named viele000 to viele399 make the list long enough to scroll.
    for (int i = 0; i < 400; ++i)
        m_drives.make_file(QStringLiteral("C:\\Daten\\viele%1.txt").arg(i, 3, 10, QChar('0')));
    test::RunningProgram& program = start();
    enter_daten();
    PaneList& list = *program.window().ListView1[1];
    program.press(Qt::Key_End);
    // End followed by Left must leave the view scrolled away from its origin. Otherwise the check
    // after the refill would prove nothing.
    program.press(Qt::Key_Left);
    const QPoint scrolled = list.scroll_position();
    ASSERT_NE(scrolled, QPoint(0, 0));
    const QString current = program.current_text(1);
    program.press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(list.scroll_position(), scrolled);
    EXPECT_EQ(program.current_text(1), current);
}

TEST_F(DailyUseTest, OneFolderUpMakesTheFolderJustLeftTheCurrentEntry) {
    test::RunningProgram& program = start();
    enter_daten();
    program.press(Qt::Key_Down);
    program.press(Qt::Key_Return);
    ASSERT_EQ(program.caption(1), "C:\\Daten\\Sub\\");
    program.press(Qt::Key_Backspace);
    ASSERT_EQ(program.caption(1), "C:\\Daten\\");
    EXPECT_EQ(program.current_text(1), "Sub");
    program.press(Qt::Key_Down);
    EXPECT_EQ(program.current_text(1), "a.txt");
}

TEST_F(DailyUseTest, ARefillInTheOtherPaneListsThatPanesOwnFolder) {
    test::RunningProgram& program = start();
    enter_daten();
    // Clicking the first row of pane 0 gives that pane the focus and makes it the active pane.
    program.click(*view(0)->viewport(),
                  view(0)->visualRect(view(0)->model()->index(0, 0)).center());
    ASSERT_EQ(program.focus_widget(), view(0));
    EXPECT_EQ(program.state().active_pane, 0);

    program.press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(program.caption(0), "C:\\");
    EXPECT_EQ(program.caption(1), "C:\\Daten\\");
    EXPECT_EQ(program.current_text(0), "Daten");
    EXPECT_EQ(program.window().windowTitle(), "Zonderel");
}

TEST_F(DailyUseTest, AClickOnEmptySpaceThenHomeAndEnterOpensTheFirstEntry) {
    test::RunningProgram& program = start();
    enter_daten();
    QWidget* viewport = view(1)->viewport();
    // A point four pixels from the bottom-right corner lies past the last entry, so the click
    // clears the selection.
    program.click(*viewport, QPoint(viewport->width() - 4, viewport->height() - 4));
    EXPECT_TRUE(program.selected_texts(1).isEmpty());
    program.press(Qt::Key_Home);
    program.press(Qt::Key_Return);
    EXPECT_EQ(program.caption(1), "C:\\");
    EXPECT_EQ(program.current_text(1), "Daten");
}

TEST_F(DailyUseTest, DeletingMakesTheFollowingEntryCurrent) {
    test::RunningProgram& program = start();
    enter_daten();
    // Typing "b" jumps to b.txt. The Form19 confirmation is answered with Return once F8 opens it.
    program.type("b");
    ASSERT_EQ(program.current_text(1), "b.txt");
    program.when_window_shows("Form19", [&](QWidget&) { program.press(Qt::Key_Return); });
    program.press(Qt::Key_F8);
    ASSERT_TRUE(program.windows_handled());
    EXPECT_FALSE(m_drives.host_exists("C:\\Daten\\b.txt"));
    EXPECT_EQ(program.current_text(1), "c.txt");
    program.press(Qt::Key_Down);
    EXPECT_EQ(program.current_text(1), "d.txt");
}

TEST_F(DailyUseTest, ANewFolderNamedByKeysIsTheCurrentEntry) {
    test::RunningProgram& program = start();
    enter_daten();
    program.press(Qt::Key_F7);
    ASSERT_NE(qobject_cast<QLineEdit*>(program.focus_widget()), nullptr);
    // Ctrl+A selects the suggested name in the line edit so that "Briefe" replaces it.
    program.press(Qt::Key_A, Qt::ControlModifier);
    program.type("Briefe");
    program.press(Qt::Key_Return);
    EXPECT_TRUE(m_drives.host_exists("C:\\Daten\\Briefe"));
    EXPECT_EQ(program.current_text(1), "Briefe");
    EXPECT_EQ(program.focus_widget(), view(1));
    program.press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(program.current_text(1), "Briefe");
}

TEST_F(DailyUseTest, CopyingTheLastEntryIntoAFolderThatDoesNotExistYet) {
    test::RunningProgram& program = start();
    enter_daten();
    program.press(Qt::Key_End);
    program.when_window_shows("Form10", [&](QWidget& dialog) {
        dialog.findChild<QComboBox*>("Combo1")->setFocus();
        // Neither neu nor tief exists yet; the copy creates both.
        program.type("C:\\neu\\tief");
        program.press(Qt::Key_Return);
    });
    program.press(Qt::Key_F5);
    ASSERT_TRUE(program.windows_handled());
    EXPECT_EQ(m_drives.content("C:\\neu\\tief\\d.txt").size(), 1000);
    EXPECT_EQ(program.current_text(1), "d.txt");
    EXPECT_EQ(program.focus_widget(), view(1));
}

TEST_F(DailyUseTest, SortingByAColumnKeepsTheCurrentEntry) {
    // gross.txt is the only 5000-byte file, so it sorts last by name and also last by size.
    m_drives.make_file({.path = "C:\\Daten\\gross.txt", .size = 5000});
    test::RunningProgram& program = start();
    enter_daten();
    program.press(Qt::Key_End);
    ASSERT_EQ(program.current_text(1), "gross.txt");
    program.window().menus().item("ansicht_details")->trigger();
    auto* details = qobject_cast<QTreeView*>(view(1));
    ASSERT_NE(details, nullptr);
    QHeaderView& header = *details->header();
    // Section 1 of the details header sorts by size, which checks the sort_größe menu item.
    program.click(*header.viewport(), QPoint(header.sectionViewportPosition(1) + 5, 5));
    EXPECT_TRUE(program.window().menus().item("sort_größe")->isChecked());
    EXPECT_EQ(program.current_text(1), "gross.txt");
    EXPECT_EQ(program.selected_texts(1), QStringList{"gross.txt"});
    program.press(Qt::Key_Up);
    // Sorted by size, all four 1000-byte files come before gross.txt, and the entry right above it
    // is d.txt.
    EXPECT_EQ(program.current_text(1), "d.txt") << "the sizes 1.000 before 5.000";
}

TEST_F(DailyUseTest, SelectingAllShowsTheSelectionInTheStatusLine) {
    test::RunningProgram& program = start();
    enter_daten();
    program.press(Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A selects all six rows: "..", Sub and the four files. The byte sum covers only the
    // files, 4 × 1000.
    EXPECT_EQ(program.status_line(), "4.000 Bytes in  6 Objekten");
}

TEST_F(DailyUseTest, TabGoesRoundTheControlsAndTheActivePaneFollows) {
    test::RunningProgram& program = start();
    Form4& window = program.window();
    ASSERT_EQ(program.focus_widget(), view(1));
    // Tab goes from pane 1 to pane 0, then to Drive1, then Text1, and back to pane 1. The active
    // pane follows the focus.
    program.press(Qt::Key_Tab);
    EXPECT_EQ(program.focus_widget(), view(0));
    EXPECT_EQ(program.state().active_pane, 0);
    program.press(Qt::Key_Tab);
    EXPECT_EQ(program.focus_widget(), window.Drive1);
    program.press(Qt::Key_Tab);
    EXPECT_EQ(program.focus_widget(), window.Text1);
    program.press(Qt::Key_Tab);
    EXPECT_EQ(program.focus_widget(), view(1));
    EXPECT_EQ(program.state().active_pane, 1);
    program.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(program.focus_widget(), window.Text1);
}

TEST_F(DailyUseTest, WithTheSecondPaneHiddenTheVisiblePaneIsActive) {
    // The profile saved as settings.0 under C:\Zonderel before start sets second_pane to "Keine".
    // Pane 0 is then the only one shown, and it must be active with the focus.
    ProfileSettings profile = new_profile_settings("Standard", QSizeF(1024 * 15, 768 * 15));
    profile.second_pane = "Keine";
    m_drives.make_folder("C:\\Zonderel");
    m_drives.make_file("C:\\Zonderel\\settings.0", profile_file_bytes(profile));
    test::RunningProgram& program = start();
    EXPECT_TRUE(program.window().Additional->isHidden());
    EXPECT_EQ(program.state().active_pane, 0);
    EXPECT_EQ(program.focus_widget(), view(0));
    // Typing "D" jumps to Daten in pane 0, and Return opens it there.
    program.type("D");
    program.press(Qt::Key_Return);
    EXPECT_EQ(program.caption(0), "C:\\Daten\\");
}

} // namespace zr
