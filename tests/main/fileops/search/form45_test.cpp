/*
 * Checks the group-selection dialog as the main window uses it to add files to, or take them off,
 * the selection in pane 0. The dialog is shown modally, so each test first registers a callback
 * with the scripted desktop. When the menu action shows the dialog, that callback records its
 * title and its preselected mask, types a new mask and presses OK or Cancel. The test then
 * compares the pane's selected items and the status label.
 */
#include "main/fileops/search/form45.h"
#include "main/panes/form4.h"

#include "tests/support/main_window_harness.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zr {

namespace {

class Form45Test : public ::testing::Test {
protected:
    void SetUp() override {
        m_main.drives.make_folder("C:\\Daten");
        m_main.show();
        // A folder named like a text file lets tests prove that masks only ever touch files.
        m_main.drives.make_folder("C:\\Daten\\x.txt");
        m_main.drives.make_file({.path = "C:\\Daten\\A.TXT", .size = 1000});
        m_main.drives.make_file({.path = "C:\\Daten\\b.txt", .size = 234});
        m_main.drives.make_file({.path = "C:\\Daten\\c.bak", .size = 10});
        m_main.list(0, "C:\\Daten");
    }

    // Runs the menu item; the dialog gets the mask and the button to press.
    void group_selection(const char* item, const QString& mask, bool ok = true) {
        // Registered before the menu action runs, because the modal dialog is shown inside that
        // call; mask and ok are captured by value since the callback runs later.
        m_main.desktop.on_show_modal([this, mask, ok](QWidget& window) {
            auto& dialog = dynamic_cast<Form45&>(window);
            m_title = dialog.windowTitle();
            m_shown_mask = dialog.Text1->selectedText();
            m_mask_start = dialog.Text1->selectionStart();
            dialog.Text1->setText(mask);
            (ok ? dialog.Command1 : dialog.Command2)->click();
            EXPECT_FALSE(dialog.isVisible());
            // The callback's result is returned as the modal dialog's result.
            return 0;
        });
        m_main.run(item);
    }

    test::MainWindowHarness m_main{"CD"};
    QString m_title;
    QString m_shown_mask;
    int m_mask_start = -1;
};

} // namespace

TEST_F(Form45Test, SelectingAddsTheMatchingFilesToTheSelection) {
    m_main.select(0, {"c.bak"});
    group_selection("ansicht_gruppeauswählen", "*.txt");
    EXPECT_EQ(m_title, QString::fromUtf8("Gruppe auswählen"));
    EXPECT_EQ(m_shown_mask, "*.*");
    EXPECT_EQ(m_mask_start, 0);
    // c.bak stays selected, A.TXT matches *.txt despite its case, and the folder x.txt is not
    // added.
    EXPECT_EQ(m_main.selected_texts(0), (QStringList{"A.TXT", "b.txt", "c.bak"}));
    // Worked from the file sizes: 1000 + 234 + 10 = 1244 bytes over the three selected files.
    EXPECT_EQ(m_main.window().Label4->text(), "1.244 Bytes in  3 Objekten");
}

TEST_F(Form45Test, DeselectingLeavesTheOtherItemsSelected) {
    m_main.run("auswahl_alles");
    const QStringList all = m_main.selected_texts(0);
    ASSERT_TRUE(all.contains("x.txt"));
    group_selection("ansicht_gruppenauswahlrückgängig", "*.bak");
    EXPECT_EQ(m_title, QString::fromUtf8("Gruppenauswahl rückgängig"));
    QStringList expected = all;
    expected.removeAll("c.bak");
    EXPECT_EQ(m_main.selected_texts(0), expected);
    // A folder named like the mask stays as it is either way.
    group_selection("ansicht_gruppenauswahlrückgängig", "*.txt");
    // Here the folder x.txt stays selected even though its name matches the mask.
    EXPECT_TRUE(m_main.selected_texts(0).contains("x.txt"));
}

TEST_F(Form45Test, CancelAndAnEmptyMaskChangeNothing) {
    m_main.select(0, {"b.txt"});
    group_selection("ansicht_gruppeauswählen", "*.*", false);
    EXPECT_EQ(m_main.selected_texts(0), QStringList{"b.txt"});
    group_selection("ansicht_gruppenauswahlrückgängig", "");
    EXPECT_EQ(m_main.selected_texts(0), QStringList{"b.txt"});
    // A mask in another folder names no file of C:\Daten, so nothing changes.
    group_selection("ansicht_gruppeauswählen", "C:\\Zonderel\\*.*");
    EXPECT_EQ(m_main.selected_texts(0), QStringList{"b.txt"});
}

} // namespace zr
