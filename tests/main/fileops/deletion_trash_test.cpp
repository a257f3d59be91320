/*
 * Tests deleting into the trash (flag 6 "0") on drives of several kinds. Drives without a usable
 * trash, and entries that cannot be moved into one, get a single yes/no question whose default is
 * No before anything is deleted for good. A second fixed file system mounted as tmpfs gets its own
 * .Trash-uid folder, which the trash-cli tool must be able to list and restore. A trash that is a
 * symlink is never used, and entries that a full trash refuses stay in place and are named in a
 * message afterwards.
 */
#include "main/fileops/deletion.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "tests/main/fileops/host_tree.h"
#include "tests/support/fixed_battery.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/small_tmpfs.h"
#include "tests/support/temp_drives.h"
#include "tests/support/trash_cli.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"
#include "common/linux_trash_can.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <unistd.h>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zr {

namespace {

using Message = test::ScriptedDesktop::Message;

// Deleting into the trash (profile flag 6 "0") on drives of every kind.
class DeletionTrashTest : public ::testing::Test {
protected:
    // Every flag is "0", so flag 6 selects deleting into the trash unless a test sets it to "1".
    DeletionTrashTest() { m_state.profile_flags.fill("0"); }

    // Maps a letter; call before the first listing.
    QString add_drive(QChar letter, DriveType type) {
        // Returns the new drive's host root, used below to mount file systems and to build
        // expected paths.
        return m_drives.add_drive(letter, {.type = type});
    }
    Form8& data() {
        // Form8 is made on first use, after any add_drive calls a test makes first.
        if (!m_data)
            m_data = std::make_unique<Form8>(m_drives.fs(), m_battery, m_desktop);
        return *m_data;
    }
    void list(const QString& folder) {
        ASSERT_TRUE(m_drives.fs().change_directory(folder));
        m_state.active_pane = 0;
        m_state.pane_folder[0] = folder + "\\";
        data().Ordner.clear();
        const auto entries =
            m_drives.fs().enumerate(folder + "\\*.*", attr::directory | attr::hidden);
        for (const DirEntry& entry : entries.value_or({}))
            if (entry.attributes & attr::directory)
                data().Ordner.add(entry.name);
    }
    // Lists the folder and runs the command's work as "Ja" does; returns the messages shown.
    QList<Message> delete_in(const QString& folder, const QStringList& selected) {
        // The question from take_selection is discarded; only the messages shown after that point
        // are returned, via mid(before).
        list(folder);
        const qsizetype before = m_desktop.messages().size();
        Deletion deletion(m_state, m_drives.fs(), m_desktop, data(), m_trash);
        (void)deletion.take_selection(selected);
        deletion.delete_selection();
        return m_desktop.messages().mid(before);
    }
    // a.txt, b.txt and the folder Sub with a file, in the folder.
    void make_three(const QString& folder) {
        m_drives.make_file(folder + "\\a.txt", "a");
        m_drives.make_file(folder + "\\b.txt", "b");
        m_drives.make_folder(folder + "\\Sub");
        m_drives.make_file(folder + "\\Sub\\in.txt", "in");
    }
    QStringList tree(const QString& dos_folder) const {
        return test::host_tree(m_drives.host(dos_folder));
    }
    QString home_trash() const { return m_data_home.path() + "/Trash"; }
    QStringList in_home_trash() const { return test::host_tree(home_trash() + "/files"); }
    // The trash question defaults to No and carries an exclamation icon, unlike the folder
    // question's plain yes/no with a question icon.
    static void expect_question(const Message& message, const QString& text) {
        EXPECT_EQ(message.text, text);
        EXPECT_EQ(message.title, QString::fromUtf8("Löschen"));
        EXPECT_EQ(message.buttons, MessageButtons::yes_no_default_no);
        EXPECT_EQ(message.icon, MessageIcon::exclamation);
    }

    test::TempDrives m_drives{"C"};
    test::ScriptedDesktop m_desktop;
    test::FixedBattery m_battery;
    ProgramState m_state;
    std::unique_ptr<Form8> m_data;
    QTemporaryDir m_data_home;
    LinuxTrashCan m_trash{m_data_home.path() + "/Trash", getuid()};
};

} // namespace

// The question's wording depends on the number of entries and on whether the drive has a trash at
// all; the after-the-fact message only on the number.
TEST_F(DeletionTrashTest, TheQuestionsNameTheEntriesWithoutATrash) {
    const struct {
        QStringList names;
        bool drive_has_trash;
        const char* question;
    } cases[] = {
        {{"a.txt"},
         false,
         "Auf diesem Laufwerk gibt es keinen Papierkorb. 'a.txt' wird endgültig gelöscht. "
         "Fortfahren ?"},
        {{"a.txt", "Sub"},
         false,
         "Auf diesem Laufwerk gibt es keinen Papierkorb. Die 2 Objekte werden endgültig gelöscht. "
         "Fortfahren ?"},
        {{"Sub"},
         true,
         "'Sub' kann nicht in den Papierkorb verschoben werden und wird endgültig gelöscht. "
         "Fortfahren ?"},
        {{"a", "b", "c"},
         true,
         "3 Objekte können nicht in den Papierkorb verschoben werden und werden endgültig "
         "gelöscht. Fortfahren ?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Deletion::irrevocable_question(c.names, c.drive_has_trash),
                  QString::fromUtf8(c.question));
    EXPECT_EQ(Deletion::untrashed_message({"a.txt"}),
              QString::fromUtf8("'a.txt' konnte nicht in den Papierkorb verschoben werden und "
                                "wurde nicht gelöscht."));
    EXPECT_EQ(Deletion::untrashed_message({"a", "b"}),
              QString::fromUtf8("2 Objekte konnten nicht in den Papierkorb verschoben werden und "
                                "wurden nicht gelöscht."));
}

// Removable, remote and CD-ROM drives have no trash: one question covers all three entries, and
// only after Yes does each folder get its own question.
TEST_F(DeletionTrashTest, DrivesWithoutATrashAskOnceBeforeAnythingGoes) {
    const struct {
        QChar letter;
        DriveType type;
    } drives[] = {{'D', DriveType::removable}, {'E', DriveType::remote}, {'F', DriveType::cdrom}};
    for (const auto& drive : drives)
        add_drive(drive.letter, drive.type);
    const QString question = QString::fromUtf8(
        "Auf diesem Laufwerk gibt es keinen Papierkorb. Die 3 Objekte werden endgültig gelöscht. "
        "Fortfahren ?");
    for (const auto& drive : drives) {
        const QString folder = QString(drive.letter) + ":\\Daten";
        SCOPED_TRACE(folder.toStdString());
        m_drives.make_folder(folder);
        make_three(folder);
        const QStringList all{"Sub", "Sub/in.txt", "a.txt", "b.txt"};
        // Unanswered, the question takes its default: No.
        QList<Message> shown = delete_in(folder, {"a.txt", "Sub", "b.txt"});
        ASSERT_EQ(shown.size(), 1);
        expect_question(shown[0], question);
        EXPECT_EQ(tree(folder), all);
        m_desktop.answer_messages({MessageAnswer::no});
        // An explicit No leaves everything in place too.
        EXPECT_EQ(delete_in(folder, {"a.txt", "Sub", "b.txt"}).size(), 1);
        EXPECT_EQ(tree(folder), all);

        m_desktop.answer_messages({MessageAnswer::yes, MessageAnswer::yes});
        shown = delete_in(folder, {"a.txt", "Sub", "b.txt"});
        ASSERT_EQ(shown.size(), 2);
        expect_question(shown[0], question);
        EXPECT_EQ(shown[1].text,
                  "Soll der Ordner 'Sub' und sein gesamter Inhalt gelöscht werden ?");
        EXPECT_EQ(tree(folder), QStringList{});
        // Only Daten remains at the drive root, so no trash folder was made on the drive.
        EXPECT_EQ(tree(QString(drive.letter) + ":\\"), QStringList{"Daten"});
    }
    // The home trash is never created either.
    EXPECT_FALSE(QFile::exists(home_trash()));
}

// With flag 6 "1", no trash question is shown on either drive; only the folder question remains.
TEST_F(DeletionTrashTest, DeletingIrrevocablyAsksNothingMoreAndUsesNoTrash) {
    add_drive('D', DriveType::removable);
    m_state.profile_flag(6) = "1";
    for (const QString folder : {"C:\\Daten", "D:\\Daten"}) {
        m_drives.make_folder(folder);
        make_three(folder);
        m_desktop.answer_messages({MessageAnswer::yes});
        const QList<Message> shown = delete_in(folder, {"a.txt", "Sub", "b.txt"});
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text,
                  "Soll der Ordner 'Sub' und sein gesamter Inhalt gelöscht werden ?");
        EXPECT_EQ(tree(folder), QStringList{});
    }
    EXPECT_FALSE(QFile::exists(home_trash()));
}

TEST_F(DeletionTrashTest, ASecondFixedFileSystemKeepsItsOwnTrash) {
    // Needs the trash-cli tool, and the mount below needs permission; either missing skips the
    // test.
    if (!test::TrashCli::installed())
        GTEST_SKIP() << test::TrashCli::skip_reason;
    const QString root = add_drive('D', DriveType::fixed);
    test::SmallTmpfs mount(root);
    if (!mount.mounted())
        GTEST_SKIP() << mount.reason().toStdString();
    make_three("D:");
    m_desktop.answer_messages({MessageAnswer::yes});
    const QList<Message> shown = delete_in("D:\\", {"a.txt", "Sub"});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "Soll der Ordner 'Sub' und sein gesamter Inhalt gelöscht werden ?");
    const QString trash = ".Trash-" + QString::number(getuid());
    // D: gets its own .Trash-uid with files and info entries for a.txt and Sub; the unselected
    // b.txt stays.
    EXPECT_EQ(tree("D:\\"), (QStringList{trash, trash + "/files", trash + "/files/Sub",
                                         trash + "/files/Sub/in.txt", trash + "/files/a.txt",
                                         trash + "/info", trash + "/info/Sub.trashinfo",
                                         trash + "/info/a.txt.trashinfo", "b.txt"}));
    EXPECT_FALSE(QFile::exists(home_trash()));

    // The trash-cli tool, pointed at the same data home, must list both entries at the drive root
    // and put them back with their content.
    const test::TrashCli peer(m_data_home.path());
    EXPECT_EQ(peer.list(root), (QStringList{"2026-03-14 10:30:00 " + root + "/Sub",
                                            "2026-03-14 10:30:00 " + root + "/a.txt"}));
    EXPECT_TRUE(peer.restore(root + "/a.txt"));
    EXPECT_TRUE(peer.restore(root + "/Sub"));
    EXPECT_EQ(m_drives.content("D:\\a.txt"), "a");
    EXPECT_EQ(m_drives.content("D:\\Sub\\in.txt"), "in");
}

TEST_F(DeletionTrashTest, EntriesThatCannotGoIntoTheirTrashAreAskedForAlone) {
    // D: lies inside the folder Halter: one rename would carry it off.
    m_drives.make_folder("C:\\Daten\\Halter\\eigen");
    m_drives.make_file("C:\\Daten\\Halter\\eigen\\e.txt", "e");
    const QString inner = m_drives.host("C:\\Daten\\Halter\\D");
    ASSERT_TRUE(QDir().mkpath(inner));
    // Maps D to the folder inside Halter.
    m_drives.settings().put("drives", "d", inner);
    m_drives.make_file("D:\\fremd.txt", "fremd");
    const QString question = QString::fromUtf8(
        "'Halter' kann nicht in den Papierkorb verschoben werden und wird endgültig gelöscht. "
        "Fortfahren ?");

    m_drives.make_file("C:\\Daten\\a.txt", "a");
    m_desktop.answer_messages({MessageAnswer::no});
    // Halter is asked about alone, while a.txt still goes into the home trash.
    QList<Message> shown = delete_in("C:\\Daten", {"Halter", "a.txt"});
    ASSERT_EQ(shown.size(), 1);
    expect_question(shown[0], question);
    EXPECT_EQ(tree("C:\\Daten"), (QStringList{"Halter", "Halter/D", "Halter/D/fremd.txt",
                                              "Halter/eigen", "Halter/eigen/e.txt"}));
    EXPECT_EQ(in_home_trash(), QStringList{"a.txt"});

    m_desktop.answer_messages({MessageAnswer::yes, MessageAnswer::yes});
    // Two questions: Halter's trash question, then its folder question.
    shown = delete_in("C:\\Daten", {"Halter"});
    ASSERT_EQ(shown.size(), 2);
    expect_question(shown[0], question);
    // Deleted for good as ever: the other drive's folder stays whole.
    EXPECT_EQ(tree("C:\\Daten"), (QStringList{"Halter", "Halter/D", "Halter/D/fremd.txt"}));
    EXPECT_EQ(in_home_trash(), QStringList{"a.txt"});
}

TEST_F(DeletionTrashTest, ATrashThatIsALinkIsNeverUsedNorReplacedByAnother) {
    const QString elsewhere = m_data_home.path() + "/anderswo";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // The home trash path is made a symlink to another folder.
    ASSERT_TRUE(QFile::link(elsewhere, home_trash()));
    m_drives.make_folder("C:\\Daten");
    make_three("C:\\Daten");
    const QString question = QString::fromUtf8(
        "3 Objekte können nicht in den Papierkorb verschoben werden und werden endgültig "
        "gelöscht. Fortfahren ?");
    // No answer is scripted, so the trash question's default No applies and every entry stays.
    QList<Message> shown = delete_in("C:\\Daten", {"a.txt", "Sub", "b.txt"});
    ASSERT_EQ(shown.size(), 1);
    expect_question(shown[0], question);
    EXPECT_EQ(tree("C:\\Daten"), (QStringList{"Sub", "Sub/in.txt", "a.txt", "b.txt"}));
    EXPECT_EQ(test::host_tree(elsewhere), QStringList{});
    // Nothing went into another trash instead.
    EXPECT_EQ(test::host_tree(m_drives.base()).filter(".Trash"), QStringList{});

    m_desktop.answer_messages({MessageAnswer::yes, MessageAnswer::yes});
    // Two messages: the trash question, then the folder question for Sub; everything is then
    // deleted for good.
    shown = delete_in("C:\\Daten", {"a.txt", "Sub", "b.txt"});
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(tree("C:\\Daten"), QStringList{});
    EXPECT_EQ(test::host_tree(elsewhere), QStringList{});
}

TEST_F(DeletionTrashTest, WhatCouldNotGoIntoAFullTrashStaysAndIsNamed) {
    const QString root = add_drive('D', DriveType::fixed);
    // A 64k tmpfs, so the writes below can fill it; without permission to mount, the test is
    // skipped.
    test::SmallTmpfs mount(root, "size=64k");
    if (!mount.mounted())
        GTEST_SKIP() << mount.reason().toStdString();
    make_three("D:");
    const QString trash = root + "/.Trash-" + QString::number(getuid());
    // The drive's trash exists in advance, so only the lack of space keeps entries out of it.
    ASSERT_TRUE(QDir().mkpath(trash + "/files"));
    ASSERT_TRUE(QDir().mkpath(trash + "/info"));
    QFile filler(root + "/voll");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    // Writes blocks until a write or flush fails, which leaves the file system full.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();

    // The single Yes answers Sub's folder question; the second message is the one reporting that
    // both entries stayed.
    m_desktop.answer_messages({MessageAnswer::yes});
    const QList<Message> shown = delete_in("D:\\", {"a.txt", "Sub"});
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].text, QString::fromUtf8("2 Objekte konnten nicht in den Papierkorb "
                                               "verschoben werden und wurden nicht gelöscht."));
    EXPECT_EQ(shown[1].buttons, MessageButtons::ok);
    EXPECT_EQ(shown[1].icon, MessageIcon::exclamation);
    EXPECT_EQ(m_drives.content("D:\\a.txt"), "a");
    EXPECT_EQ(m_drives.content("D:\\Sub\\in.txt"), "in");
    // The trash holds only its two empty folders: nothing partly moved into it stayed behind.
    EXPECT_EQ(test::host_tree(trash), (QStringList{"files", "info"}));
    EXPECT_FALSE(QFile::exists(home_trash()));
}

} // namespace zr
