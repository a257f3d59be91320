/*
 * Tests how the Form58 editor saves onto failing media and through links. The fixture makes drives
 * C: and E: and a scripted desktop that records messages and gives scripted answers. open sets up
 * an editor as the edit command would: it changes drive and folder, builds the window, sets the
 * caption, loads the file, and fills Pfad and Changes. Tests type through key events and save
 * through the menu items or save(), then check the host files, leftover files, the messages shown
 * and the Changes flag. TearDown deletes any editor still open.
 */
#include "main/editor/form58.h"

#include "tests/main/fileops/host_tree.h"
#include "tests/support/read_only_bind.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/small_tmpfs.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace zr {

namespace {

// Gives the path in the host's file-name bytes for the POSIX calls.
QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// lstat rather than stat, so a link reports on itself and not on its target.
struct stat host_stat(const QString& path) {
    struct stat info {};
    EXPECT_EQ(lstat(native(path).constData(), &info), 0) << path.toStdString();
    return info;
}

// readlink does not add a terminating NUL, so only the returned number of bytes is kept; on an
// error the result is empty.
QByteArray link_text(const QString& path) {
    QByteArray text(4096, '\0');
    const ssize_t size = readlink(native(path).constData(), text.data(), size_t(text.size()));
    return size < 0 ? QByteArray() : text.left(size);
}

// Saving onto media that fail: the old file stays whole, and the person is told.
class Form58SaveTest : public ::testing::Test {
protected:
    void SetUp() override { m_drives.make_folder("C:\\Daten"); }
    // Editors still open, for example after a refused close, are deleted and their deferred
    // deletions processed, so that none is carried into the next test.
    void TearDown() override {
        QList<QWidget*> editors;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<Form58*>(window))
                editors << window;
        qDeleteAll(editors);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // As the edit command opens a file of the current folder.
    Form58& open(const QString& folder, const QString& name) {
        // The first character of the folder is its drive letter.
        EXPECT_TRUE(m_drives.fs().change_drive(folder[0]));
        EXPECT_TRUE(m_drives.fs().change_directory(folder));
        auto* editor = new Form58(m_drives.fs(), m_desktop);
        editor->setWindowTitle(editor_caption_of(name));
        editor->load_file(name);
        editor->Pfad->setText(m_drives.fs().current_directory());
        // Set to "0" after loading, so the loaded text counts as unchanged; typing sets it to "1".
        editor->Changes->setText("0");
        editor->show();
        return *editor;
    }
    static void type_at_end(Form58& editor, const QString& text) {
        editor.RichTextBox1->moveCursor(QTextCursor::End);
        for (const QChar c : text) {
            // A newline goes as the Return key with no text, and every other character as a text
            // key, so the box records typing as it would from a person.
            QKeyEvent press(QEvent::KeyPress, c == u'\n' ? Qt::Key_Return : 0, Qt::NoModifier,
                            c == u'\n' ? QString() : QString(c));
            QCoreApplication::sendEvent(editor.RichTextBox1, &press);
        }
    }
    // The close box; true when the window went.
    static bool close(Form58& editor) {
        // The QPointer becomes null once the window is deleted, which can only happen after the
        // posted deferred deletions are processed.
        const QPointer<Form58> alive(&editor);
        editor.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !alive;
    }
    void expect_failure_message(qsizetype index, const QString& path, const QString& reason) {
        ASSERT_GT(m_desktop.messages().size(), index);
        const test::ScriptedDesktop::Message& shown = m_desktop.messages()[index];
        EXPECT_EQ(shown.text,
                  "Die Datei " + path + " konnte nicht gespeichert werden.\n\n" + reason + ".");
        EXPECT_EQ(shown.title, "Bearbeiten");
        EXPECT_EQ(shown.buttons, MessageButtons::ok);
        EXPECT_EQ(shown.icon, MessageIcon::critical);
    }

    // Two drives, C and E; the tests mount other file systems over E's root.
    test::TempDrives m_drives{"CE"};
    test::ScriptedDesktop m_desktop;
};

} // namespace

TEST_F(Form58SaveTest, OnAFullDiskATextThatGrewKeepsTheOldFileByteForByte) {
    const QString root = m_drives.root(u'E');
    test::SmallTmpfs tmpfs(root);
    // The test is skipped, with the reason, when the small file system cannot be mounted.
    if (!tmpfs.mounted())
        GTEST_SKIP() << tmpfs.reason().toStdString();
    QByteArray old;
    // Each line is 33 bytes. The loop stops once the total passes 3960: 120 lines make 3960, 3960
    // + 40 is still at most 4000, so a 121st line is added, giving 3993 bytes, which fits in one
    // 4096-byte page.
    for (int line = 1; old.size() + 40 <= 4000; ++line)
        old += QByteArray("Zeile ") + QByteArray::number(line).rightJustified(4, '0') +
               " mit etwas Text darin\r\n";
    m_drives.make_file("E:\\brief.txt", old);
    Form58& editor = open("E:\\", "brief.txt");
    // One page is left: room for a part of the new text, not for all of it beside the old.
    ASSERT_TRUE(tmpfs.fill("füller", 4096));
    // More than 200 added characters push the new text past one page.
    const QString added = "\nnoch eine Zeile\nund noch eine, die den Text über eine Seite hebt: " +
                          QString(200, u'x');
    type_at_end(editor, added);
    const QString grown = editor.RichTextBox1->toPlainText();

    editor.item("datei_speichern")->trigger();
    EXPECT_EQ(m_drives.content("E:\\brief.txt"), old);
    // Neither the old file nor a partly written copy may be left behind.
    EXPECT_EQ(test::host_tree(root), (QStringList{"brief.txt", "füller"}))
        << "no temporary file is left";
    ASSERT_EQ(m_desktop.messages().size(), 1);
    expect_failure_message(0, "E:\\brief.txt", "Datenträger ist voll");
    EXPECT_EQ(editor.Changes->text(), "1");
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), grown);
    // After the failure, the busy state has been ended as often as it was begun.
    EXPECT_EQ(m_desktop.busy_depth(), 0);

    // Save As to a new name fails the same way and leaves no kopie.txt.
    m_desktop.answer_files({"E:\\kopie.txt"});
    editor.item("datei_speichernunter")->trigger();
    expect_failure_message(1, "E:\\kopie.txt", "Datenträger ist voll");
    EXPECT_EQ(test::host_tree(root), (QStringList{"brief.txt", "füller"}));
    EXPECT_EQ(editor.Changes->text(), "1");

    // The same save goes through once there is room again.
    ASSERT_TRUE(QFile::remove(root + "/füller"));
    ASSERT_TRUE(editor.save());
    // The typed '\n' is written as CR LF, the file's usual line end.
    EXPECT_EQ(m_drives.content("E:\\brief.txt"), old + added.toUtf8().replace("\n", "\r\n"));
    EXPECT_EQ(editor.Changes->text(), "0");
    EXPECT_EQ(test::host_tree(root), QStringList{"brief.txt"});
}

TEST_F(Form58SaveTest, OnAReadOnlyMountTheSaveFailsAndYesInTheCloseQuestionKeepsTheWindow) {
    m_drives.make_file("C:\\Daten\\brief.txt", "alt");
    // C:\Daten is bound read-only onto E:'s root, so the same file is reached as E:\brief.txt.
    const test::ReadOnlyBind bind(m_drives.host("C:\\Daten"), m_drives.root(u'E'));
    if (!bind.mounted())
        GTEST_SKIP() << bind.reason().toStdString();
    Form58& editor = open("E:\\", "brief.txt");
    type_at_end(editor, "x");

    EXPECT_FALSE(editor.save());
    expect_failure_message(0, "E:\\brief.txt", "Zugriff verweigert");
    // Yes in the close question (messages[1], yes/no/cancel) tries the save again; it fails as
    // message 2, and the window stays with the change still there.
    m_desktop.answer_messages({MessageAnswer::yes});
    EXPECT_FALSE(close(editor));
    ASSERT_EQ(m_desktop.messages().size(), 3);
    EXPECT_EQ(m_desktop.messages()[1].buttons, MessageButtons::yes_no_cancel);
    expect_failure_message(2, "E:\\brief.txt", "Zugriff verweigert");
    EXPECT_EQ(editor.Changes->text(), "1");
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), "altx");
    EXPECT_EQ(m_drives.content("C:\\Daten\\brief.txt"), "alt");
    EXPECT_EQ(test::host_tree(m_drives.host("C:\\Daten")), QStringList{"brief.txt"});
}

TEST_F(Form58SaveTest, ThroughLinksTheFileTheyLeadToIsReplacedAndTheLinksStay) {
    m_drives.make_folder("C:\\Daten\\echt");
    m_drives.make_file("C:\\Daten\\echt\\brief.txt", "alt");
    const QString real = m_drives.host("C:\\Daten\\echt\\brief.txt");
    // A mode other than the default, so the test can check that the replaced file keeps it.
    ASSERT_EQ(chmod(native(real).constData(), 0640), 0);
    // kette.txt leads to verweis.txt, which leads to echt/brief.txt. Saving through kette must
    // write the final file and keep both links' text as it was.
    m_drives.make_link("C:\\Daten\\verweis.txt", "echt/brief.txt");
    m_drives.make_link("C:\\Daten\\kette.txt", "verweis.txt");
    Form58& editor = open("C:\\Daten", "kette.txt");
    type_at_end(editor, " und neu");

    ASSERT_TRUE(editor.save());
    EXPECT_EQ(m_drives.content("C:\\Daten\\echt\\brief.txt"), "alt und neu");
    EXPECT_EQ(host_stat(real).st_mode & 07777, 0640u);
    EXPECT_EQ(link_text(m_drives.host("C:\\Daten\\kette.txt")), "verweis.txt");
    EXPECT_EQ(link_text(m_drives.host("C:\\Daten\\verweis.txt")), "echt/brief.txt");
    // The tree shows no temporary file left next to the links or the target.
    EXPECT_EQ(test::host_tree(m_drives.host("C:\\Daten")),
              (QStringList{"echt", "echt/brief.txt", "kette.txt", "verweis.txt"}));
    EXPECT_TRUE(m_desktop.messages().isEmpty());
}

TEST_F(Form58SaveTest, AFileWithSeveralHardLinksIsSplitFromTheOthers) {
    m_drives.make_file("C:\\Daten\\brief.txt", "alt");
    // zweit.txt is a second hard link to the same file. After the save, brief.txt is a file of its
    // own with one link, and zweit.txt keeps the old text.
    ASSERT_EQ(link(native(m_drives.host("C:\\Daten\\brief.txt")).constData(),
                   native(m_drives.host("C:\\Daten\\zweit.txt")).constData()),
              0);
    Form58& editor = open("C:\\Daten", "brief.txt");
    type_at_end(editor, " und neu");

    ASSERT_TRUE(editor.save());
    EXPECT_EQ(m_drives.content("C:\\Daten\\brief.txt"), "alt und neu");
    EXPECT_EQ(m_drives.content("C:\\Daten\\zweit.txt"), "alt");
    EXPECT_EQ(host_stat(m_drives.host("C:\\Daten\\brief.txt")).st_nlink, 1u);
}

} // namespace zr
