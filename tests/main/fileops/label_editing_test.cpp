/*
 * Tests for LabelEditing, the rename done by editing an entry's label in place. before_label_edit
 * accepts or refuses the item and keeps its name in ProgramState::rename_old_name.
 * after_label_edit then renames to the typed text and reports both the result and the text to
 * show. With a desktop and passes in use it refuses at either step, at the start for an entry a
 * pass uses and at the end for a used target name or for an entry a pass took up meanwhile.
 */
#include "main/fileops/in_use_refusal.h"
#include "main/fileops/label_editing.h"
#include "main/startup/program_state.h"

#include "tests/main/fileops/passes_in_use.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

class LabelEditingTest : public testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Daten");
        m_drives.make_folder("C:\\Daten\\Archiv");
        // The two files hold different texts, so a rename that overwrote one with the other would
        // show up in their contents.
        m_drives.make_file("C:\\Daten\\brief.txt", "Liebe Anna");
        m_drives.make_file("C:\\Daten\\antwort.txt", "Lieber Ben");
        ASSERT_TRUE(m_drives.fs().change_directory("C:\\Daten"));
    }

    test::TempDrives m_drives{"C"};
    ProgramState m_state;
    // Built with no desktop and no passes, so nothing is in use for these tests.
    LabelEditing m_editing{m_state, m_drives.fs()};
};

} // namespace

TEST_F(LabelEditingTest, BeginningKeepsTheNameOfAnEntryOnly) {
    EXPECT_TRUE(m_editing.before_label_edit(QStringLiteral("brief.txt")));
    EXPECT_EQ(m_state.rename_old_name, "brief.txt");
    // The loop runs after a successful start on brief.txt, so each refused start must also clear
    // the name kept from before.
    for (const std::optional<QString>& item :
         {std::optional<QString>(), std::optional<QString>(".."), std::optional<QString>("")}) {
        EXPECT_FALSE(m_editing.before_label_edit(item));
        EXPECT_EQ(m_state.rename_old_name, "");
        // With no name kept, the end renames nothing, not even the current folder to neu.
        EXPECT_FALSE(m_editing.after_label_edit(QStringLiteral("neu")).renamed);
    }
    EXPECT_TRUE(m_drives.host_exists("C:\\Daten"));
    EXPECT_FALSE(m_drives.host_exists("C:\\neu"));
}

TEST_F(LabelEditingTest, RenamesOrKeepsTheOldName) {
    struct Case {
        std::optional<QString> typed;
        bool renamed;
    };
    // Wildcard characters are taken as an ordinary name. Refused: an existing file or folder,
    // empty text, the same name, a cancelled edit (nullopt), any path with a separator or a drive,
    // .. and text with a line break.
    const Case cases[] = {
        {QStringLiteral("Brief an Anna.txt"), true},
        {QStringLiteral("*.?"), true},
        {QStringLiteral("antwort.txt"), false},
        {QStringLiteral("Archiv"), false},
        {QStringLiteral(""), false},
        {QStringLiteral("brief.txt"), false},
        {std::nullopt, false},
        {QStringLiteral("Archiv\\brief.txt"), false},
        {QStringLiteral("Archiv/brief.txt"), false},
        {QStringLiteral("..\\brief.txt"), false},
        {QStringLiteral("C:brief.txt"), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("zwei\nZeilen"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.value_or("(abgebrochen)").toStdString());
        ASSERT_TRUE(m_editing.before_label_edit(QStringLiteral("brief.txt")));

        const LabelEditEnd end = m_editing.after_label_edit(c.typed);

        EXPECT_EQ(end.renamed.ok(), c.renamed);
        const QString now_called = c.renamed ? *c.typed : QStringLiteral("brief.txt");
        EXPECT_EQ(end.shown_text, now_called);
        // The content follows the file under whichever name it now has.
        EXPECT_EQ(m_drives.content("C:\\Daten\\" + now_called), "Liebe Anna");
        EXPECT_EQ(m_drives.content("C:\\Daten\\antwort.txt"), "Lieber Ben");
        EXPECT_FALSE(m_drives.host_exists("C:\\Daten\\Archiv\\brief.txt"));
        EXPECT_FALSE(m_drives.host_exists("C:\\brief.txt"));
        if (c.renamed) {
            // Each rename is undone so the next case starts again from brief.txt.
            ASSERT_TRUE(m_drives.fs().rename(*c.typed, QStringLiteral("brief.txt")));
        }
    }
}

TEST_F(LabelEditingTest, RenamesAFolder) {
    ASSERT_TRUE(m_editing.before_label_edit(QStringLiteral("Archiv")));
    const LabelEditEnd end = m_editing.after_label_edit(QStringLiteral("Ablage 2024"));
    // On failure the error code is printed as its number.
    EXPECT_TRUE(end.renamed) << code_number(end.renamed.error());
    EXPECT_EQ(end.shown_text, "Ablage 2024");
    EXPECT_TRUE(m_drives.fs().is_folder("Ablage 2024"));
    EXPECT_FALSE(m_drives.host_exists("C:\\Daten\\Archiv"));
}

TEST_F(LabelEditingTest, NeitherAnEntryAPassUsesNorTheNameItWouldTakeIsRenamed) {
    m_drives.make_file("C:\\Daten\\Archiv\\alt.txt", "alt");
    test::ScriptedDesktop desktop;
    test::PassesInUse passes;
    passes.add("Kopieren", m_drives.host("C:\\Daten\\brief.txt"));
    passes.add("Verschieben", m_drives.host("C:\\Daten\\Archiv\\alt.txt"));
    // neu.txt does not exist; the pass only uses it as a name, so the rename must not take it.
    passes.add("Neu", m_drives.host("C:\\Daten\\neu.txt"));
    LabelEditing editing{m_state, m_drives.fs(), desktop, &passes};
    struct Case {
        const char* item;
        const char* typed;
        bool begins;
        const char* refused_path; // null: renamed
        const char* title;
    };
    const Case cases[] = {
        {"brief.txt", "", false, "C:\\Daten\\brief.txt", "Kopieren"},
        {"Archiv", "", false, "C:\\Daten\\Archiv", "Verschieben"},
        {"antwort.txt", "neu.txt", true, "C:\\Daten\\neu.txt", "Neu"},
        {"antwort.txt", "Antwort an Anna.txt", true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const qsizetype messages = desktop.messages().size();
        ASSERT_EQ(editing.before_label_edit(QString(c.item)), c.begins);
        if (c.begins) {
            const LabelEditEnd end = editing.after_label_edit(QString(c.typed));
            EXPECT_EQ(end.renamed.ok(), c.refused_path == nullptr);
            // A refused end keeps showing the old name.
            EXPECT_EQ(end.shown_text, c.refused_path ? c.item : c.typed);
        }
        // A refused item still exists under its old name; the renamed antwort.txt does not.
        EXPECT_EQ(m_drives.host_exists(QStringLiteral("C:\\Daten\\") + c.item),
                  c.refused_path != nullptr);
        if (!c.refused_path) {
            EXPECT_EQ(desktop.messages().size(), messages);
            continue;
        }
        ASSERT_EQ(desktop.messages().size(), messages + 1);
        EXPECT_EQ(desktop.messages().last().text, in_use_message(c.refused_path, c.title));
    }
    EXPECT_EQ(m_drives.content("C:\\Daten\\brief.txt"), "Liebe Anna");
    EXPECT_EQ(m_drives.content("C:\\Daten\\Archiv\\alt.txt"), "alt");
    EXPECT_FALSE(m_drives.host_exists("C:\\Daten\\neu.txt"));

    // A pass queued while the name is typed keeps the entry as it is.
    ASSERT_TRUE(editing.before_label_edit(QStringLiteral("Antwort an Anna.txt")));
    passes.add("Später", m_drives.host("C:\\Daten\\Antwort an Anna.txt"));
    // The end checks the passes again, so the pass added after the start refuses the rename.
    EXPECT_FALSE(editing.after_label_edit(QStringLiteral("Antwort.txt")).renamed);
    EXPECT_EQ(m_drives.content("C:\\Daten\\Antwort an Anna.txt"), "Lieber Ben");
    EXPECT_EQ(desktop.messages().last().text,
              in_use_message("C:\\Daten\\Antwort an Anna.txt", "Später"));
}

} // namespace zr
