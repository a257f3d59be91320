#include "main/fileops/search/form45.h"
#include "main/panes/form4.h"
#include "main/panes/pane_list.h"

#include "tests/main/fileops/search/main_window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zr {

namespace {

class Form45Test : public test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        m_drives.make_folder("C:\\Daten\\x.txt");
        m_drives.make_file({.path = "C:\\Daten\\A.TXT", .size = 1000});
        m_drives.make_file({.path = "C:\\Daten\\b.txt", .size = 234});
        m_drives.make_file({.path = "C:\\Daten\\c.bak", .size = 10});
        list(0, "C:\\Daten");
    }

    // Runs the menu item; the dialog gets the mask and the button to press.
    void group_selection(const char* item, const QString& mask, bool ok = true) {
        m_desktop.on_show_modal([this, mask, ok](QWidget& window) {
            auto& dialog = dynamic_cast<Form45&>(window);
            m_title = dialog.windowTitle();
            m_shown_mask = dialog.Text1->selectedText();
            m_mask_start = dialog.Text1->selectionStart();
            dialog.Text1->setText(mask);
            (ok ? dialog.Command1 : dialog.Command2)->click();
            EXPECT_FALSE(dialog.isVisible());
            return 0;
        });
        run(item);
    }
    void select(const QStringList& texts) {
        pane(0).select_all(false);
        for (int row = 0; row < model(0).rowCount(); ++row)
            if (texts.contains(model(0).text(row)))
                pane(0).make_selected_item(row);
    }

    QString m_title;
    QString m_shown_mask;
    int m_mask_start = -1;
};

} // namespace

TEST_F(Form45Test, SelectingAddsTheMatchingFilesToTheSelection) {
    select({"c.bak"});
    group_selection("ansicht_gruppeauswählen", "*.txt");
    EXPECT_EQ(m_title, QString::fromUtf8("Gruppe auswählen"));
    EXPECT_EQ(m_shown_mask, "*.*");
    EXPECT_EQ(m_mask_start, 0);
    EXPECT_EQ(selected_texts(0), (QStringList{"A.TXT", "b.txt", "c.bak"}));
    EXPECT_EQ(m_form->Label4->text(), "1.244 Bytes in  3 Objekten");
}

TEST_F(Form45Test, DeselectingLeavesTheOtherItemsSelected) {
    run("auswahl_alles");
    const QStringList all = selected_texts(0);
    ASSERT_TRUE(all.contains("x.txt"));
    group_selection("ansicht_gruppenauswahlrückgängig", "*.bak");
    EXPECT_EQ(m_title, QString::fromUtf8("Gruppenauswahl rückgängig"));
    QStringList expected = all;
    expected.removeAll("c.bak");
    EXPECT_EQ(selected_texts(0), expected);
    // A folder named like the mask stays as it is either way.
    group_selection("ansicht_gruppenauswahlrückgängig", "*.txt");
    EXPECT_TRUE(selected_texts(0).contains("x.txt"));
}

TEST_F(Form45Test, CancelAndAnEmptyMaskChangeNothing) {
    select({"b.txt"});
    group_selection("ansicht_gruppeauswählen", "*.*", false);
    EXPECT_EQ(selected_texts(0), QStringList{"b.txt"});
    group_selection("ansicht_gruppenauswahlrückgängig", "");
    EXPECT_EQ(selected_texts(0), QStringList{"b.txt"});
    group_selection("ansicht_gruppeauswählen", "C:\\Zonderel\\*.*");
    EXPECT_EQ(selected_texts(0), QStringList{"b.txt"});
}

} // namespace zr
