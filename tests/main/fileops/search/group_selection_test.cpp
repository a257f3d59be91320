/*
 * Tests the selection-by-mask logic apart from any window, against a fake pane and a temporary
 * DOS-style file system. group_selection_rows takes the file system, a mask and the pane's items,
 * and returns the row numbers whose files the mask names in the current folder.
 * apply_group_selection feeds those rows to the pane's set_selected in select or deselect mode and
 * then asks the pane to refresh its status. The title helpers map the dialog's two titles to those
 * modes and back.
 */
#include "main/fileops/search/group_selection.h"

#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zr {

namespace {

// A pane whose selection is a set of rows.
class FakePane final : public GroupSelectionPane {
public:
    const QList<PaneItem>& items() const override { return list; }
    // Adds rows without duplicating them and removes every copy of a row, so rows the mask does
    // not name keep their state.
    void set_selected(const QList<int>& rows, bool selected) override {
        for (const int row : rows) {
            if (selected && !this->selected.contains(row))
                this->selected << row;
            if (!selected)
                this->selected.removeAll(row);
        }
    }
    // Counts calls, so a test can check that the status is refreshed once per apply.
    void update_selection_status() override { ++status_updates; }

    QStringList selected_texts() const {
        QStringList texts;
        for (const int row : selected)
            texts << list.at(row).text;
        // Sorted, so the order in which rows were selected does not matter to comparisons.
        texts.sort();
        return texts;
    }

    QList<PaneItem> list;
    QList<int> selected;
    int status_updates = 0;
};

// Only the text and the type column are set; the other fields stay empty.
PaneItem file_item(const QString& text) {
    return {text, {}, {}, {}, QStringLiteral("Datei")};
}

class GroupSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder named x.txt, a b.txt in another folder, and hidden and read-only files give
        // masks things they must not pick or must still pick.
        m_drives.make_folder("C:\\Daten\\x.txt");
        m_drives.make_folder("C:\\Andere");
        for (const char* file : {"C:\\Daten\\A.TXT", "C:\\Daten\\b.txt", "C:\\Daten\\c.bak",
                                 "C:\\Daten\\d", "C:\\Andere\\b.txt"})
            m_drives.make_file(file);
        m_drives.make_file({.path = "C:\\Daten\\nur-lesen.txt", .attributes = attr::read_only});
        m_drives.make_file({.path = "C:\\Daten\\.versteckt.txt", .attributes = attr::hidden});
        // Relative masks are resolved against this current folder.
        ASSERT_TRUE(m_drives.fs().change_directory("C:\\Daten"));
        // As the pane lists them: folders first, then files, hidden ones too.
        m_pane.list = {{"x.txt", {}, {}, {}, "Ordner"}};
        // The rows are 0 x.txt, 1 .versteckt.txt, 2 A.TXT, 3 b.txt, 4 c.bak, 5 d, 6 nur-lesen.txt;
        // tests below use these numbers.
        for (const char* name : {".versteckt.txt", "A.TXT", "b.txt", "c.bak", "d", "nur-lesen.txt"})
            m_pane.list << file_item(QString::fromUtf8(name));
    }

    QStringList rows_for(const QString& mask) {
        // The returned rows become the fake selection, so the texts come back sorted.
        m_pane.selected = group_selection_rows(m_drives.fs(), mask, m_pane.list);
        return m_pane.selected_texts();
    }

    test::TempDrives m_drives;
    FakePane m_pane;
};

} // namespace

TEST_F(GroupSelectionTest, TheTitleTellsTheMode) {
    EXPECT_EQ(group_selection_mode(QString::fromUtf8("Gruppe auswählen")),
              GroupSelectionMode::select);
    EXPECT_EQ(group_selection_mode(QString::fromUtf8("Gruppenauswahl rückgängig")),
              GroupSelectionMode::deselect);
    // A title that is neither of the two gives no mode.
    EXPECT_EQ(group_selection_mode("Zonderel"), std::nullopt);
    EXPECT_EQ(group_selection_title(GroupSelectionMode::deselect),
              QString::fromUtf8("Gruppenauswahl rückgängig"));
}

TEST_F(GroupSelectionTest, AMaskNamesTheMatchingFilesOfTheCurrentFolder) {
    const struct {
        const char* mask;
        QStringList texts;
    } cases[] = {
        {"*.txt", {"A.TXT", "b.txt", "nur-lesen.txt"}},
        {"*.*", {"A.TXT", "b.txt", "c.bak", "d", "nur-lesen.txt"}},
        {"*.", {"d"}},
        {"B.TXT", {"b.txt"}},
        {"**??", {"A.TXT", "b.txt", "c.bak", "nur-lesen.txt"}},
        {"C:\\Daten\\*.bak", {"c.bak"}},
        {"..\\Daten\\*.bak", {"c.bak"}},
        {"C:*.bak", {"c.bak"}},
        // Names of another folder never select items of this one.
        {"C:\\Andere\\*.txt", {}},
        {"C:\\nirgends\\*.txt", {}},
        {"Z:\\*.txt", {}},
        {"", {}},
        {"*.xyz", {}},
    };
    // The mask is streamed with a failure, so the failing case is named.
    for (const auto& c : cases)
        EXPECT_EQ(rows_for(QString::fromUtf8(c.mask)), c.texts) << c.mask;
}

TEST_F(GroupSelectionTest, NamesThatDifferOnlyInCaseEachTakeTheirOwnItem) {
    m_drives.make_file("C:\\Daten\\a.txt");
    // The pane holds A.TXT before a.txt; each file selects its own item once.
    m_pane.list.insert(3, file_item("a.txt"));
    // Inserting a.txt at row 3 moves b.txt to row 4.
    ASSERT_EQ(m_pane.list[4].text, "b.txt");
    const QList<int> rows = group_selection_rows(m_drives.fs(), "a.txt", m_pane.list);
    // Both A.TXT and a.txt match, and each file takes its own row, so two rows come back rather
    // than one row twice.
    EXPECT_EQ(rows.size(), 2);
    EXPECT_EQ(rows_for("a.txt"), (QStringList{"A.TXT", "a.txt"}));
    // An item whose case no longer matches its file is still found.
    m_pane.list[4].text = "b.TXT";
    // The item's text no longer matches its file's case, yet the row is still picked.
    EXPECT_EQ(rows_for("b.txt"), QStringList{"b.TXT"});
}

TEST_F(GroupSelectionTest, SelectingExtendsAndDeselectingKeepsTheRest) {
    // Row 4 is c.bak.
    m_pane.selected = {4}; // c.bak
    apply_group_selection(m_drives.fs(), m_pane, GroupSelectionMode::select, "*.txt");
    EXPECT_EQ(m_pane.selected_texts(), (QStringList{"A.TXT", "b.txt", "c.bak", "nur-lesen.txt"}));
    // Selecting adds the *.txt files to c.bak and refreshes the status exactly once.
    EXPECT_EQ(m_pane.status_updates, 1);

    m_pane.selected.clear();
    // Selects all seven rows, including the folder and the hidden file.
    for (int row = 0; row < m_pane.list.size(); ++row)
        m_pane.selected << row;
    apply_group_selection(m_drives.fs(), m_pane, GroupSelectionMode::deselect, "*.bak");
    // Only c.bak leaves; the six other rows stay selected.
    EXPECT_EQ(m_pane.selected_texts(),
              (QStringList{".versteckt.txt", "A.TXT", "b.txt", "d", "nur-lesen.txt", "x.txt"}));
    // A mask that names nothing changes nothing.
    apply_group_selection(m_drives.fs(), m_pane, GroupSelectionMode::deselect, "");
    // Still the six rows left by the previous step.
    EXPECT_EQ(m_pane.selected.size(), 6);
}

} // namespace zr
