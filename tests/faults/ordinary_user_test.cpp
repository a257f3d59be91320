#include "main/fileops/recursive_lister.h"
#include "main/startup/program_state.h"

#include "tests/faults/keyed_copy.h"
#include "tests/faults/readable_strings.h"
#include "tests/main/fileops/host_tree.h"
#include "tests/support/running_program.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace zr {

namespace {

// Root reads every folder: as root, the test runs itself again as nobody.
bool ran_as_nobody() {
    if (geteuid() != 0)
        return false;
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (setpriv.isEmpty()) {
        ADD_FAILURE() << "setpriv (util-linux) is needed to run as nobody";
        return true;
    }
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv,
                {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                 QCoreApplication::applicationFilePath(),
                 QStringLiteral("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    const bool ended = child.waitForFinished(-1);
    const QString said = QString::fromLocal8Bit(child.readAll());
    EXPECT_TRUE(ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        << said.toStdString();
    EXPECT_TRUE(said.contains("[  PASSED  ] 1 test.")) << said.toStdString();
    return true;
}

// A folder its owner may not read, beside files and a folder that may be read.
void make_tree_with_a_closed_folder(test::TempDrives& drives) {
    drives.make_folder("C:\\Daten\\Ordner\\Geheim");
    drives.make_folder("C:\\Daten\\Ordner\\Sub");
    drives.make_file("C:\\Daten\\Ordner\\Geheim\\g.txt", "G");
    drives.make_file("C:\\Daten\\Ordner\\Sub\\tief.txt", "T");
    drives.make_file("C:\\Daten\\Ordner\\offen.txt", "O");
    ASSERT_EQ(chmod(QFile::encodeName(drives.host("C:\\Daten\\Ordner\\Geheim")).constData(), 0), 0);
}

void open_closed_folder(test::TempDrives& drives) {
    chmod(QFile::encodeName(drives.host("C:\\Daten\\Ordner\\Geheim")).constData(), 0755);
}

} // namespace

TEST(OrdinaryUserTest, TheWalkPassesOverAFolderItMayNotReadAndListsTheRest) {
    if (ran_as_nobody())
        return;
    test::TempDrives drives{"C"};
    make_tree_with_a_closed_folder(drives);
    ProgramState state;
    test::ScriptedDesktop desktop;
    RecursiveLister lister(state, drives.fs(), desktop);
    lister.set_folder("C:\\Daten\\Ordner");
    lister.search();
    open_closed_folder(drives);

    EXPECT_EQ(state.search_done, 1);
    EXPECT_EQ(lister.found_files(),
              (QStringList{"C:\\Daten\\Ordner\\Sub\\tief.txt", "C:\\Daten\\Ordner\\offen.txt"}));
    ASSERT_EQ(lister.passed_over().size(), 1);
    EXPECT_EQ(lister.passed_over()[0].path, "C:\\Daten\\Ordner\\Geheim");
    EXPECT_EQ(lister.passed_over()[0].error, ErrorCode::permission_denied);
    EXPECT_TRUE(desktop.messages().isEmpty()) << "the program goes on without a word";
}

TEST(OrdinaryUserTest, ACopyLeavesOutAFolderItMayNotReadAndCopiesTheRest) {
    if (ran_as_nobody())
        return;
    test::TempDrives drives{"CD"};
    make_tree_with_a_closed_folder(drives);
    test::RunningProgram program(drives);
    program.press(Qt::Key_Return);
    ASSERT_EQ(program.caption(1), "C:\\Daten\\");

    const QString said = test::copy_by_keys(program, "Ordner", "D:\\", QString());
    open_closed_folder(drives);

    EXPECT_EQ(said, QString::fromUtf8("1 Eintrag wurde nicht kopiert:\n\nC:\\Daten\\Ordner\\Geheim "
                                      "(Ordner nicht lesbar: Zugriff verweigert)"));
    EXPECT_EQ(test::host_tree(drives.root(u'D')),
              (QStringList{"Ordner", "Ordner/Sub", "Ordner/Sub/tief.txt", "Ordner/offen.txt"}));
    EXPECT_EQ(drives.content("D:\\Ordner\\Sub\\tief.txt"), "T");
    program.press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(program.current_text(1), "Ordner") << "the program goes on";
}

} // namespace zr
