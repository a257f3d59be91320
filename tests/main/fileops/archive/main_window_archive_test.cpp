#include "main/fileops/archive/form7.h"
#include "main/panes/form4.h"
#include "main/panes/pane_list.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "tests/main/fileops/archive/archive_peers.h"
#include "tests/support/fixed_battery.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace zr {

namespace {

using test::run_peer;

// The archive commands as the main window runs them: from its menu and from open_target.
class MainWindowArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        m_drives.make_folder("C:\\Daten");
        m_drives.make_file("C:\\Daten\\eins.txt", "1");
        m_drives.make_file("C:\\Daten\\zwei.txt", "2");
        const QString folder = m_drives.host("C:\\Daten");
        ASSERT_EQ(run_peer("zip", {"-q", "erst.zip", "eins.txt"}, folder).exit_code, 0);
        ASSERT_EQ(run_peer("zip", {"-q", "zweit.zip", "zwei.txt"}, folder).exit_code, 0);
        m_state.program_dir = "C:\\Zonderel\\";
        m_state.profile_flags.fill("0");
        m_desktop.on_show_modal([this](QWidget& window) {
            if (auto* form = qobject_cast<Form7*>(&window)) {
                m_target = form->Text1->text();
                m_entries.clear();
                for (int row = 0; row < form->List1->count(); ++row)
                    m_entries << form->List1->item(row)->text();
            }
            return 0;
        });
        m_form = std::make_unique<Form4>(m_state, m_services, m_data);
        m_form->show();
        (void)m_drives.fs().change_drive('C');
        m_state.navigate_target = "C:\\Daten";
        m_form->list_folder();
        select("erst.zip");
    }
    void TearDown() override {
        m_form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void select(const QString& text) {
        const PaneModel& model = m_form->pane_models[0];
        PaneList& list = *m_form->ListView1[0];
        list.select_all(false);
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.text(row) == text)
                list.make_selected_item(row);
    }
    void run(const char* item) { m_form->findChild<QAction*>(QString::fromUtf8(item))->trigger(); }

    test::TempDrives m_drives{"CD"};
    test::ScriptedDesktop m_desktop;
    test::RecordingLauncher m_launcher;
    test::FixedBattery m_battery;
    Services m_services{m_drives.settings(), m_drives.fs(), m_launcher, m_desktop};
    ProgramState m_state;
    Form8 m_data{m_drives.fs(), m_battery, m_desktop};
    std::unique_ptr<Form4> m_form;
    QString m_target;
    QStringList m_entries;
};

} // namespace

TEST_F(MainWindowArchiveTest, TheMenuUnpacksTheSelectedArchive) {
    run("zip_entpacken");
    EXPECT_EQ(m_target, "C:\\Entpackt\\erst\\");
    EXPECT_EQ(m_entries, QStringList{"eins.txt"});
}

TEST_F(MainWindowArchiveTest, AnArchiveOpenedFromTheAddressLineIsTheOneUnpacked) {
    // erst.zip stays selected in the pane.
    m_form->Text1->setText("zweit.zip");
    QTest::keyClick(m_form->Text1, Qt::Key_Return);
    EXPECT_EQ(m_target, "C:\\Entpackt\\zweit\\");
    EXPECT_EQ(m_entries, QStringList{"zwei.txt"});

    m_target.clear();
    m_state.navigate_target = "C:\\Daten\\zweit.zip";
    m_form->open_target();
    EXPECT_EQ(m_target, "C:\\Entpackt\\zweit\\");
    for (const QString& line : m_launcher.command_lines())
        EXPECT_FALSE(line.startsWith("explorer")) << line.toStdString();
}

TEST_F(MainWindowArchiveTest, TheMenuPacksTheSelectedEntries) {
    select("zwei.txt");
    m_desktop.answer_files({"D:\\neu.zip"});
    run("zip_packen");
    ASSERT_EQ(m_desktop.messages().size(), 1);
    EXPECT_EQ(m_desktop.messages()[0].title, "Dateien packen");
    EXPECT_EQ(run_peer("unzip", {"-Z1", m_drives.host("D:\\neu.zip")}).output, "zwei.txt\n");
}

} // namespace zr
