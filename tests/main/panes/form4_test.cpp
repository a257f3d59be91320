/*
 * Drives the main window Form4 through a test harness with drives C and D and checks how its panes
 * react to keys, mouse, toolbar, menus, the address line, the drive box, the splitter and its
 * timers. SetUp builds C:\Daten with a subfolder and four files of known sizes plus one file on
 * D:, shows the window and lists C:\Daten in pane 0, so every test starts from that listing. The
 * helpers reach the view each pane currently shows, simulate clicks and focus changes, and look
 * actions up by object name. Copy tests answer modal windows through the harness desktop's
 * on_show_modal hook.
 */
#include "main/editor/form58.h"
#include "main/fileops/copy_jobs.h"
#include "main/fileops/form10.h"
#include "main/fileops/form14.h"
#include "main/fileops/form19.h"
#include "main/fileops/form52.h"
#include "main/fileops/in_use_refusal.h"
#include "main/fileops/jobs_window.h"
#include "main/panes/form4.h"
#include "main/panes/main_menus.h"
#include "main/panes/pane_controller.h"
#include "main/panes/pane_list.h"
#include "main/panes/toolbar.h"

#include "tests/main/fileops/copy_window.h"
#include "tests/support/main_window_harness.h"

#include "common/linux_dos_fs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace zr {

namespace {

class Form4Test : public ::testing::Test {
protected:
    // The sizes are chosen for the summary test: 1000 + 234 gives "1.234", and all four files give
    // 1000 + 234 + 1000000 + 999 = 1.002.233. Listing comes after show() because m_form is only
    // set there.
    void SetUp() override {
        m_main.drives.make_folder("C:\\Daten\\Sub");
        m_main.drives.make_file({.path = "C:\\Daten\\a.txt", .size = 1000});
        m_main.drives.make_file({.path = "C:\\Daten\\b.txt", .size = 234});
        m_main.drives.make_file({.path = "C:\\Daten\\gross.bin", .size = 1000000});
        m_main.drives.make_file({.path = "C:\\Daten\\klein.bin", .size = 999});
        // D's single entry is later removed to get an empty drive, or moved by the drop test.
        m_main.drives.make_file("D:\\auf-d.txt");
        m_form = &m_main.show();
        m_main.list(0, "C:\\Daten");
    }

    // Dereferenced without a check, so the pane must have a current view; this is the list or the
    // details view, whichever the pane shows.
    QAbstractItemView& view(int index) { return *m_main.pane(index).current_view(); }
    // Finds the row by its text and clicks the centre of its cell in column 0, so the item must be
    // scrolled into view. A Ctrl modifier adds to the selection instead of replacing it.
    void click_item(int index, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
        const QModelIndex item = view(index).model()->index(m_main.row_of(index, text), 0);
        QTest::mouseClick(view(index).viewport(), Qt::LeftButton, modifiers,
                          view(index).visualRect(item).center());
    }
    // processEvents lets the focus-in handlers run, since drive box, check marks and summary
    // follow the focused pane.
    void focus(int index) {
        view(index).setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    // Returns null when no action carries that object name; callers dereference the result
    // directly.
    QAction* action(const char* name) {
        return m_form->findChild<QAction*>(QString::fromUtf8(name));
    }
    // Label12 is indexed by pane number; its caption ends in a backslash even when the address
    // line does not.
    QString caption(int index) { return m_form->Label12[static_cast<std::size_t>(index)]->text(); }

    // "CD" makes drives C and D; m_form is only valid after SetUp.
    test::MainWindowHarness m_main{"CD"};
    Form4* m_form = nullptr;
};

} // namespace

TEST_F(Form4Test, EnterOpensTheSelectedFolderAndBackspaceGoesBack) {
    focus(0);
    m_main.select(0, {"Sub"});
    QTest::keyClick(&view(0), Qt::Key_Return);
    EXPECT_EQ(caption(0), "C:\\Daten\\Sub\\");
    QTest::keyClick(&view(0), Qt::Key_Backspace);
    EXPECT_EQ(caption(0), "C:\\Daten\\");

    // Without a selected item, Enter and a double-click open nothing, not even the folder
    // opened last.
    m_main.pane(0).select_all(false);
    // Presetting navigate_target to Sub means an Enter that reused it would change the caption.
    m_main.state.navigate_target = "C:\\Daten\\Sub";
    // A listing starts a free-space request through the launcher, so an unchanged record count
    // shows nothing was listed.
    const qsizetype starts = m_main.launcher.records().size();
    QTest::keyClick(&view(0), Qt::Key_Return);
    m_form->panes().double_click();
    EXPECT_EQ(caption(0), "C:\\Daten\\");
    EXPECT_EQ(m_main.launcher.records().size(), starts); // not even a listing's free-space request

    // The item of an empty drive names nothing to open.
    QFile::remove(m_main.drives.host("D:\\auf-d.txt"));
    m_main.list(0, "D:\\");
    // ASSERT, because the placeholder must exist before it can be selected.
    ASSERT_EQ(m_form->pane_models[0].text(0), "Keine Dateien gefunden");
    m_main.select(0, {"Keine Dateien gefunden"});
    const qsizetype before_enter = m_main.launcher.records().size();
    QTest::keyClick(&view(0), Qt::Key_Return);
    EXPECT_EQ(m_main.launcher.records().size(), before_enter);
}

TEST_F(Form4Test, KeysRunTheirCommandsAndShiftDeleteDeletesNothing) {
    focus(0);
    m_main.select(0, {"a.txt"});
    struct KeyCase {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* command; // null: no command at all
    };
    // Delete and F8 both map to one delete action, while Shift+Delete must trigger none at all.
    const KeyCase cases[] = {
        {Qt::Key_Delete, Qt::ShiftModifier, nullptr},
        {Qt::Key_Delete, {}, "datei_löschen"},
        {Qt::Key_F3, {}, "k2_öffnenmit_intern"},
        {Qt::Key_F4, {}, "datei_bearbeiten"},
        {Qt::Key_F5, {}, "kopierennach_anderesziel"},
        {Qt::Key_F6, {}, "datei_umbenennen"},
        {Qt::Key_F7, {}, "datei_neu_ordner"},
        {Qt::Key_F8, {}, "datei_löschen"},
        {Qt::Key_R, Qt::ControlModifier, "ansicht_aktualisieren"},
    };
    QList<QAction*> commands = m_form->findChildren<QAction*>();
    for (const KeyCase& c : cases) {
        // New spies on every action for each key, so a key firing a wrong or extra action shows up
        // as an extra name. The names come out in pointer order, which only works because at most
        // one is expected.
        std::map<QAction*, std::unique_ptr<QSignalSpy>> spies;
        for (QAction* command : commands)
            spies[command] = std::make_unique<QSignalSpy>(command, &QAction::triggered);
        // Each key goes to pane 0's view with a.txt selected.
        QTest::keyClick(&view(0), c.key, c.modifiers);
        // F4 opens an editor window, F6 and F7 leave a name being edited: close them so the
        // next key reaches the list.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<Form58*>(window))
                editor->close();
        // Any focused widget other than the list, such as an in-place name editor, is cancelled
        // with Escape.
        if (QWidget* editor = QApplication::focusWidget(); editor && editor != &view(0))
            QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        // Reactivating the window and refocusing pane 0 makes the next key reach the list again.
        QApplication::setActiveWindow(m_form);
        focus(0);
        QStringList triggered;
        for (const auto& [command, spy] : spies)
            if (spy->count() > 0)
                triggered << command->objectName();
        const QStringList expected =
            c.command ? QStringList{QString::fromUtf8(c.command)} : QStringList{};
        EXPECT_EQ(triggered, expected) << "key " << c.key;
        // After each key the remembered modifier must be back to 0, so Shift or Ctrl is not kept
        // as still held.
        EXPECT_EQ(m_main.state.modifier_key, 0) << "key " << c.key;
    }
}

// The plural form has two blanks before the count ("in  2 Objekten"), the singular one ("in 1
// Objekt").
TEST_F(Form4Test, TheSelectionSummaryCountsItemsAndAddsFileSizes) {
    focus(0);
    click_item(0, "a.txt");
    click_item(0, "b.txt", Qt::ControlModifier);
    // 1000 + 234 bytes, shown with a dot as thousands separator.
    EXPECT_EQ(m_form->Label4->text(), "1.234 Bytes in  2 Objekten");
    // A plain click replaces the selection; a folder adds 0 bytes but still counts as one object.
    click_item(0, "Sub");
    EXPECT_EQ(m_form->Label4->text(), "0 Bytes in 1 Objekt");

    // Ctrl+A selects every row, so the count is rowCount, including rows that contribute no bytes.
    QTest::keyClick(&view(0), Qt::Key_A, Qt::ControlModifier);
    const int items = m_form->pane_models[0].rowCount();
    EXPECT_EQ(m_form->Label4->text(),
              QString("1.002.233 Bytes in  %1 Objekten").arg(items)); // ".." and Sub add nothing
    // Inverting a full selection empties it, yet the summary keeps its last text.
    m_form->panes().invert_selection();
    EXPECT_TRUE(m_main.pane(0).selected_rows().isEmpty());
    EXPECT_EQ(m_form->Label4->text(), QString("1.002.233 Bytes in  %1 Objekten").arg(items));

    // A click on empty space near the viewport's bottom-right corner hits no item and blanks the
    // summary.
    QTest::mouseClick(view(0).viewport(), Qt::LeftButton, {},
                      view(0).viewport()->rect().bottomRight() - QPoint(2, 2));
    EXPECT_EQ(m_form->Label4->text(), "");
}

// Two panes on one folder share one item list until one of them writes; then only the writer gets
// its own copy.
TEST_F(Form4Test, PanesOnOneFolderStayApartWhenOneOfThemChanges) {
    m_main.list(1, "C:\\Daten");
    PaneModel& first = m_form->pane_models[0];
    PaneModel& second = m_form->pane_models[1];
    ASSERT_EQ(second.items(), first.items());
    // Equal data pointers show the list is shared, not merely equal.
    EXPECT_EQ(second.items().constData(), first.items().constData()); // one copy
    const int row = m_main.row_of(0, "a.txt");
    ASSERT_GE(row, 0);
    // Writing to the first pane detaches it, so the second still shows a.txt.
    first.set_text(row, "x.txt");
    EXPECT_EQ(first.text(row), "x.txt");
    EXPECT_EQ(second.text(row), "a.txt");
    // The appended row exists only in the first model.
    first.append_item({"neu", {}, " Ordner", {}, "Ordner"});
    EXPECT_EQ(second.rowCount(), first.rowCount() - 1);
    // Relisting the second pane onto D must leave the first pane's edited row alone.
    m_main.list(1, "D:\\");
    EXPECT_GE(m_main.row_of(1, "auf-d.txt"), 0);
    EXPECT_EQ(first.text(row), "x.txt");
}

TEST_F(Form4Test, SortingByDisplayedTextWithChecksThatFollowTheFocus) {
    m_main.list(1, "C:\\Daten");
    focus(1);
    m_form->panes().set_view_mode(PaneModel::details_view);
    // Emits the header signal directly, as a click on column 1 would.
    m_main.pane(1).details_view()->header()->sectionClicked(1); // "Größe"
    QStringList sizes;
    for (const PaneItem& item : m_form->pane_models[1].items())
        sizes << item.size;
    // Sorting compares the displayed text: the two empty size strings come first, then "1.000" <
    // "1.000.000" < "234" < "999" as strings, not as numbers.
    EXPECT_EQ(sizes, (QStringList{"", "", "1.000", "1.000.000", "234", "999"}));
    EXPECT_TRUE(action("sort_größe")->isChecked());
    EXPECT_TRUE(action("ansicht_details")->isChecked());

    // Moving the focus to pane 0 switches the check marks to that pane's own sort and view, name
    // and list.
    focus(0);
    EXPECT_TRUE(action("sort_name")->isChecked());
    EXPECT_FALSE(action("sort_größe")->isChecked());
    EXPECT_TRUE(action("ansicht_liste")->isChecked());
    EXPECT_FALSE(action("ansicht_details")->isChecked());

    // Pane 0's details header still sorts while the pane shows its list view, setting sort_key to
    // 3.
    m_main.pane(0).details_view()->header()->sectionClicked(3); // "Geändert"
    EXPECT_TRUE(action("sort_datum")->isChecked());
    EXPECT_EQ(m_form->pane_models[0].sort_key(), 3);
}

TEST_F(Form4Test, TheDriveBoxListsTheRootOfTheChosenDrive) {
    focus(0);
    // The entries start with the lowercase letter and colon, so a prefix match finds D.
    const int d = m_form->Drive1->findText("d:", Qt::MatchStartsWith);
    ASSERT_GE(d, 0);
    // Emits activated directly, as picking the entry would.
    m_form->Drive1->activated(d);
    EXPECT_EQ(caption(0), "D:\\");

    // A pane taking the focus sets the box to its own drive and lists nothing.
    m_main.list(1, "C:\\Daten");
    const QList<PaneItem> before = m_form->pane_models[1].items();
    focus(1);
    EXPECT_TRUE(m_form->Drive1->currentText().startsWith("c:"));
    EXPECT_EQ(caption(1), "C:\\Daten\\");
    // Focusing pane 1 leaves the current directory at C:\Daten and produces no dialog result, so
    // the box change neither listed nor asked anything.
    EXPECT_EQ(m_main.drives.fs().current_directory(), "C:\\Daten");
    EXPECT_EQ(m_main.state.dialog_result, "");
}

TEST_F(Form4Test, TheAddressLineListsATypedFolder) {
    m_form->Text1->setText("C:\\Daten\\Sub\\");
    QTest::keyClick(m_form->Text1, Qt::Key_Return);
    EXPECT_EQ(caption(0), "C:\\Daten\\Sub\\");
    // After listing, the address line holds the folder without its trailing backslash.
    EXPECT_EQ(m_form->Text1->text(), "C:\\Daten\\Sub");

    // Del and Ctrl+A edit the text there; no pane command runs.
    QSignalSpy deleted(action("datei_löschen"), &QAction::triggered);
    QSignalSpy all(action("auswahl_alles"), &QAction::triggered);
    // Keys go to the line edit itself: Ctrl+A selects its text and Delete erases it.
    m_form->Text1->setFocus();
    QTest::keyClick(m_form->Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_form->Text1, Qt::Key_Delete);
    // Neither pane action fired, although both keys are pane shortcuts elsewhere.
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_EQ(all.count(), 0);
    EXPECT_EQ(m_form->Text1->text(), "");
}

TEST_F(Form4Test, PointerSelectionWhileStartingUp) {
    focus(0);
    const QRect item = view(0).visualRect(view(0).model()->index(m_main.row_of(0, "a.txt"), 0));
    // Sends a move with no button held straight to the viewport; positions are viewport
    // coordinates.
    const auto move_to = [&](QPoint point) {
        QMouseEvent move(QEvent::MouseMove, point, view(0).viewport()->mapToGlobal(point),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view(0).viewport(), &move);
    };

    // Afterwards, pointing only records the item.
    move_to(item.center());
    // pointed_item is kept per pane and names the item under the pointer.
    EXPECT_EQ(m_main.state.pointed_item[0], "a.txt");
    EXPECT_FALSE(m_form->Timer1.isActive());

    // While starting up, resting on an item selects it after the hover timer's tick; a jump of
    // more than 60 twips starts the rest over.
    m_main.state.startup_phase = 2;
    move_to(item.center());
    // Each move is measured from the previous one: +1 arms Timer1, the 19-pixel jump to +20 stops
    // it, and the 1-pixel step to +21 arms it again.
    move_to(item.center() + QPoint(1, 0));
    EXPECT_TRUE(m_form->Timer1.isActive());
    move_to(item.center() + QPoint(20, 0));
    EXPECT_FALSE(m_form->Timer1.isActive());
    move_to(item.center() + QPoint(21, 0));
    ASSERT_TRUE(m_form->Timer1.isActive());
    // hover_tick is called directly instead of waiting for Timer1 to fire.
    m_form->panes().hover_tick();
    EXPECT_FALSE(m_form->Timer1.isActive());
    EXPECT_EQ(m_main.pane(0).selected_rows(), QList<int>{m_main.row_of(0, "a.txt")});
    // The hover selection updates the summary like a click would.
    EXPECT_EQ(m_form->Label4->text(), "1.000 Bytes in 1 Objekt");

    // Releasing the left button on a folder opens it.
    m_main.select(0, {"Sub"});
    m_main.state.pointed_item[0] = "Sub";
    // The handler is called directly for pane 0 with Sub both selected and pointed at.
    m_form->panes().mouse_up(0, 1);
    EXPECT_EQ(caption(0), "C:\\Daten\\Sub\\");
}

TEST_F(Form4Test, ToolbarOpenDoesNothingWithTwoItemsSelected) {
    focus(0);
    m_main.select(0, {"Sub", "a.txt"});
    // With two items selected, neither toolbar button opens anything; with only Sub, button 2
    // opens it.
    emit m_form->Sym1->button_clicked(2); // "Öffnen"
    emit m_form->Sym1->button_clicked(4); // "Anzeigen"
    EXPECT_EQ(caption(0), "C:\\Daten\\");
    m_main.select(0, {"Sub"});
    emit m_form->Sym1->button_clicked(2);
    EXPECT_EQ(caption(0), "C:\\Daten\\Sub\\");
}

TEST_F(Form4Test, HidingBarsMovesThePanesAndAResizeBurstIsLaidOutOnce) {
    // The panes' top is read while both bars are still shown.
    const int top_with_bars = m_form->Additional_b->y();
    action("symbolleisten_standard")->trigger();
    action("symbolleisten_statusleiste")->trigger();
    EXPECT_FALSE(action("symbolleisten_standard")->isChecked());
    EXPECT_TRUE(m_form->Sym1->isHidden());
    EXPECT_TRUE(m_form->Statusbar1->isHidden());
    // Both checks pin the same new top, once as an absolute value and once as a drop from the top
    // with bars.
    EXPECT_EQ(m_form->Additional_b->y(), (330 + 255) / 15);
    EXPECT_EQ(m_form->Additional_b->y(), top_with_bars - 390 / 15);
    // With the status bar hidden, the panes reach the window's last pixel row.
    EXPECT_EQ(m_form->Additional_b->geometry().bottom(), m_form->height() - 1);

    // Three resizes in a row make one burst.
    for (const int width : {700, 720, 740})
        m_form->resize(width, 500);
    // Delivers the posted resize events, but does not let any timer fire.
    QCoreApplication::sendPostedEvents();
    // The burst is laid out once its timer fires, not on each resize.
    EXPECT_TRUE(m_form->Timer4.isActive());
    // The burst is not laid out yet, so the width is not already the final one.
    EXPECT_NE(m_form->Additional_b->width(), 740 - 4);
    // Waits up to 500 × 10 ms for Timer4 to fire and stop.
    for (int tries = 0; tries < 500 && m_form->Timer4.isActive(); ++tries)
        QTest::qWait(10);
    EXPECT_FALSE(m_form->Timer4.isActive());
    // Once laid out, Additional_b is 4 pixels narrower than the window.
    EXPECT_EQ(m_form->Additional_b->width(), 740 - 4);
}

TEST_F(Form4Test, EditOpensAnEditorWindowForAFileOnly) {
    // The file holds a CRLF and two single-byte characters; the expected text shows the line feed
    // and those characters as read by the editor.
    m_main.drives.make_file("C:\\Daten\\brief.txt", "Liebe Anna,\r\nGr\xfc\xdf"
                                                    "e");
    // Relisting makes the new file appear in pane 0.
    m_main.list(0, "C:\\Daten");
    focus(0);
    // Only visible editor windows count, since a closed one may still exist as a top-level widget.
    const auto open_editors = [] {
        QList<Form58*> editors;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<Form58*>(window); editor && editor->isVisible())
                editors << editor;
        return editors;
    };
    m_main.select(0, {"Sub"});
    // With a folder selected, editing opens no window.
    action("datei_bearbeiten")->trigger();
    EXPECT_TRUE(open_editors().isEmpty());
    m_main.select(0, {"brief.txt"});
    action("datei_bearbeiten")->trigger();
    ASSERT_EQ(open_editors().size(), 1);
    Form58* editor = open_editors().first();
    EXPECT_EQ(editor->windowTitle(), "brief.txt - Bearbeiten");
    EXPECT_EQ(editor->RichTextBox1->toPlainText(), QString::fromUtf8("Liebe Anna,\nGrüße"));
    EXPECT_EQ(editor->Pfad->text(), "C:\\Daten");
    // The change counter starts at 0 and counts each edit, here one inserted character.
    EXPECT_EQ(editor->Changes->text(), "0");
    editor->RichTextBox1->insertPlainText("x");
    EXPECT_EQ(editor->Changes->text(), "1");
    editor->close();
}

TEST_F(Form4Test, TheSplitterWidensPaneOneWithinItsLimits) {
    // nav_ordner shows the splitter Image3 between the panes.
    action("nav_ordner")->trigger();
    ASSERT_TRUE(m_form->Image3->isVisible());
    // A move with the left button held, sent to Image3; x is relative to the splitter.
    const auto drag = [&](int x) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 5),
                         m_form->Image3->mapToGlobal(QPoint(x, 5)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(m_form->Image3, &move);
    };
    const int before = m_form->Additional->width();
    drag(40);
    EXPECT_EQ(m_form->Additional->width(), before + 40);
    // Pane Additional_b starts 4 pixels right of Additional's new edge.
    EXPECT_EQ(m_form->Additional_b->x(), before + 40 + 4);
    drag(2000); // beyond 90 % of the window
    // The width stays where the last allowed drag left it.
    EXPECT_EQ(m_form->Additional->width(), before + 40);
    // While dragging, the title shows a percentage; releasing the button restores the plain title.
    EXPECT_TRUE(m_form->windowTitle().endsWith(" % - Zonderel"));
    QTest::mouseRelease(m_form->Image3, Qt::LeftButton);
    EXPECT_EQ(m_form->windowTitle(), "Zonderel");
}

TEST_F(Form4Test, TheRightButtonPopsUpTheFileMenu) {
    focus(0);
    click_item(0, "a.txt");
    const QModelIndex item = view(0).model()->index(m_main.row_of(0, "a.txt"), 0);
    // A right click on the selected item pops up menue_k2; it is hidden afterwards so no popup is
    // left open.
    QTest::mouseClick(view(0).viewport(), Qt::RightButton, {}, view(0).visualRect(item).center());
    EXPECT_TRUE(m_form->menus().menue_k2->isVisible());
    m_form->menus().menue_k2->hide();
}

TEST_F(Form4Test, NewFolderAndRenameEditTheNameInThePane) {
    focus(0);
    // F7 creates the folder on disk at once, selects its row and starts editing its name.
    QTest::keyClick(&view(0), Qt::Key_F7);
    ASSERT_TRUE(m_main.drives.host_exists("C:\\Daten\\Neuer Ordner"));
    const int row = m_main.row_of(0, "Neuer Ordner");
    ASSERT_GE(row, 0);
    EXPECT_EQ(m_main.pane(0).selected_row(), row);
    EXPECT_EQ(m_main.state.rename_old_name, "Neuer Ordner");
    // The name is being edited at once; Enter hands the typed name over and opens nothing.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "Neuer Ordner");
    editor->selectAll();
    QTest::keyClicks(editor, "Ablage");
    // Return commits the typed name, renaming the folder on disk and in the model.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_main.drives.host_exists("C:\\Daten\\Ablage"));
    EXPECT_FALSE(m_main.drives.host_exists("C:\\Daten\\Neuer Ordner"));
    EXPECT_EQ(m_form->pane_models[0].text(row), "Ablage");
    // The caption is unchanged, so Return opened nothing.
    EXPECT_EQ(caption(0), "C:\\Daten\\");

    // F6 renames the selected entry; a name that exists is refused and the old one shown.
    PaneModel& model = m_form->pane_models[0];
    m_main.select(0, {"a.txt"});
    QTest::keyClick(&view(0), Qt::Key_F6);
    // setData with an existing name is refused: a.txt stays on disk and in the list, and b.txt
    // keeps its 234 bytes.
    model.setData(model.index(m_main.row_of(0, "a.txt"), 0), "b.txt", Qt::EditRole);
    EXPECT_TRUE(m_main.drives.host_exists("C:\\Daten\\a.txt"));
    EXPECT_GE(m_main.row_of(0, "a.txt"), 0);
    EXPECT_EQ(m_main.drives.content("C:\\Daten\\b.txt").size(), 234);
}

TEST_F(Form4Test, F5AndADropCopyTheSelectionOfTheActivePane) {
    m_main.desktop.on_show_modal([](QWidget& window) {
        if (auto* destination = qobject_cast<Form10*>(&window)) {
            destination->Combo1->setEditText("D:\\");
            destination->Command1->click();
        } else if (auto* progress = qobject_cast<Form14*>(&window)) {
            EXPECT_TRUE(test::run_copy_window(*progress));
        }
        return 0;
    });
    focus(0);
    m_main.select(0, {"a.txt"});
    QTest::keyClick(&view(0), Qt::Key_F5);
    // The copy on D has a.txt's 1000 bytes.
    EXPECT_EQ(m_main.drives.content("D:\\a.txt").size(), 1000);

    // A drop of pane 1's selection onto the folder item Sub of pane 0.
    m_main.list(1, "D:\\");
    m_main.select(1, {"auf-d.txt"});
    // hovered_item and drop_pane make Sub of pane 0 the drop target without a real drag.
    m_form->hovered_item[0] = "Sub";
    m_main.state.drop_pane = 0;
    // k4_abbrechen cancels the drop, so nothing arrives in Sub.
    m_form->menus().item("k4_abbrechen")->trigger();
    EXPECT_FALSE(m_main.drives.host_exists("C:\\Daten\\Sub\\auf-d.txt"));
    // k4_verschieben moves the file: it arrives in Sub and is gone from D.
    m_form->menus().item("k4_verschieben")->trigger();
    EXPECT_TRUE(m_main.drives.host_exists("C:\\Daten\\Sub\\auf-d.txt"));
    EXPECT_FALSE(m_main.drives.host_exists("D:\\auf-d.txt"));
}

TEST_F(Form4Test, WhatAWaitingBackgroundPassUsesIsNeitherDeletedRenamedNorPacked) {
    // D:\Weg is a file, so the destination D:\Weg\Ziel cannot be made and the copy pass hits an
    // error.
    m_main.drives.make_file("D:\\Weg", "a file where the pass needs a folder");
    m_main.desktop.on_show_modal([](QWidget& window) {
        if (auto* destination = qobject_cast<Form10*>(&window)) {
            destination->Combo1->setEditText("D:\\Weg\\Ziel");
            destination->Command1->click();
        } else if (auto* progress = qobject_cast<Form14*>(&window)) {
            // The progress window's handlers are called directly; the test then expects the pass
            // to wait with its error question in the jobs window.
            progress->timer1_timer();
            progress->command2_click();
        }
        return 0;
    });
    focus(0);
    m_main.select(0, {"a.txt"});
    QTest::keyClick(&view(0), Qt::Key_F5);
    // Returns the first visible top-level window of that class, or null.
    const auto window_of = [](const char* class_name) -> QWidget* {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits(class_name) && window->isVisible())
                return window;
        return nullptr;
    };
    // The pass waits in "Aufträge" for the answer to its error question.
    const auto question = [&]() -> Form52* {
        auto* jobs = qobject_cast<JobsWindow*>(window_of("zr::JobsWindow"));
        return jobs ? jobs->question() : nullptr;
    };
    // Waits up to 30 s for the question to appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return question() != nullptr; }, 30000));

    const QString title = CopyJobs::title_of(
        plan_copy(m_main.drives.fs(), {{"a.txt"}, "C:\\Daten\\", "D:\\Weg\\Ziel", false}));
    // No command below may open a modal window, such as a confirmation, while the pass holds
    // a.txt.
    const int asked = m_main.desktop.modal_count();
    for (const char* item : {"datei_löschen", "datei_umbenennen", "zip_packen"}) {
        SCOPED_TRACE(item);
        const qsizetype messages = m_main.desktop.messages().size();
        m_main.run(item);
        // Each refused command adds exactly one message, naming the file in use and the pass by
        // its title.
        ASSERT_EQ(m_main.desktop.messages().size(), messages + 1);
        EXPECT_EQ(m_main.desktop.messages().last().text, in_use_message("C:\\Daten\\a.txt", title));
    }
    EXPECT_EQ(m_main.desktop.modal_count(), asked);
    // Packing opened no file dialog, and a.txt keeps its 1000 bytes.
    EXPECT_TRUE(m_main.desktop.file_dialogs().isEmpty());
    EXPECT_EQ(m_main.drives.content("C:\\Daten\\a.txt").size(), 1000);
    EXPECT_EQ(m_main.state.rename_old_name, "") << "no label editing began";

    // Once the pass has ended, deleting asks again.
    question()->reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_of("zr::JobsWindow") == nullptr; }, 30000));
    m_main.run("datei_löschen");
    // With a.txt free again, deleting opens one modal window.
    EXPECT_EQ(m_main.desktop.modal_count(), asked + 1);
}

} // namespace zr
