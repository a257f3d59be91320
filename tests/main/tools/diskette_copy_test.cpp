/*
 * Checks DisketteCopy against TempDrives, where A is a removable disk labelled QUELLE and C holds
 * the program folder. The expected sequence is as follows. After the source prompt, each readable
 * file of the disk is read into a numbered work file ~vqdN.tmp in the program folder, and
 * ~dcopy.tmp lists each work file followed by its source path. After the target prompt, the files
 * are written back and LABEL.EXE is run hidden through COMMAND.COM. Another copy is then offered.
 * The tests also check cancelled and pulled disks, hostile list entries, names the list cannot
 * hold, and that work files, drives and folders are restored at the end.
 */
#include "main/startup/program_state.h"
#include "main/tools/diskette_copy.h"

#include "tests/main/tools/prompting_desktop.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace zr {

namespace {

const QString source_prompt = QStringLiteral("Legen Sie die Quelldiskette ein");
const QString target_prompt = QStringLiteral("Legen Sie die Zieldiskette ein");
const QString another_copy =
    QStringLiteral("Möchten Sie noch eine Kopie dieser Diskette erstellen ?");
// The message shown when the source cannot be read. The copy stops without writing anything.
const QString source_not_ready = QStringLiteral(
    "Die Quelldiskette in Laufwerk A: ist nicht bereit. Es wurde keine Kopie erstellt.");
// The message shown when the target cannot be written. The target prompt follows again.
const QString target_not_ready = QStringLiteral(
    "Die Zieldiskette in Laufwerk A: ist nicht bereit. Es wurde nichts geschrieben.");

class DisketteCopyTest : public testing::Test {
protected:
    // A has a label and a device path. The program folder holds only settings.0, and C:\Zonderel
    // is current when a test starts.
    DisketteCopyTest() {
        m_drives.add_drive(u'A', {DriveType::removable, QStringLiteral("QUELLE"),
                                  QStringLiteral("/dev/zr-diskette")});
        m_drives.make_folder("C:\\Zonderel");
        m_drives.make_file("C:\\Zonderel\\settings.0", "Standard\r\n");
        m_state.program_dir = QStringLiteral("C:\\Zonderel\\");
        (void)fs().change_drive(u'C');
        (void)fs().change_directory(QStringLiteral("C:\\Zonderel"));
    }

    LinuxDosFs& fs() { return m_drives.fs(); }

    // The answers are consumed in the order the messages appear.
    void run(std::initializer_list<MessageAnswer> answers) {
        m_desktop.script.answer_messages(answers);
        DisketteCopy(m_state, fs(), m_launcher, m_desktop).run(QStringLiteral("a: [QUELLE]"));
    }

    // Another disk, without any file, in drive A.
    void insert_empty_disk() {
        const QString root = m_drives.root(u'A');
        QDir(root).removeRecursively();
        QDir().mkpath(root);
    }
    // Swaps the disk when the target is asked for and keeps what the program folder held then.
    void insert_empty_disk_at_target_prompt() {
        m_desktop.on_message = [this](const QString& text) {
            if (text != target_prompt)
                return;
            m_list_at_target = m_drives.content("C:\\Zonderel\\~dcopy.tmp");
            m_files_at_target = files_of("C:\\Zonderel");
            insert_empty_disk();
        };
    }
    QStringList files_of(const QString& folder) const {
        return QDir(m_drives.host(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // Files and folders alike, hidden ones included, with . and .. left out.
    QStringList entries_of(const QString& folder) const {
        return QDir(m_drives.host(folder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QStringList messages() const {
        QStringList texts;
        for (const auto& message : m_desktop.script.messages())
            texts << message.text;
        return texts;
    }
    // A run must end with only settings.0 in the program folder, C current at C:\Zonderel, and the
    // busy cursor released.
    void expect_clean_end() {
        EXPECT_EQ(files_of("C:\\Zonderel"), QStringList{"settings.0"});
        EXPECT_EQ(fs().current_drive(), u'C');
        EXPECT_EQ(fs().current_directory(), "C:\\Zonderel");
        EXPECT_EQ(m_desktop.script.busy_depth(), 0);
    }

    test::TempDrives m_drives{QStringLiteral("C")};
    ProgramState m_state;
    test::PromptingDesktop m_desktop;
    test::RecordingLauncher m_launcher;
    QByteArray m_list_at_target;
    QStringList m_files_at_target;
};

} // namespace

TEST_F(DisketteCopyTest, FilesOnlyInTheRootComeBackOnTheTargetWithTheSourceLabel) {
    m_drives.make_file({.path = "A:\\eins.txt", .content = "1", .attributes = attr::read_only});
    m_drives.make_file("A:\\Zwei.txt", "22");
    insert_empty_disk_at_target_prompt();

    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::no});

    // The list alternates work file and source path, each ended by CR LF, and numbers the work
    // files from 1.
    EXPECT_EQ(m_list_at_target, "~vqd1.tmp\r\nA:\\eins.txt\r\n~vqd2.tmp\r\nA:\\Zwei.txt\r\n");
    EXPECT_EQ(m_files_at_target,
              (QStringList{"settings.0", "~dcopy.tmp", "~vqd1.tmp", "~vqd2.tmp"}));
    // The read-only file is written back like any other, and the files keep the case of their
    // names.
    EXPECT_EQ(entries_of("A:\\"), (QStringList{"Zwei.txt", "eins.txt"}));
    EXPECT_EQ(m_drives.content("A:\\eins.txt"), "1");
    EXPECT_EQ(m_drives.content("A:\\Zwei.txt"), "22");
    ASSERT_EQ(m_launcher.records().size(), 1);
    EXPECT_EQ(m_launcher.records()[0].command_line, "COMMAND.COM /C LABEL.EXE a: QUELLE");
    EXPECT_EQ(m_launcher.records()[0].style, WindowStyle::hidden);
    EXPECT_EQ(messages(), (QStringList{source_prompt, target_prompt, another_copy}));
    for (const auto& message : m_desktop.script.messages())
        EXPECT_EQ(message.title, "Diskette kopieren");
    // The source prompt offers OK and Cancel with an exclamation icon. The another-copy question
    // offers Yes and No with an information icon.
    EXPECT_EQ(m_desktop.script.messages()[0].buttons, MessageButtons::ok_cancel);
    EXPECT_EQ(m_desktop.script.messages()[0].icon, MessageIcon::exclamation);
    EXPECT_EQ(m_desktop.script.messages()[2].buttons, MessageButtons::yes_no);
    EXPECT_EQ(m_desktop.script.messages()[2].icon, MessageIcon::information);
    expect_clean_end();
}

TEST_F(DisketteCopyTest, AnEmptyFolderIsMissingOnTheTargetAndDeeperFilesComeFirst) {
    m_drives.make_folder("A:\\leer");
    m_drives.make_folder("A:\\tief\\unten");
    m_drives.make_file("A:\\tief\\unten\\x.txt", "x");
    m_drives.make_file("A:\\y.txt", "y");
    insert_empty_disk_at_target_prompt();

    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::no});

    // The file in the deeper folder gets work file 1, ahead of the root file.
    EXPECT_EQ(m_list_at_target,
              "~vqd1.tmp\r\nA:\\tief\\unten\\x.txt\r\n~vqd2.tmp\r\nA:\\y.txt\r\n");
    // Leer held no file, so it is absent from the target. Tief is recreated for the file inside
    // it.
    EXPECT_EQ(entries_of("A:\\"), (QStringList{"tief", "y.txt"}));
    EXPECT_EQ(m_drives.content("A:\\tief\\unten\\x.txt"), "x");
    expect_clean_end();
}

TEST_F(DisketteCopyTest, CancelAtTheTargetPromptLeavesNoWorkFileAndWritesNothing) {
    m_drives.make_file("A:\\eins.txt", "1");
    m_drives.make_folder("A:\\sub");
    m_drives.make_file("A:\\sub\\zwei.txt", "2");

    // Cancel at the target prompt: nothing is written, no label is set, and the source disk keeps
    // its entries.
    run({MessageAnswer::ok, MessageAnswer::cancel});

    EXPECT_EQ(messages(), (QStringList{source_prompt, target_prompt}));
    EXPECT_TRUE(m_launcher.records().isEmpty());
    EXPECT_EQ(entries_of("A:\\"), (QStringList{"eins.txt", "sub"}));
    expect_clean_end();
}

TEST_F(DisketteCopyTest, CancelAtTheSourcePromptReadsNothing) {
    m_drives.make_file("A:\\eins.txt", "1");
    m_desktop.on_message = [this](const QString&) { m_files_at_target = files_of("C:\\Zonderel"); };

    // Cancel at the source prompt: only that prompt is shown.
    run({MessageAnswer::cancel});

    EXPECT_EQ(messages(), QStringList{source_prompt});
    EXPECT_EQ(m_desktop.script.busy_depth(), 0);
    expect_clean_end();
}

TEST_F(DisketteCopyTest, YesToAnotherCopyWritesTheSameFilesAgainWithoutAPrompt) {
    m_drives.make_file("A:\\eins.txt", "1");
    int questions = 0;
    // The disk is swapped at the target prompt and again at the first another-copy question, so
    // the second copy lands on a fresh disk.
    m_desktop.on_message = [&](const QString& text) {
        if (text == target_prompt || (text == another_copy && ++questions == 1))
            insert_empty_disk();
    };

    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::yes, MessageAnswer::no});

    // The second copy shows no source or target prompt, only the another-copy question again, and
    // the label is set once per copy.
    EXPECT_EQ(messages(), (QStringList{source_prompt, target_prompt, another_copy, another_copy}));
    EXPECT_EQ(m_drives.content("A:\\eins.txt"), "1");
    EXPECT_EQ(m_launcher.command_lines(), (QStringList{"COMMAND.COM /C LABEL.EXE a: QUELLE",
                                                       "COMMAND.COM /C LABEL.EXE a: QUELLE"}));
    expect_clean_end();
}

TEST_F(DisketteCopyTest, TheCurrentFolderOfEveryDriveIsRestored) {
    m_drives.make_folder("A:\\sub");
    m_drives.make_file("A:\\sub\\x.txt", "x");
    (void)fs().change_directory(QStringLiteral("A:\\sub"));

    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::no});

    // A's current folder, A:\sub, comes back after the run, as well as C's.
    EXPECT_EQ(fs().current_directory(u'A'), "A:\\sub");
    expect_clean_end();
}

TEST_F(DisketteCopyTest, AProgramDirectoryOnTheSourceDiskIsLeftOut) {
    // Here the program folder lies on the disk being copied, so the work files and the list go
    // there.
    m_state.program_dir = QStringLiteral("A:\\Zonderel\\");
    m_drives.make_folder("A:\\Zonderel");
    m_drives.make_file("A:\\Zonderel\\settings.0", "Standard\r\n");
    m_drives.make_file("A:\\daten.txt", "d");
    QByteArray list;
    m_desktop.on_message = [&](const QString& text) {
        if (text == target_prompt)
            list = m_drives.content("A:\\Zonderel\\~dcopy.tmp");
    };

    run({MessageAnswer::ok, MessageAnswer::cancel});

    // Only daten.txt is listed, and nothing from the program folder.
    EXPECT_EQ(list, "~vqd1.tmp\r\nA:\\daten.txt\r\n");
    // After the cancel only settings.0 remains in A:\Zonderel.
    EXPECT_EQ(files_of("A:\\Zonderel"), QStringList{"settings.0"});
}

TEST_F(DisketteCopyTest, TheCleanUpAndTheWritePhaseKeepToTheirOwnFiles) {
    m_drives.make_file("A:\\eins.txt", "1");
    m_drives.make_folder("C:\\Daten");
    m_drives.make_file("C:\\Daten\\wichtig.txt", "bleibt");
    m_desktop.on_message = [this](const QString& text) {
        if (text != target_prompt)
            return;
        // Pairs that no run of ours writes: a name that is no work file, a work file meant
        // for another drive, a name that leaves the program folder.
        QFile list(m_drives.host("C:\\Zonderel\\~dcopy.tmp"));
        ASSERT_TRUE(list.open(QIODevice::Append));
        // Three extra pairs are added. Settings.0 is not a work file name. The ~vqd1.tmp pair
        // names a C path, not the A disk. The last pair's name climbs out of the program folder
        // with "..".
        list.write("settings.0\r\nA:\\x.txt\r\n~vqd1.tmp\r\nC:\\Zonderel\\opfer.txt\r\n"
                   "..\\Daten\\wichtig.txt\r\nA:\\y.txt\r\n");
        list.close();
        insert_empty_disk();
    };

    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::no});

    // None of the extra pairs writes anything: A holds eins.txt alone, wichtig.txt keeps its
    // content, and opfer.txt is never made.
    EXPECT_EQ(entries_of("A:\\"), QStringList{"eins.txt"});
    EXPECT_EQ(m_drives.content("C:\\Daten\\wichtig.txt"), "bleibt");
    EXPECT_FALSE(m_drives.host_exists("C:\\Zonderel\\opfer.txt"));
    expect_clean_end();
}

// ".." cannot climb above the disk's root, and a link on the target disk leads nowhere.
TEST_F(DisketteCopyTest, TheWritePhaseStaysOnTheDiskAndNeverGoesThroughALink) {
    m_drives.make_file("A:\\eins.txt", "1");
    m_drives.make_folder("C:\\Daten");
    m_drives.make_file("C:\\Daten\\wichtig.txt", "bleibt");
    m_desktop.on_message = [this](const QString& text) {
        if (text != target_prompt)
            return;
        insert_empty_disk();
        // The link on the new disk points to the real C:\Daten folder.
        m_drives.make_link("A:\\Verweis", m_drives.host("C:\\Daten"));
        QFile list(m_drives.host("C:\\Zonderel\\~dcopy.tmp"));
        ASSERT_TRUE(list.open(QIODevice::Append));
        // Four added pairs: two paths through the link, one climbing two levels above the root,
        // and one folder path that climbs above it.
        list.write(
            "~vqd1.tmp\r\nA:\\Verweis\\wichtig.txt\r\n~vqd1.tmp\r\nA:\\Verweis\\neu\\x.txt\r\n"
            "~vqd1.tmp\r\nA:\\..\\..\\oben.txt\r\n~vqd1.tmp\r\nA:\\tief\\..\\..\\\r\n");
    };

    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::no});

    EXPECT_EQ(m_drives.content("C:\\Daten\\wichtig.txt"), "bleibt");
    EXPECT_EQ(entries_of("C:\\Daten"), QStringList{"wichtig.txt"});
    // Nothing is written through the link. The climbing file lands at A:\oben.txt with work file
    // 1's content "1", and the climbing folder path adds nothing.
    EXPECT_EQ(entries_of("A:\\"), (QStringList{"Verweis", "eins.txt", "oben.txt"}));
    EXPECT_EQ(m_drives.content("A:\\oben.txt"), "1");
    expect_clean_end();
}

// The program folder's files never come from a disk, so a list cannot name one as a target.
TEST_F(DisketteCopyTest, AProgramFolderOnTheTargetDiskTakesNothing) {
    m_state.program_dir = QStringLiteral("A:\\Zonderel\\");
    m_drives.make_folder("A:\\Zonderel");
    m_drives.make_file("A:\\Zonderel\\settings.0", "Standard\r\n");
    m_drives.make_file("A:\\daten.txt", "d");
    m_desktop.on_message = [this](const QString& text) {
        if (text != target_prompt)
            return;
        QFile list(m_drives.host("A:\\Zonderel\\~dcopy.tmp"));
        ASSERT_TRUE(list.open(QIODevice::Append));
        // The second pair reaches the program folder through Briefe\.. and a different case, and
        // must be refused like the direct one.
        list.write("~vqd1.tmp\r\nA:\\Zonderel\\settings.0\r\n"
                   "~vqd1.tmp\r\nA:\\Briefe\\..\\ZONDEREL\\general.inf\r\n");
    };

    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::no});

    // Settings.0 keeps its content and general.inf is not created.
    EXPECT_EQ(m_drives.content("A:\\Zonderel\\settings.0"), "Standard\r\n");
    EXPECT_EQ(files_of("A:\\Zonderel"), QStringList{"settings.0"});
    EXPECT_EQ(entries_of("A:\\"), (QStringList{"Zonderel", "daten.txt"}));
}

TEST_F(DisketteCopyTest, PathsTheCopyListCannotCarryAreLeftOut) {
    m_drives.make_file("A:\\gut.txt", "g");
    // A name with a line break cannot be held in a CR LF list, and 漢字 has no single-byte form, so
    // both are expected to be left out.
    m_drives.make_file(QString::fromUtf8("A:\\zeile\nneu.txt"), "z");
    m_drives.make_file(QString::fromUtf8("A:\\漢字.txt"), "k");
    m_drives.make_file(QString::fromUtf8("A:\\Grüße €.txt"), "e");
    insert_empty_disk_at_target_prompt();

    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::no});

    // The list holds Grüße €.txt as single bytes FC DF and 80. The two left-out names take no work
    // file number, so the files are numbered 1 and 2.
    EXPECT_EQ(m_list_at_target, "~vqd1.tmp\r\nA:\\Gr\xFC\xDF"
                                "e \x80.txt\r\n~vqd2.tmp\r\nA:\\gut.txt\r\n");
    EXPECT_EQ(entries_of("A:\\"), (QStringList{QString::fromUtf8("Grüße €.txt"), "gut.txt"}));
    expect_clean_end();
}

TEST_F(DisketteCopyTest, AFileThatCannotBeReadIsLeftOutWithoutAWorkFile) {
    // A FIFO cannot be read as a file.
    m_drives.make_fifo("A:\\fifo");
    m_drives.make_file("A:\\gut.txt", "g");
    insert_empty_disk_at_target_prompt();

    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::no});

    // The FIFO uses number 1 but leaves neither a work file nor a list pair, so the readable file
    // comes out as ~vqd2.tmp.
    EXPECT_EQ(m_list_at_target, "~vqd2.tmp\r\nA:\\gut.txt\r\n");
    EXPECT_EQ(m_files_at_target, (QStringList{"settings.0", "~dcopy.tmp", "~vqd2.tmp"}));
    EXPECT_EQ(entries_of("A:\\"), QStringList{"gut.txt"});
    expect_clean_end();
}

TEST_F(DisketteCopyTest, ADiskPulledBeforeTheWritePhaseIsNamedAndAskedForAgain) {
    m_drives.make_folder("A:\\sub");
    m_drives.make_file("A:\\sub\\x.txt", "x");
    m_drives.make_file("A:\\eins.txt", "1");
    int target_prompts = 0;
    bool empty_when_asked_again = false;
    m_desktop.on_message = [&](const QString& text) {
        if (text != target_prompt)
            return;
        if (++target_prompts == 1) {
            // At the first target prompt the disk is taken away entirely, with no empty root left
            // behind.
            QDir(m_drives.root(u'A')).removeRecursively();
        } else {
            // At the second target prompt the root must still be absent, which shows that the
            // failed write recreated nothing.
            empty_when_asked_again = !QDir(m_drives.root(u'A')).exists();
            insert_empty_disk();
        }
    };

    // The answers are: source OK, target OK, OK to the not-ready message, target OK again, then No
    // to another copy.
    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::ok,
         MessageAnswer::no});

    EXPECT_TRUE(empty_when_asked_again) << "nothing may land in the pulled disk's place";
    EXPECT_EQ(messages(), (QStringList{source_prompt, target_prompt, target_not_ready,
                                       target_prompt, another_copy}));
    EXPECT_EQ(m_desktop.script.messages()[2].title, "Diskette kopieren");
    // The not-ready message has the copy's title and only an OK button.
    EXPECT_EQ(m_desktop.script.messages()[2].buttons, MessageButtons::ok);
    EXPECT_EQ(m_drives.content("A:\\sub\\x.txt"), "x");
    // Only the successful write runs the label.
    EXPECT_EQ(m_launcher.command_lines(), QStringList{"COMMAND.COM /C LABEL.EXE a: QUELLE"});
    expect_clean_end();
}

TEST_F(DisketteCopyTest, NoOtherCopyIsOfferedAfterACopyThatWasNotMade) {
    m_drives.make_file("A:\\eins.txt", "1");
    m_desktop.on_message = [this](const QString& text) {
        if (text == target_prompt)
            QDir(m_drives.root(u'A')).removeRecursively();
    };

    // After the not-ready message the target is asked for again. Cancel then ends the run without
    // the another-copy question and without a label.
    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::cancel});

    EXPECT_EQ(messages(),
              (QStringList{source_prompt, target_prompt, target_not_ready, target_prompt}));
    EXPECT_TRUE(m_launcher.records().isEmpty());
    expect_clean_end();
}

TEST_F(DisketteCopyTest, ASourceDiskThatIsNotThereNeverReadsTheCurrentDrive) {
    // A file placed in the current folder of the current drive must not be taken as the source
    // when A is absent.
    m_drives.make_file("C:\\Zonderel\\daten.txt", "d");
    QDir(m_drives.root(u'A')).removeRecursively();

    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::no});

    // The source-not-ready message follows the first OK. Daten.txt stays, and no work file or list
    // is left in the program folder.
    EXPECT_EQ(messages(), (QStringList{source_prompt, source_not_ready}));
    EXPECT_EQ(files_of("C:\\Zonderel"), (QStringList{"daten.txt", "settings.0"}));
    EXPECT_EQ(fs().current_directory(), "C:\\Zonderel");
    EXPECT_EQ(m_desktop.script.busy_depth(), 0);
}

TEST_F(DisketteCopyTest, OnlyARemovableDriveIsCopied) {
    m_drives.make_file("C:\\Zonderel\\daten.txt", "d");
    // A fixed drive, an empty text, an unknown drive and a letter without a colon each give no
    // message at all.
    for (const char* text : {"c: [System]", "", "q:", "a"}) {
        DisketteCopy(m_state, fs(), m_launcher, m_desktop).run(QString::fromUtf8(text));
        EXPECT_TRUE(messages().isEmpty()) << text;
    }
}

TEST_F(DisketteCopyTest, TenThousandFilesComeBackAndLeaveNothingBehind) {
    m_drives.make_folder("A:\\viele");
    // The names are padded to five digits, 00000 to 09999, so name order matches number order.
    for (int n = 0; n < 10000; ++n)
        m_drives.make_file(QStringLiteral("A:\\viele\\%1.txt").arg(n, 5, 10, QLatin1Char('0')),
                           QByteArray::number(n));
    insert_empty_disk_at_target_prompt();

    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::no});

    const QStringList copied = entries_of("A:\\viele");
    ASSERT_EQ(copied.size(), 10000);
    EXPECT_EQ(m_drives.content("A:\\viele\\09999.txt"), "9999");
    // At the target prompt the program folder held 10,002 files: settings.0, ~dcopy.tmp and 10,000
    // work files.
    EXPECT_EQ(m_files_at_target.size(), 10002);
    expect_clean_end();
}

TEST(DisketteCopyNames, OnlyNumberedWorkFilesCount) {
    // A work file name is ~vqd, one or more digits, then .tmp, in either case.
    for (const char* name : {"~vqd1.tmp", "~vqd12345.tmp", "~VQD7.TMP"})
        EXPECT_TRUE(DisketteCopy::is_work_file_name(QString::fromUtf8(name))) << name;
    // Rejected: no digits, an extra suffix, a path part, a non-digit or a minus sign, the list's
    // own name, and a trailing CR.
    for (const char* name : {"~vqd.tmp", "~vqd1.tmp.bak", "..\\~vqd1.tmp", "settings.0",
                             "~vqd1x.tmp", "~dcopy.tmp", "~vqd-1.tmp", "~vqd1.tmp\r"})
        EXPECT_FALSE(DisketteCopy::is_work_file_name(QString::fromUtf8(name))) << name;
}

} // namespace zr
