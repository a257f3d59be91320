#include "main/fileops/archive/unpacking.h"
#include "main/fileops/archive/zip_control.h"
#include "main/startup/program_state.h"
#include "main/tools/diskette_copy.h"

#include "tests/faults/keyed_copy.h"
#include "tests/faults/readable_strings.h"
#include "tests/main/fileops/host_tree.h"
#include "tests/main/tools/prompting_desktop.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/running_program.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/small_tmpfs.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace zr {

namespace {

// Bytes that no packer makes smaller.
QByteArray noise(qsizetype size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

QStringList message_texts(const test::ScriptedDesktop& desktop) {
    QStringList texts;
    for (const test::ScriptedDesktop::Message& message : desktop.messages())
        texts << message.text;
    return texts;
}

} // namespace

// A move by keys onto a full disk: the file that does not fit stays at the source, whole, and
// is reported; of a folder, what fits is copied and the rest named, and the folder stays.
TEST(FullDiskTest, AMoveOfAFileAndOfATreeKeepsWhatDidNotFitAtTheSource) {
    test::TempDrives drives{"CD"};
    test::SmallTmpfs tmpfs(drives.root(u'D'));
    if (!tmpfs.mounted())
        GTEST_SKIP() << tmpfs.reason().toStdString();
    const QByteArray big = noise(300 * 1024, 3);
    drives.make_folder("C:\\Daten\\Ordner");
    drives.make_file("C:\\Daten\\brief.bin", big);
    drives.make_file("C:\\Daten\\Ordner\\a.txt", "A");
    drives.make_file("C:\\Daten\\Ordner\\b.bin", big);
    ASSERT_TRUE(tmpfs.fill("füller", 100 * 1024));
    test::RunningProgram program(drives);
    program.press(Qt::Key_Return);
    ASSERT_EQ(program.caption(1), "C:\\Daten\\");

    EXPECT_EQ(test::copy_by_keys(program, "brief.bin", "D:\\", QString("Form52"), true),
              QString::fromUtf8("Datenträger ist voll."));
    EXPECT_EQ(drives.content("C:\\Daten\\brief.bin"), big);
    EXPECT_EQ(test::host_tree(drives.root(u'D')), QStringList{"füller"}) << "no temporary file";

    EXPECT_EQ(test::copy_by_keys(program, "Ordner", "D:\\", QString(), true),
              QString::fromUtf8("1 Datei wurde nicht kopiert:\n\nC:\\Daten\\Ordner\\b.bin "
                                "(Datenträger ist voll)"));
    EXPECT_EQ(test::host_tree(drives.root(u'D')),
              (QStringList{"Ordner", "Ordner/a.txt", "füller"}));
    EXPECT_EQ(test::host_tree(drives.host("C:\\Daten")),
              (QStringList{"Ordner", "Ordner/a.txt", "Ordner/b.bin", "brief.bin"}))
        << "folders are only copied";
}

// Unpacking onto a full disk: what fits is unpacked, an existing file that the new one would
// replace stays whole, no part is left, and the entry is named.
TEST(FullDiskTest, UnpackingKeepsTheOldFileAndNamesTheEntryThatDidNotFit) {
    test::TempDrives drives{"CE"};
    test::SmallTmpfs tmpfs(drives.root(u'E'));
    if (!tmpfs.mounted())
        GTEST_SKIP() << tmpfs.reason().toStdString();
    const QByteArray big = noise(600 * 1024, 7);
    const QByteArray old = noise(200 * 1024, 8);
    drives.make_folder("C:\\Quelle");
    drives.make_file("C:\\Quelle\\a.txt", "A");
    drives.make_file("C:\\Quelle\\gross.bin", big);
    drives.make_file("C:\\Quelle\\z.txt", "Z");
    QProcess zip;
    zip.setWorkingDirectory(drives.host("C:\\Quelle"));
    zip.start("zip", {"-q", "-X", "../archiv.zip", "a.txt", "gross.bin", "z.txt"});
    ASSERT_TRUE(zip.waitForFinished(-1) && zip.exitCode() == 0) << "Info-ZIP zip is needed";
    drives.make_folder("E:\\Ziel");
    drives.make_file("E:\\Ziel\\gross.bin", old);
    ASSERT_TRUE(tmpfs.fill("füller", 300 * 1024));
    test::ScriptedDesktop desktop;
    desktop.answer_messages({MessageAnswer::ok, MessageAnswer::ok});
    ZipControl control(drives.fs());

    const QStringList entries{"a.txt", "gross.bin", "z.txt"};
    EXPECT_EQ(Unpacking::unpack(drives.fs(), desktop, control, "C:\\archiv.zip", "E:\\Ziel\\",
                                entries, {true, true, true}),
              UnpackEnd::done);

    EXPECT_EQ(message_texts(desktop).value(1),
              "Die folgenden Dateien wurden nicht entpackt:\r\rgross.bin");
    EXPECT_EQ(drives.content("E:\\Ziel\\gross.bin"), old);
    EXPECT_EQ(drives.content("E:\\Ziel\\a.txt"), "A");
    EXPECT_EQ(drives.content("E:\\Ziel\\z.txt"), "Z");
    EXPECT_EQ(test::host_tree(drives.root(u'E')),
              (QStringList{"Ziel", "Ziel/a.txt", "Ziel/gross.bin", "Ziel/z.txt", "füller"}))
        << "no part of the new gross.bin";
    EXPECT_EQ(desktop.busy_depth(), 0);
}

// The diskette copy keeps the whole source disk in the program directory. When that cannot
// take it, full or read-only, no target gets an incomplete copy as if it were whole.
TEST(FullDiskTest, ADisketteCopyThatTheProgramDirectoryCannotKeepWritesNoTarget) {
    for (const bool read_only : {false, true}) {
        SCOPED_TRACE(read_only ? "read-only" : "full");
        test::TempDrives drives{"C"};
        drives.add_drive(u'A', {DriveType::removable, "QUELLE", "/dev/zr-diskette"});
        test::SmallTmpfs tmpfs(drives.add_drive(u'P'));
        if (!tmpfs.mounted())
            GTEST_SKIP() << tmpfs.reason().toStdString();
        drives.make_file("A:\\a.txt", "A");
        drives.make_file("A:\\gross.bin", noise(600 * 1024, 9));
        drives.make_file("A:\\z.txt", "Z");
        ASSERT_TRUE(tmpfs.fill("füller", 300 * 1024));
        if (read_only) {
            ASSERT_TRUE(tmpfs.set_read_only(true));
        }
        ProgramState state;
        state.program_dir = "P:\\";
        test::PromptingDesktop desktop;
        test::RecordingLauncher launcher;
        desktop.empty_disk_at_target_prompt(drives.root(u'A'));
        desktop.script.answer_messages({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::no});
        ASSERT_TRUE(drives.fs().change_drive(u'C'));

        DisketteCopy(state, drives.fs(), launcher, desktop).run("a: [QUELLE]");

        EXPECT_EQ(message_texts(desktop.script),
                  (QStringList{"Legen Sie die Quelldiskette ein",
                               "Der Inhalt der Quelldiskette konnte nicht im Programmverzeichnis "
                               "zwischengespeichert werden. Es wurde keine Kopie erstellt."}));
        EXPECT_TRUE(launcher.records().isEmpty()) << "no label for a copy that was not made";
        EXPECT_EQ(test::host_tree(drives.root(u'P')), QStringList{"füller"}) << "no work file";
        EXPECT_EQ(test::host_tree(drives.root(u'A')), (QStringList{"a.txt", "gross.bin", "z.txt"}))
            << "no disk was asked for";
        EXPECT_EQ(desktop.script.busy_depth(), 0);
    }
}

} // namespace zr
