/*
 * Runs the archive commands the way the main window triggers them: the zip_entpacken and
 * zip_packen menu entries, the address line and open_target. SetUp uses Info-ZIP to pack eins.txt
 * and zwei.txt into erst.zip and zweit.zip inside C:\Daten, lists that folder in pane 0 and
 * selects erst.zip. The modal hook records the target and entries each Form7 opens with.
 */
#include "main/fileops/archive/form7.h"
#include "main/panes/form4.h"

#include "tests/main/fileops/archive/archive_peers.h"
#include "tests/support/main_window_harness.h"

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
        m_main.drives.make_folder("C:\\Daten");
        m_main.drives.make_file("C:\\Daten\\eins.txt", "1");
        m_main.drives.make_file("C:\\Daten\\zwei.txt", "2");
        const QString folder = m_main.drives.host("C:\\Daten");
        ASSERT_EQ(run_peer("zip", {"-q", "erst.zip", "eins.txt"}, folder).exit_code, 0);
        ASSERT_EQ(run_peer("zip", {"-q", "zweit.zip", "zwei.txt"}, folder).exit_code, 0);
        m_main.desktop.on_show_modal([this](QWidget& window) {
            if (auto* form = qobject_cast<Form7*>(&window)) {
                m_target = form->Text1->text();
                m_entries.clear();
                for (int row = 0; row < form->List1->count(); ++row)
                    m_entries << form->List1->item(row)->text();
            }
            return 0;
        });
        m_main.show();
        m_main.list(0, "C:\\Daten");
        m_main.select(0, {"erst.zip"});
    }

    test::MainWindowHarness m_main{"CD"};
    QString m_target;
    QStringList m_entries;
};

} // namespace

TEST_F(MainWindowArchiveTest, TheMenuUnpacksTheSelectedArchive) {
    m_main.run("zip_entpacken");
    EXPECT_EQ(m_target, "C:\\Entpackt\\erst\\");
    EXPECT_EQ(m_entries, QStringList{"eins.txt"});
}

// A name typed relative to the pane's folder and confirmed with Return unpacks that archive, not
// the selected erst.zip. open_target with a full archive path does the same and launches no
// explorer command line.
TEST_F(MainWindowArchiveTest, AnArchiveOpenedFromTheAddressLineIsTheOneUnpacked) {
    // erst.zip stays selected in the pane.
    m_main.window().Text1->setText("zweit.zip");
    QTest::keyClick(m_main.window().Text1, Qt::Key_Return);
    EXPECT_EQ(m_target, "C:\\Entpackt\\zweit\\");
    EXPECT_EQ(m_entries, QStringList{"zwei.txt"});

    m_target.clear();
    m_main.state.navigate_target = "C:\\Daten\\zweit.zip";
    m_main.window().open_target();
    EXPECT_EQ(m_target, "C:\\Entpackt\\zweit\\");
    for (const QString& line : m_main.launcher.command_lines())
        EXPECT_FALSE(line.startsWith("explorer")) << line.toStdString();
}

TEST_F(MainWindowArchiveTest, TheMenuPacksTheSelectedEntries) {
    // The selection is replaced by zwei.txt, so the new archive holds exactly that one name.
    m_main.select(0, {"zwei.txt"});
    m_main.desktop.answer_files({"D:\\neu.zip"});
    m_main.run("zip_packen");
    ASSERT_EQ(m_main.desktop.messages().size(), 1);
    EXPECT_EQ(m_main.desktop.messages()[0].title, "Dateien packen");
    EXPECT_EQ(run_peer("unzip", {"-Z1", m_main.drives.host("D:\\neu.zip")}).output, "zwei.txt\n");
}

} // namespace zr
