/*
 * Tests for delete_command and Form19, its Ja/Nein question. Each run hands the command the
 * selected names, a Form8 whose Ordner holds Sub, the scripted desktop and a relisting callback.
 * The callback records the current folder in m_listed, so the tests can see whether and where the
 * pane was listed again. Optional members supply a trash can and the passes in use, so the tests
 * also cover moving entries to the trash and refusing entries a copy pass uses before any question
 * is asked.
 */
#include "main/fileops/delete_command.h"
#include "main/fileops/form19.h"
#include "main/fileops/in_use_refusal.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "tests/main/fileops/passes_in_use.h"
#include "tests/support/fixed_battery.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/linux_trash_can.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace zr {

namespace {

// C:\Daten holds a.txt, b.txt and Sub with in.txt; Sub is also listed as a folder in
// m_data.Ordner.
class Form19Test : public ::testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Daten\\Sub");
        m_drives.make_file("C:\\Daten\\Sub\\in.txt");
        m_drives.make_file("C:\\Daten\\a.txt");
        m_drives.make_file("C:\\Daten\\b.txt");
        ASSERT_TRUE(m_drives.fs().change_directory("C:\\Daten"));
        m_state.pane_folder[0] = "C:\\Daten\\";
        m_data.Ordner.add("Sub");
    }

    // Runs the command; the dialog is handled by what the test does with it.
    void run(const QStringList& selected, std::function<void(Form19&)> handle,
             TrashCan* trash = nullptr) {
        // A reference dynamic_cast throws std::bad_cast if the modal window is not a Form19.
        m_desktop.on_show_modal([handle](QWidget& window) {
            handle(dynamic_cast<Form19&>(window));
            return 0;
        });
        DeleteContext context{m_state,   m_drives.fs(),
                              m_desktop, m_data,
                              selected,  [this] { m_listed << m_drives.fs().current_directory(); }};
        context.trash = trash;
        // Null unless a test sets passes, in which case nothing is in use.
        context.in_use = m_in_use;
        delete_command(context);
    }

    test::TempDrives m_drives{"C"};
    test::ScriptedDesktop m_desktop;
    test::FixedBattery m_battery;
    ProgramState m_state;
    Form8 m_data{m_drives.fs(), m_battery, m_desktop};
    QStringList m_listed;
    const EntriesInUse* m_in_use = nullptr;
};

} // namespace

TEST_F(Form19Test, AsksWithTheQuestionAndItsTwoButtons) {
    const struct {
        QStringList selected;
        const char* question;
    } cases[] = {
        {{"a.txt"}, "Soll 'a.txt' wirklich gelöscht werden ?"},
        {{"a.txt", "Sub", "b.txt"}, "Sollen diese 3 Objekte wirklich gelöscht werden ?"},
    };
    for (const auto& c : cases) {
        run(c.selected, [&](Form19& form) {
            EXPECT_EQ(form.objectName(), "Form19");
            EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Löschen"));
            EXPECT_EQ(form.Label1->text(), QString::fromUtf8(c.question));
            EXPECT_EQ(form.Label1->objectName(), "Label1");
            EXPECT_FALSE(form.Image1->pixmap().isNull());
            EXPECT_EQ(form.Command1->text(), "Ja");
            EXPECT_TRUE(form.Command1->isDefault());
            EXPECT_EQ(form.Command2->text(), "Nein");
        });
    }
    // Returning without a click answers nothing, so no relisting happens and a.txt stays.
    EXPECT_EQ(m_desktop.modal_count(), 2);
    EXPECT_TRUE(m_listed.isEmpty());
    EXPECT_TRUE(m_drives.host_exists("C:\\Daten\\a.txt"));
}

TEST_F(Form19Test, JaDeletesAndListsTheFolderAgainNeinLeavesEverything) {
    const struct {
        const char* action;
        std::function<void(Form19&)> handle;
        bool deleted;
    } cases[] = {
        {"Nein", [](Form19& form) { QTest::mouseClick(form.Command2, Qt::LeftButton); }, false},
        {"Escape", [](Form19& form) { QTest::keyClick(&form, Qt::Key_Escape); }, false},
        {"Ja", [](Form19& form) { QTest::mouseClick(form.Command1, Qt::LeftButton); }, true},
    };
    for (const auto& c : cases) {
        run({"a.txt", "Sub", "b.txt"}, [&](Form19& form) {
            // The form is shown so that the clicks reach a visible window and isVisible tells
            // whether the answer closed it.
            form.show();
            c.handle(form);
            EXPECT_FALSE(form.isVisible()) << c.action;
        });
        EXPECT_EQ(m_drives.host_exists("C:\\Daten\\a.txt"), !c.deleted) << c.action;
        // Ja deletes the folder along with its contents.
        EXPECT_EQ(m_drives.host_exists("C:\\Daten\\Sub\\in.txt"), !c.deleted) << c.action;
        EXPECT_EQ(m_listed, c.deleted ? QStringList{"C:\\Daten"} : QStringList{}) << c.action;
    }
    // Only one desktop message arises across the three runs.
    EXPECT_EQ(m_desktop.messages().size(), 1);
}

TEST_F(Form19Test, NothingSelectedAsksNothing) {
    // An empty selection and one holding only .. never reach the question.
    for (const QStringList& selected : {QStringList{}, QStringList{".."}})
        run(selected, [](Form19&) { ADD_FAILURE() << "asked"; });
    EXPECT_EQ(m_desktop.modal_count(), 0);
    EXPECT_TRUE(m_listed.isEmpty());
}

TEST_F(Form19Test, ClicksWhileTheDeletionRunsAreIgnored) {
    run({"Sub", "a.txt"}, [&](Form19& form) {
        // The first event pump during the deletion tries Ja, Nein and reject while the work runs;
        // the form must stay open through all three.
        m_desktop.at_pump(1, [&form] {
            form.Command1->click();
            form.Command2->click();
            form.reject();
            EXPECT_TRUE(form.isVisible());
        });
        form.show();
        form.Command1->click();
    });
    // At least one pump shows the deletion let events through while it ran.
    EXPECT_GE(m_desktop.pump_count(), 1);
    EXPECT_EQ(m_desktop.messages().size(), 1);
    EXPECT_FALSE(m_drives.host_exists("C:\\Daten\\Sub"));
    EXPECT_FALSE(m_drives.host_exists("C:\\Daten\\a.txt"));
    EXPECT_EQ(m_listed, QStringList{"C:\\Daten"});
}

TEST_F(Form19Test, JaMovesTheEntriesIntoTheTrashUnlessTheProfileSaysIrrevocably) {
    QTemporaryDir data_home;
    // The trash lives in a temporary folder, keyed by the current user's id.
    LinuxTrashCan trash(data_home.path() + "/Trash", getuid());
    // No profile flag is 1, so the entries go to the trash rather than being deleted outright.
    m_state.profile_flags.fill("0");
    run(
        {"a.txt", "Sub"},
        [](Form19& form) {
            EXPECT_EQ(form.Label1->text(), "Sollen diese 2 Objekte wirklich gelöscht werden ?");
            QTest::mouseClick(form.Command1, Qt::LeftButton);
        },
        &trash);
    EXPECT_EQ(m_desktop.messages().size(), 1);
    EXPECT_FALSE(m_drives.host_exists("C:\\Daten\\a.txt"));
    EXPECT_FALSE(m_drives.host_exists("C:\\Daten\\Sub"));
    EXPECT_TRUE(QFile::exists(data_home.path() + "/Trash/files/a.txt"));
    // A folder moves to the trash whole, its contents kept below it.
    EXPECT_TRUE(QFile::exists(data_home.path() + "/Trash/files/Sub/in.txt"));
    EXPECT_EQ(m_listed, QStringList{"C:\\Daten"});
}

TEST_F(Form19Test, NothingIsAskedOrDeletedWhenACopyPassUsesASelectedEntry) {
    m_drives.make_file("C:\\Daten\\c.txt");
    test::PassesInUse passes;
    passes.add("Kopieren", m_drives.host("C:\\Daten\\a.txt"));
    passes.add("Verschieben", m_drives.host("C:\\Daten\\Sub\\in.txt"));
    m_in_use = &passes;
    // Flag 6 set to 1 deletes irrevocably, so the runs need no trash can.
    m_state.profile_flag(6) = "1"; // irrevocably
    const struct {
        QStringList selected;
        const char* refused_path; // null: deleted
        const char* title;
    } cases[] = {
        {{"b.txt", "a.txt"}, "C:\\Daten\\a.txt", "Kopieren"},
        {{"Sub"}, "C:\\Daten\\Sub", "Verschieben"}, // a folder above a used entry
        {{"c.txt", "b.txt"}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected.join(' ').toStdString());
        const qsizetype messages = m_desktop.messages().size();
        const int asked = m_desktop.modal_count();
        run(c.selected, [](Form19& form) { QTest::mouseClick(form.Command1, Qt::LeftButton); });
        for (const QString& name : c.selected)
            EXPECT_EQ(m_drives.host_exists("C:\\Daten\\" + name), c.refused_path != nullptr);
        if (!c.refused_path) {
            EXPECT_EQ(m_desktop.modal_count(), asked + 1);
            EXPECT_EQ(m_desktop.messages().size(), messages);
            continue;
        }
        // The refusal comes before the question, so no modal window was shown.
        EXPECT_EQ(m_desktop.modal_count(), asked) << "not asked";
        ASSERT_EQ(m_desktop.messages().size(), messages + 1);
        EXPECT_EQ(m_desktop.messages().last().text, in_use_message(c.refused_path, c.title));
    }
    EXPECT_TRUE(m_drives.host_exists("C:\\Daten\\Sub\\in.txt"));
    // Only the third case deleted anything, so the pane was listed once.
    EXPECT_EQ(m_listed, QStringList{"C:\\Daten"}) << "listed after the one deletion";
}

} // namespace zr
