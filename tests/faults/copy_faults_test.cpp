/*
 * Runs the real program on drive D backed by FaultFs, a file system that can fail writes with an
 * I/O error or vanish after a number of bytes. It copies from C:\Daten by keys through
 * test::copy_by_keys. Each test checks what the program says and what the source and target hold
 * afterwards, and that the program still answers keys. SetUp skips the test when the fault file
 * system cannot be mounted.
 */
#include "main/panes/form4.h"

#include "tests/faults/keyed_copy.h"
#include "tests/faults/readable_strings.h"
#include "tests/main/fileops/host_tree.h"
#include "tests/support/fault_fs.h"
#include "tests/support/running_program.h"
#include "tests/support/temp_drives.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace zr {

namespace {

QByteArray pattern(int size, char seed) {
    // Bytes cycle through 251 values from the seed, so a piece of the file copied to the wrong
    // offset would differ.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 251);
    return bytes;
}

QByteArray host_content(const QString& path) {
    QFile file(path);
    // An unreadable file gives a text that matches none of the patterns.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The copy pass as the user starts it, with drive D on a medium that fails: an I/O error or a
// medium pulled in the middle of a file.
class CopyFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The backing folder must exist before FaultFs mounts it as drive D's root.
        ASSERT_TRUE(QDir().mkpath(backing()));
        m_fs = std::make_unique<test::FaultFs>(backing(), m_drives.root(u'D'));
        if (!m_fs->mounted())
            GTEST_SKIP() << m_fs->reason().toStdString();
        m_drives.make_folder("C:\\Daten\\Ordner");
        m_drives.make_file("C:\\Daten\\brief.txt", m_source);
        m_drives.make_file("C:\\Daten\\Ordner\\a.txt", "A");
        m_drives.make_file("C:\\Daten\\Ordner\\b.bin", m_source);
        m_drives.make_file("C:\\Daten\\Ordner\\c.txt", "C");
        // Written straight into the backing folder, so D:\brief.txt already exists and the copy
        // replaces a file.
        QFile old(backing() + "/brief.txt");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(m_old_target);
    }
    QString backing() const { return m_drives.base() + "/medium-D"; }

    // Copies the named entry of C:\Daten to D:\ by keys; what the error dialog said, after
    // Escape, or the end-of-pass message, after Enter; no window is awaited without a name.
    QString copy_to_d(const QString& name, const std::optional<QString>& window,
                      bool move = false) {
        // A new program per copy, so a copy after heal() starts from a fresh window.
        m_program = std::make_unique<test::RunningProgram>(m_drives);
        // Return opens the entry that is selected at start, which the next check requires to be
        // Daten.
        m_program->press(Qt::Key_Return);
        EXPECT_EQ(m_program->caption(1), "C:\\Daten\\");
        return test::copy_by_keys(*m_program, name, "D:\\", window, move);
    }
    // The program goes on: keys still reach the pane, and a refill lists the folder.
    void expect_still_running() {
        test::RunningProgram& program = *m_program;
        // Ctrl+R refills the pane; Home must then land on the ".." entry of the folder.
        program.press(Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(program.caption(1), "C:\\Daten\\");
        program.press(Qt::Key_Home);
        EXPECT_EQ(program.current_text(1), "..");
    }

    test::TempDrives m_drives{"CD"};
    std::unique_ptr<test::FaultFs> m_fs;
    std::unique_ptr<test::RunningProgram> m_program;
    // The source is 300 KiB, well past the 100 KiB fault point; the old target is 70 KiB of other
    // bytes, so a partly written target would show.
    const QByteArray m_source = pattern(300 * 1024, 'q');
    const QByteArray m_old_target = pattern(70 * 1024, 'a');
};

} // namespace

TEST_F(CopyFaultsTest, AnIoErrorInAFileCopyIsShownAndLeavesBothFilesAsTheyWere) {
    // Writes to D fail with an I/O error once 100 KiB have been written.
    m_fs->fail_writes_with_io_error(100 * 1024);
    EXPECT_EQ(copy_to_d("brief.txt", "Form52"),
              QString::fromUtf8("Fehler beim Schreiben auf Datenträger."));
    EXPECT_EQ(m_drives.content("C:\\Daten\\brief.txt"), m_source);
    EXPECT_EQ(host_content(backing() + "/brief.txt"), m_old_target);
    // The listing of the backing folder must hold only the old target, with no leftover part of
    // the copy.
    EXPECT_EQ(test::host_tree(backing()), QStringList{"brief.txt"}) << "no temporary file";
    expect_still_running();

    m_fs->heal();
    // After healing no window is awaited and nothing is said, and the target now holds the source.
    EXPECT_EQ(copy_to_d("brief.txt", std::nullopt), "") << "no message once the medium works";
    EXPECT_EQ(host_content(backing() + "/brief.txt"), m_source);
}

TEST_F(CopyFaultsTest, AMediumPulledInAFileCopyIsShownAndLeavesBothFilesAsTheyWere) {
    // Drive D disappears after 100 KiB have been written.
    m_fs->vanish_after(100 * 1024);
    EXPECT_EQ(copy_to_d("brief.txt", "Form52"), "Diskette nicht bereit");
    EXPECT_TRUE(m_fs->gone());
    EXPECT_EQ(m_drives.content("C:\\Daten\\brief.txt"), m_source);
    EXPECT_EQ(host_content(backing() + "/brief.txt"), m_old_target);
    expect_still_running();

    // The pulled drive typed into the address line, with pane 0 active.
    test::RunningProgram& program = *m_program;
    // Three Tabs move the focus to the address line Text1, which the next line requires.
    program.press(Qt::Key_Tab);
    program.press(Qt::Key_Tab);
    program.press(Qt::Key_Tab);
    ASSERT_EQ(program.focus_widget(), program.window().Text1);
    program.type("D:\\");
    program.press(Qt::Key_Return);
    // D is gone, so pane 0 keeps listing C:\.
    EXPECT_EQ(program.caption(0), "C:\\") << "a drive that is not ready lists the current one";
    program.press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(program.caption(0), "C:\\");
    EXPECT_EQ(program.current_text(0), "Daten");
}

TEST_F(CopyFaultsTest, AMediumPulledInAMoveKeepsTheSource) {
    m_fs->vanish_after(100 * 1024);
    // The same pulled medium during a move: the source must stay on C.
    EXPECT_EQ(copy_to_d("brief.txt", "Form52", true), "Diskette nicht bereit");
    EXPECT_EQ(m_drives.content("C:\\Daten\\brief.txt"), m_source);
    EXPECT_EQ(host_content(backing() + "/brief.txt"), m_old_target);
    expect_still_running();
}

TEST_F(CopyFaultsTest, InAFolderCopyTheFailedFileIsNamedAtTheEndAndTheOthersAreCopied) {
    m_fs->fail_writes_with_io_error(100 * 1024);
    // Here the result is the end-of-pass summary of the folder copy.
    const QString said = copy_to_d("Ordner", "");
    EXPECT_EQ(said, QString::fromUtf8("1 Datei wurde nicht kopiert:\n\nC:\\Daten\\Ordner\\b.bin "
                                      "(Lese- oder Schreibfehler)"));
    // a.txt and c.txt are copied despite the failure in b.bin; brief.txt is the old target from
    // SetUp.
    EXPECT_EQ(test::host_tree(backing()),
              (QStringList{"Ordner", "Ordner/a.txt", "Ordner/c.txt", "brief.txt"}))
        << "no part of b.bin";
    EXPECT_EQ(host_content(backing() + "/Ordner/c.txt"), "C");
    EXPECT_EQ(m_drives.content("C:\\Daten\\Ordner\\b.bin"), m_source);
    expect_still_running();
}

TEST_F(CopyFaultsTest, AMediumPulledInAFolderCopyIsNamedAtTheEnd) {
    m_fs->vanish_after(100 * 1024);
    const QString said = copy_to_d("Ordner", "");
    // Once the medium is gone, the file being copied and every file after it fail; a.txt was done
    // before.
    EXPECT_EQ(said, QString::fromUtf8("2 Dateien wurden nicht kopiert:\n\n"
                                      "C:\\Daten\\Ordner\\b.bin (Datenträger nicht bereit)\n"
                                      "C:\\Daten\\Ordner\\c.txt (Datenträger nicht bereit)"));
    EXPECT_TRUE(m_fs->gone());
    EXPECT_EQ(m_drives.content("C:\\Daten\\Ordner\\b.bin"), m_source);
    EXPECT_EQ(host_content(backing() + "/Ordner/a.txt"), "A");
    expect_still_running();
}

TEST_F(CopyFaultsTest, AMediumPulledInACopyOfANewFileLeavesNoPartOfItUnderItsName) {
    m_fs->vanish_after(100 * 1024);
    (void)copy_to_d("Ordner", "");
    ASSERT_TRUE(m_fs->gone());
    QStringList held = test::host_tree(backing());
    // A part of b.bin may remain under a hidden temporary name beginning ".b.bin."; apart from
    // that the listing must be exact, with no b.bin and no c.txt.
    held.removeIf([](const QString& path) { return path.startsWith("Ordner/.b.bin."); });
    EXPECT_EQ(held, (QStringList{"Ordner", "Ordner/a.txt", "brief.txt"}))
        << "the part of b.bin only under a hidden temporary name";
}

} // namespace zr
