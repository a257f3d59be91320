/*
 * Tests the folder-comparison command through a main-window harness. Each test creates files under
 * C:\Rechts and D:\Links, lists them in panes 0 and 1, sets selections, runs the command, and then
 * checks each pane's sorted selected names. Tests also check that no message was shown.
 */
#include "main/panes/pane_model.h"

#include "tests/support/main_window_harness.h"

#include <QFile>
#include <gtest/gtest.h>

namespace zr {

namespace {

class FolderComparisonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both folders exist before show(), so each test only has to add files and list the panes.
        m_main.drives.make_folder("C:\\Rechts");
        m_main.drives.make_folder("D:\\Links");
        m_main.show();
    }

    // The selected items' texts in sorted order, joined by "|".
    QString selected(int index) {
        QStringList texts = m_main.selected_texts(index);
        texts.sort();
        return texts.join(u'|');
    }
    void compare() { m_main.run("extras_verzeichnissevergleichen"); }

    // The harness has drives C, D and E; E is left empty for the empty-drive test.
    test::MainWindowHarness m_main{"CDE"};
};

TEST_F(FolderComparisonTest, SelectsWhatPaneOneLacksAndUnselectsPairsOfOtherLength) {
    m_main.drives.make_file({.path = "C:\\Rechts\\a.txt", .size = 10});
    m_main.drives.make_file({.path = "C:\\Rechts\\b.txt", .size = 20});
    m_main.drives.make_file({.path = "C:\\Rechts\\nur-hier.txt", .size = 5});
    m_main.drives.make_file({.path = "C:\\Rechts\\Gross.txt", .size = 5});
    m_main.drives.make_folder("C:\\Rechts\\Unterordner");
    m_main.drives.make_file({.path = "D:\\Links\\a.txt", .size = 10});
    m_main.drives.make_file({.path = "D:\\Links\\b.txt", .size = 25});
    m_main.drives.make_file({.path = "D:\\Links\\gross.txt", .size = 7});
    m_main.drives.make_file({.path = "D:\\Links\\nur-links.txt", .size = 1});
    m_main.list(0, "C:\\Rechts");
    // Listed last: the folder-name list now holds pane 1's folders only.
    m_main.list(1, "D:\\Links");
    // ".." and the folder are selected so the test can show the comparison clears them.
    m_main.select(0, {"..", "Unterordner", "b.txt"});
    m_main.select(1, {"a.txt", "b.txt", "nur-links.txt"});

    compare();
    // Traced: a.txt has 10 bytes on both sides and ends selected. b.txt has 20 against 25 and ends
    // unselected. Gross.txt has no exact name match in pane 1 (gross.txt differs in case), so it
    // counts as missing there and is selected, like nur-hier.txt.
    EXPECT_EQ(selected(0), "Gross.txt|a.txt|nur-hier.txt");
    // Pane 1 keeps a.txt and nur-links.txt and loses b.txt, whose pair differs in length.
    EXPECT_EQ(selected(1), "a.txt|nur-links.txt");
    EXPECT_TRUE(m_main.desktop.messages().isEmpty());
}

TEST_F(FolderComparisonTest, ALengthThatCannotBeReadCountsAsEqual) {
    m_main.drives.make_file({.path = "C:\\Rechts\\weg.txt", .size = 3});
    m_main.drives.make_file({.path = "D:\\Links\\weg.txt", .size = 4});
    m_main.list(0, "C:\\Rechts");
    m_main.list(1, "D:\\Links");
    m_main.select(1, {"weg.txt"});
    // Gone since the listing: its pair counts as equal, so pane 0 selects it.
    QFile::remove(m_main.drives.host("D:\\Links\\weg.txt"));
    compare();
    EXPECT_EQ(selected(0), "weg.txt");
    // Pane 1 keeps its selection of weg.txt, because the pair was not counted as differing.
    EXPECT_EQ(selected(1), "weg.txt");
}

TEST_F(FolderComparisonTest, TheLineOfAnEmptyDriveIsNeverSelected) {
    m_main.drives.make_file("D:\\x.txt");
    m_main.list(0, "E:\\");
    m_main.list(1, "D:\\");
    compare();
    // An empty drive lists one placeholder line instead of files, and the comparison leaves it
    // unselected.
    EXPECT_EQ(m_main.model(0).text(0), "Keine Dateien gefunden");
    EXPECT_EQ(selected(0), "");
}

} // namespace

} // namespace zr
