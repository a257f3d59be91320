#include "main/startup/program_state.h"
#include "main/tools/diskette_copy.h"

#include "tests/faults/keyed_copy.h"
#include "tests/faults/readable_strings.h"
#include "tests/main/fileops/host_tree.h"
#include "tests/main/tools/prompting_desktop.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/running_program.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QMessageBox>
#include <gtest/gtest.h>

namespace zr {

namespace {

// A FIFO would block whoever opens it for reading until a writer comes; a socket cannot be
// opened at all. A tree holding both is copied, deleted and put on a diskette without them.
void make_tree_with_fifo_and_socket(test::TempDrives& drives, const QString& folder) {
    drives.make_folder(folder + "\\Tief");
    drives.make_file(folder + "\\gut.txt", "G");
    drives.make_fifo(folder + "\\rohr");
    drives.make_socket(folder + "\\Tief\\sockel");
    drives.make_file(folder + "\\Tief\\unten.txt", "U");
}

} // namespace

TEST(FifoAndSocketTest, ACopyAndADeleteOfATreeWithAFifoAndASocketGoThrough) {
    test::TempDrives drives{"CD"};
    make_tree_with_fifo_and_socket(drives, "C:\\Daten\\Ordner");
    test::RunningProgram program(drives);
    program.press(Qt::Key_Return);
    ASSERT_EQ(program.caption(1), "C:\\Daten\\");

    const QString said = test::copy_by_keys(program, "Ordner", "D:\\", QString());
    EXPECT_EQ(said, QString::fromUtf8("2 Dateien wurden nicht kopiert:\n\n"
                                      "C:\\Daten\\Ordner\\Tief\\sockel (keine gewöhnliche Datei)\n"
                                      "C:\\Daten\\Ordner\\rohr (keine gewöhnliche Datei)"));
    EXPECT_EQ(test::host_tree(drives.root(u'D')),
              (QStringList{"Ordner", "Ordner/Tief", "Ordner/Tief/unten.txt", "Ordner/gut.txt"}));

    // For good, so that the tree is walked and not moved whole into the trash.
    program.state().profile_flag(6) = "1";
    program.when_window_shows("Form19", [&](QWidget&) { program.press(Qt::Key_Return); });
    program.when_window_shows("", [&](QWidget& shown) {
        EXPECT_EQ(qobject_cast<QMessageBox*>(&shown)->text(),
                  "Soll der Ordner 'Ordner' und sein gesamter Inhalt gelöscht werden ?");
        program.press(Qt::Key_Return);
    });
    program.press(Qt::Key_F8);
    EXPECT_TRUE(program.windows_handled());
    EXPECT_FALSE(drives.host_exists("C:\\Daten\\Ordner"));
    EXPECT_EQ(program.current_text(1), "..");
}

TEST(FifoAndSocketTest, ADisketteCopyLeavesAFifoAndASocketOut) {
    test::TempDrives drives{"C"};
    drives.add_drive(u'A', {DriveType::removable, "QUELLE", "/dev/zr-diskette"});
    drives.make_folder("C:\\Zonderel");
    make_tree_with_fifo_and_socket(drives, "A:\\Ordner");
    ProgramState state;
    state.program_dir = "C:\\Zonderel\\";
    test::PromptingDesktop desktop;
    test::RecordingLauncher launcher;
    desktop.empty_disk_at_target_prompt(drives.root(u'A'));
    desktop.script.answer_messages({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::no});
    ASSERT_TRUE(drives.fs().change_drive(u'C'));

    DisketteCopy(state, drives.fs(), launcher, desktop).run("a: [QUELLE]");

    EXPECT_EQ(test::host_tree(drives.root(u'A')),
              (QStringList{"Ordner", "Ordner/Tief", "Ordner/Tief/unten.txt", "Ordner/gut.txt"}));
    EXPECT_EQ(drives.content("A:\\Ordner\\Tief\\unten.txt"), "U");
    EXPECT_TRUE(test::host_tree(drives.host("C:\\Zonderel")).isEmpty()) << "no work file";
}

} // namespace zr
