/*
 * Tests the Deletion command once into the trash and once for good, chosen by profile flag 6 as
 * the suite's parameter. The fixture gives drive C a folder Daten and a file beside it whose
 * content is checked to stay untouched. list() rebuilds what a folder listing leaves behind, and
 * delete_selected runs take_selection followed by delete_selection. The trash is a LinuxTrashCan
 * inside a temporary data home, so trashed() shows exactly what went into the trash during the
 * test.
 */
#include "main/fileops/deletion.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "tests/main/fileops/host_tree.h"
#include "tests/support/fixed_battery.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"
#include "common/linux_trash_can.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace zr {

namespace {

// Deleting in both ways the profile offers: into the trash (flag 6 "0") and for good ("1").
class DeletionTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Daten");
        m_drives.make_file("C:\\neben.txt", "beside");
        // All flags start at "0"; only flag 6 varies, taking "0" or "1" from the parameter.
        m_state.profile_flags.fill("0");
        m_state.profile_flag(6) = GetParam();
    }

    // What a listing of the folder leaves: the current directory, the pane's folder and the
    // folder-name list.
    void list(const QString& folder) {
        // The test stops at once if the folder cannot be entered, since every check after it
        // relies on the listing.
        ASSERT_TRUE(fs().change_directory(folder));
        m_state.active_pane = 0;
        // The pane's folder gets a trailing backslash, unlike the argument.
        m_state.pane_folder[0] = folder + "\\";
        m_data.Ordner.clear();
        // Hidden entries are included; value_or gives an empty list if the enumeration fails, and
        // Ordner receives only entries carrying the directory bit.
        const auto entries = fs().enumerate(folder + "\\*.*", attr::directory | attr::hidden);
        for (const DirEntry& entry : entries.value_or({}))
            if (entry.attributes & attr::directory)
                m_data.Ordner.add(entry.name);
    }
    // Runs the command's work as "Ja" does; returns the question.
    QString delete_selected(const QStringList& selected) {
        Deletion deletion(m_state, fs(), m_desktop, m_data, m_trash);
        const QString question = deletion.take_selection(selected);
        deletion.delete_selection();
        // After the deletion the current directory must equal the one Deletion records as its
        // start.
        EXPECT_EQ(deletion.start_directory(), fs().current_directory());
        return question;
    }
    QStringList remaining() const { return test::host_tree(m_drives.host("C:\\Daten")); }
    // Flag 6 "0" means deleting into the trash.
    bool into_trash() const { return QByteArray(GetParam()) == "0"; }
    // What the home trash holds: everything deleted into the trash, nothing deleted for good.
    QStringList trashed() const { return test::host_tree(m_data_home.path() + "/Trash/files"); }
    // When deleting for good, the trash is expected to stay empty whatever the case lists.
    QStringList trashed_if_into_trash(const QStringList& paths) const {
        return into_trash() ? paths : QStringList{};
    }

    LinuxDosFs& fs() { return m_drives.fs(); }

    test::TempDrives m_drives{"C"};
    test::ScriptedDesktop m_desktop;
    test::FixedBattery m_battery;
    ProgramState m_state;
    Form8 m_data{m_drives.fs(), m_battery, m_desktop};
    QTemporaryDir m_data_home;
    // The trash belongs to the test's own user id.
    LinuxTrashCan m_trash{m_data_home.path() + "/Trash", getuid()};
};

} // namespace

// Every test below runs twice, with flag 6 set to "0" and then to "1".
INSTANTIATE_TEST_SUITE_P(IntoTheTrashAndForGood, DeletionTest, ::testing::Values("0", "1"));

// ".." is dropped from the selection before counting; a single entry is named in quotes, several
// are counted, and nothing left gives an empty question and an empty list.
TEST_P(DeletionTest, QuestionCountsTheSelectedEntries) {
    const struct {
        QStringList selected;
        const char* question;
        QStringList list;
    } cases[] = {
        {{"a.txt"}, "Soll 'a.txt' wirklich gelöscht werden ?", {"a.txt"}},
        {{"b", "A", "c"}, "Sollen diese 3 Objekte wirklich gelöscht werden ?", {"A", "b", "c"}},
        {{"..", "a.txt"}, "Soll 'a.txt' wirklich gelöscht werden ?", {"a.txt"}},
        {{"..", "x", "y"}, "Sollen diese 2 Objekte wirklich gelöscht werden ?", {"x", "y"}},
        {{".."}, "", {}},
        {{}, "", {}},
    };
    for (const auto& c : cases) {
        // The item added before each case must be gone afterwards, so take_selection replaces
        // List1's contents with the sorted selection rather than appending to it.
        m_data.List1.add("vorher");
        Deletion deletion(m_state, fs(), m_desktop, m_data, m_trash);
        EXPECT_EQ(deletion.take_selection(c.selected), QString::fromUtf8(c.question));
        EXPECT_EQ(m_data.List1.items(), c.list);
    }
}

// Files go without a question, while each selected folder gets its own yes/no question; only Yes
// deletes it.
TEST_P(DeletionTest, EveryFolderIsAskedForAndOnlyYesDeletesIt) {
    const struct {
        MessageAnswer answer;
        QStringList remaining;
        QStringList trashed;
    } cases[] = {
        {MessageAnswer::no, {"Sub", "Sub/inner.txt"}, {"a.txt", "b.txt"}},
        {MessageAnswer::yes, {}, {"Sub", "Sub/inner.txt", "a.txt", "a_2.txt", "b.txt", "b_2.txt"}},
    };
    for (const auto& c : cases) {
        m_drives.make_file("C:\\Daten\\a.txt");
        m_drives.make_file("C:\\Daten\\b.txt");
        m_drives.make_folder("C:\\Daten\\Sub");
        m_drives.make_file("C:\\Daten\\Sub\\inner.txt");
        list("C:\\Daten");
        // Messages are counted before, so exactly one new message must come from this deletion.
        const qsizetype asked = m_desktop.messages().size();
        m_desktop.answer_messages({c.answer});
        EXPECT_EQ(delete_selected({"a.txt", "Sub", "b.txt"}),
                  "Sollen diese 3 Objekte wirklich gelöscht werden ?");
        ASSERT_EQ(m_desktop.messages().size(), asked + 1);
        const auto& message = m_desktop.messages().constLast();
        EXPECT_EQ(message.text, "Soll der Ordner 'Sub' und sein gesamter Inhalt gelöscht werden ?");
        EXPECT_EQ(message.title, QString::fromUtf8("Löschen"));
        EXPECT_EQ(message.buttons, MessageButtons::yes_no);
        EXPECT_EQ(message.icon, MessageIcon::question);
        EXPECT_EQ(remaining(), c.remaining);
        EXPECT_EQ(trashed(), trashed_if_into_trash(c.trashed));
        EXPECT_EQ(m_drives.content("C:\\neben.txt"), "beside");
    }
}

TEST_P(DeletionTest, ReadOnlyHiddenAndSystemFilesGoWithoutAQuestion) {
    // The last value combines four attribute bits, so no single attribute is needed for a file to
    // go without a question.
    const std::uint32_t attributes[] = {attr::read_only, attr::hidden, attr::system,
                                        attr::read_only | attr::hidden | attr::system |
                                            attr::archive};
    QStringList names;
    for (const std::uint32_t bits : attributes) {
        // Each file is named after its attribute bits, and names.sort() below matches the sorted
        // order of the trash listing.
        names << QString("f%1").arg(bits);
        m_drives.make_file({.path = "C:\\Daten\\" + names.constLast(), .attributes = bits});
    }
    list("C:\\Daten");
    delete_selected(names);
    EXPECT_EQ(remaining(), QStringList{});
    names.sort();
    EXPECT_EQ(trashed(), trashed_if_into_trash(names));
    EXPECT_TRUE(m_desktop.messages().isEmpty());
}

// Wildcard characters in selected names are taken literally: "*" and "?" remove only those files,
// "*.*" and the other files stay, and deleting folder "x?" leaves "xa", which the pattern would
// also match.
TEST_P(DeletionTest, NamesAreTakenLiterally) {
    for (const char* name : {"*", "?", "*.*", "a.txt", "b.txt"})
        m_drives.make_file(QString("C:\\Daten\\") + name);
    for (const char* folder : {"C:\\Daten\\x?", "C:\\Daten\\xa"}) {
        m_drives.make_folder(folder);
        m_drives.make_file(QString(folder) + "\\in.txt");
    }
    list("C:\\Daten");
    delete_selected({"*", "?"});
    EXPECT_EQ(remaining(),
              (QStringList{"*.*", "a.txt", "b.txt", "x?", "x?/in.txt", "xa", "xa/in.txt"}));
    m_desktop.answer_messages({MessageAnswer::yes});
    delete_selected({"x?"});
    EXPECT_EQ(remaining(), (QStringList{"*.*", "a.txt", "b.txt", "xa", "xa/in.txt"}));
    EXPECT_EQ(trashed(), trashed_if_into_trash({"*", "?", "x?", "x?/in.txt"}));
}

// The listing is taken first and then the disk changes: Weg disappears and wird-ordner turns from
// a file into a folder.
TEST_P(DeletionTest, VanishedAndChangedEntriesAreQuietlyPassedOver) {
    m_drives.make_folder("C:\\Daten\\Weg");
    m_drives.make_file("C:\\Daten\\gross.txt");
    m_drives.make_file("C:\\Daten\\x.txt");
    m_drives.make_file("C:\\Daten\\wird-ordner");
    list("C:\\Daten");
    ASSERT_TRUE(QDir(m_drives.host("C:\\Daten\\Weg")).removeRecursively());
    ASSERT_TRUE(QFile::remove(m_drives.host("C:\\Daten\\wird-ordner")));
    m_drives.make_folder("C:\\Daten\\wird-ordner");
    m_drives.make_file("C:\\Daten\\wird-ordner\\in.txt");

    // The count includes the names that no longer exist or never did; only ".." is left out.
    EXPECT_EQ(delete_selected({"..", "Weg", "fehlt.txt", "Gross.txt", "wird-ordner", "x.txt"}),
              "Sollen diese 5 Objekte wirklich gelöscht werden ?");
    EXPECT_TRUE(m_desktop.messages().isEmpty());
    // Gross.txt does not match gross.txt, and wird-ordner, no longer the file that was listed, is
    // neither asked for nor deleted; only x.txt goes.
    EXPECT_EQ(remaining(), (QStringList{"gross.txt", "wird-ordner", "wird-ordner/in.txt"}));
    EXPECT_EQ(trashed(), trashed_if_into_trash({"x.txt"}));
    EXPECT_EQ(m_drives.content("C:\\neben.txt"), "beside");
}

// Links to a folder, to a file and to nothing are removed without a question, although the folder
// link shows up in Ordner.
TEST_P(DeletionTest, ALinkIsRemovedWithoutAQuestionAndItsTargetKept) {
    m_drives.make_folder("C:\\Aussen\\Ziel");
    m_drives.make_file("C:\\Aussen\\Ziel\\wichtig.txt", "keep");
    m_drives.make_file("C:\\Aussen\\ziel.txt", "keep");
    m_drives.make_link("C:\\Daten\\zum-ordner", m_drives.host("C:\\Aussen\\Ziel"));
    m_drives.make_link("C:\\Daten\\zur-datei", m_drives.host("C:\\Aussen\\ziel.txt"));
    m_drives.make_link("C:\\Daten\\kaputt", "nirgends");
    list("C:\\Daten");
    ASSERT_TRUE(m_data.Ordner.contains("zum-ordner"));
    delete_selected({"zum-ordner", "zur-datei", "kaputt"});
    EXPECT_TRUE(m_desktop.messages().isEmpty());
    EXPECT_EQ(remaining(), QStringList{});
    // Links go into the trash as links.
    EXPECT_EQ(trashed(), trashed_if_into_trash({"kaputt", "zum-ordner", "zur-datei"}));
    // The link targets outside Daten stay with their content.
    EXPECT_EQ(test::host_tree(m_drives.host("C:\\Aussen")),
              (QStringList{"Ziel", "Ziel/wichtig.txt", "ziel.txt"}));
    EXPECT_EQ(m_drives.content("C:\\Aussen\\Ziel\\wichtig.txt"), "keep");
}

TEST_P(DeletionTest, AnEntryThatCannotGoLeavesTheRestToGo) {
    m_drives.make_folder("C:\\Daten\\Baum\\Sub");
    m_drives.make_file("C:\\Daten\\Baum\\Sub\\a.txt");
    // A host file whose name contains a backslash, which the DOS layer cannot name, sits inside
    // Baum\Sub.
    m_drives.make_host_file("C:\\Daten\\Baum\\Sub", "mit\\strich");
    m_drives.make_folder("C:\\Daten\\Zweig");
    m_drives.make_file("C:\\Daten\\Zweig\\b.txt");
    m_drives.make_file("C:\\Daten\\z.txt");
    list("C:\\Daten");
    m_desktop.answer_messages({MessageAnswer::yes, MessageAnswer::yes});
    delete_selected({"Baum", "Zweig", "z.txt"});
    EXPECT_EQ(m_desktop.messages().size(), 2);
    // Into the trash a folder goes whole, with what the layer cannot name.
    if (into_trash()) {
        EXPECT_EQ(remaining(), QStringList{});
        EXPECT_EQ(trashed(),
                  (QStringList{"Baum", "Baum/Sub", "Baum/Sub/a.txt", "Baum/Sub/mit\\strich",
                               "Zweig", "Zweig/b.txt", "z.txt"}));
    } else {
        EXPECT_EQ(remaining(), (QStringList{"Baum", "Baum/Sub", "Baum/Sub/mit\\strich"}));
        EXPECT_EQ(trashed(), QStringList{});
    }
    // The busy indicator is balanced even after the failure.
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

// The entries come from the pane's folder C:\Daten, not the current directory C:\Links, whose
// a.txt survives.
TEST_P(DeletionTest, EntriesAreTakenFromTheActivePanesFolder) {
    m_drives.make_folder("C:\\Links");
    m_drives.make_file("C:\\Links\\a.txt");
    m_drives.make_file("C:\\Daten\\a.txt");
    list("C:\\Daten");
    ASSERT_TRUE(fs().change_directory("C:\\Links"));
    delete_selected({"a.txt"});
    EXPECT_EQ(remaining(), QStringList{});
    EXPECT_EQ(trashed(), trashed_if_into_trash({"a.txt"}));
    EXPECT_TRUE(m_drives.host_exists("C:\\Links\\a.txt"));
}

} // namespace zr
