/*
 * Tests the Form58 text editor window through a fixture that creates files on temporary drives,
 * opens an editor the way the edit command does, and then feeds it keys, caret positions and
 * scripted dialog answers. After each step a test reads back two things: what the scripted desktop
 * recorded (messages, input prompts, file dialogs, clipboard, busy depth) and the bytes that ended
 * up on disk. Together these cover encoding, line ends, the changed counter kept in the hidden
 * Changes label, and the close question. SetUp makes C:\Daten current before any editor opens,
 * because open_existing hands load_file a bare name. TearDown deletes every editor a test left
 * open.
 */
#include "main/editor/form58.h"
#include "main/fileops/printing/form26.h"
#include "main/panes/form4.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "tests/support/fixed_battery.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace zr {

namespace {

class Form58Test : public ::testing::Test {
protected:
    // C:\Daten is created and made current on drive C. This lets a bare name given to load_file
    // and the full name built by path() refer to the same file. ASSERT_TRUE stops the test at once
    // if either change fails.
    void SetUp() override {
        m_drives.make_folder("C:\\Daten");
        ASSERT_TRUE(fs().change_drive(u'C'));
        ASSERT_TRUE(fs().change_directory("C:\\Daten"));
    }
    // Every Form58 that is still a top-level window is deleted, whether visible or not, so an
    // editor left open by one test cannot carry over into the next. Sending the posted
    // DeferredDelete events afterwards also completes deletions that were only scheduled.
    void TearDown() override {
        QList<QWidget*> editors;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<Form58*>(window))
                editors << window;
        qDeleteAll(editors);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    LinuxDosFs& fs() { return m_drives.fs(); }
    QString path(const QString& name) const { return "C:\\Daten\\" + name; }
    QByteArray content(const QString& name) const { return m_drives.content(path(name)); }

    // Writes the bytes as C:\Daten\name and opens that file. For example, open("a.txt", "eins")
    // creates a four-byte C:\Daten\a.txt.
    Form58& open(const QString& name, const QByteArray& bytes) {
        m_drives.make_file(path(name), bytes);
        return open_existing(name);
    }
    // As the edit command opens a file of the current folder.
    Form58& open_existing(const QString& name) {
        // The window has no parent. It is freed either by its own close, which the close helper
        // checks for, or by TearDown.
        auto* editor = new Form58(fs(), m_desktop);
        editor->setWindowTitle(editor_caption_of(name));
        editor->load_file(name);
        editor->Pfad->setText(fs().current_directory());
        // Changes is set to "0" after load_file, so every test starts counting edits from zero
        // whatever loading left in the label.
        editor->Changes->setText("0");
        editor->show();
        return *editor;
    }
    // The close box; true when the window went.
    static bool close(Form58& editor) {
        // A QPointer becomes null once its object is destroyed. After the deferred deletes are
        // flushed, a null pointer means the window was deleted, while a refused close leaves it
        // set.
        const QPointer<Form58> alive(&editor);
        editor.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !alive;
    }
    // Without an anchor the caret just moves. With an anchor the cursor is first placed on the
    // anchor and then extended with KeepAnchor, so place_caret(e, 9, 5) selects characters 5 to 8
    // and leaves the caret at 9.
    static void place_caret(Form58& editor, int position, int anchor = -1) {
        QTextCursor cursor = editor.RichTextBox1->textCursor();
        cursor.setPosition(anchor < 0 ? position : anchor);
        if (anchor >= 0)
            cursor.setPosition(position, QTextCursor::KeepAnchor);
        editor.RichTextBox1->setTextCursor(cursor);
    }
    // Key presses that carry the characters, umlauts too.
    static void type(Form58& editor, const QString& text) {
        // Each character becomes one KeyPress with key code 0 that carries only its text.
        // sendEvent delivers it synchronously, so the text widget has changed by the time type
        // returns.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(editor.RichTextBox1, &press);
        }
    }
    static QString selected(Form58& editor) {
        return editor.RichTextBox1->textCursor().selectedText();
    }

    test::TempDrives m_drives;
    test::ScriptedDesktop m_desktop;
};

// One row per menu item: the item's object name, its caption with the & mnemonic, and the expected
// shortcut, where an empty QKeySequence means the item has none.
struct MenuItemCase {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
};

TEST_F(Form58Test, ShowsTheFileUnderItsCaptionWithTheMenus) {
    // The bytes C3 BC and C3 9F are the UTF-8 forms of ü and ß, which is why the file is expected
    // to load with TextEncoding::utf8.
    Form58& editor = open("brief.txt", "Liebe Anna,\nviele Gr\xc3\xbc\xc3\x9f"
                                       "e\n");
    EXPECT_EQ(editor.windowTitle(), "brief.txt - Bearbeiten");
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), QString::fromUtf8("Liebe Anna,\nviele Grüße\n"));
    EXPECT_EQ(editor.encoding(), TextEncoding::utf8);
    EXPECT_EQ(editor.Pfad->text(), "C:\\Daten");
    EXPECT_EQ(editor.Changes->text(), "0");
    EXPECT_FALSE(editor.Pfad->isVisible());
    EXPECT_FALSE(editor.Changes->isVisible());
    EXPECT_FALSE(editor.RichTextBox1->isReadOnly());
    EXPECT_EQ(editor.centralWidget(), editor.RichTextBox1);
    const QFontInfo font(editor.RichTextBox1->font());
    EXPECT_TRUE(font.fixedPitch());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);

    EXPECT_EQ(editor.menue_datei->title(), "&Datei");
    EXPECT_EQ(editor.menue_bearbeiten->title(), "&Bearbeiten");
    EXPECT_EQ(editor.menue_hilfe->title(), "&?");
    const MenuItemCase items[] = {
        {"datei_speichern", "&Speichern", QKeySequence("Ctrl+S")},
        {"datei_speichernunter", "Speichern &unter...", {}},
        {"datei_drucken", "&Drucken...", QKeySequence("Ctrl+P")},
        {"datei_schließen", "S&chließen", {}},
        {"bearbeiten_ausschneiden", "&Ausschneiden", QKeySequence("Ctrl+X")},
        {"bearbeiten_kopieren", "&Kopieren", QKeySequence("Ctrl+C")},
        {"bearbeiten_einfügen", "&Einfügen", QKeySequence("Ctrl+V")},
        {"bearbeiten_löschen", "&Löschen", QKeySequence(Qt::Key_Delete)},
        {"bearbeiten_suchen", "&Suchen...", QKeySequence("Ctrl+F")},
        {"hilfe_hilfe", "&Hilfethemen", QKeySequence(Qt::Key_F1)},
        {"hilfe_info", "&Info...", {}},
    };
    // Items are looked up by object name. ASSERT_NE stops before a missing item is dereferenced,
    // and the streamed name tells which row failed.
    for (const MenuItemCase& c : items) {
        const QAction* item = editor.item(QString::fromUtf8(c.name));
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->text(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(item->shortcut(), c.shortcut) << c.name;
    }
    for (const char* separator : {"tr1", "tr3", "tr5"}) {
        const QAction* item = editor.item(separator);
        ASSERT_NE(item, nullptr) << separator;
        EXPECT_TRUE(item->isSeparator()) << separator;
    }
}

TEST_F(Form58Test, ClosingWithoutTypingAsksNothing) {
    // Nothing was typed, so Changes stays "0" and the close goes through without any message.
    Form58& editor = open("brief.txt", "alt");
    EXPECT_TRUE(close(editor));
    EXPECT_TRUE(m_desktop.messages().isEmpty());
}

// The answer the scripted desktop gives to the close question, whether the window is then deleted,
// and the bytes the file must hold afterwards.
struct CloseCase {
    const char* name;
    MessageAnswer answer;
    bool window_goes;
    QByteArray file;
};

class CloseQuestionTest : public Form58Test, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestionTest, ATypedCharacterIsAskedFor) {
    const CloseCase& c = GetParam();
    Form58& editor = open("brief.txt", "alt");
    // Typing "x" at the start gives "xalt" and raises Changes to "1". With Yes the file is saved
    // as "xalt" and the window goes; with No it goes unsaved; with Cancel both the window and
    // "alt" on disk stay.
    type(editor, "x");
    EXPECT_EQ(editor.Changes->text(), "1");
    m_desktop.answer_messages({c.answer});
    const QPointer<Form58> alive(&editor);
    EXPECT_EQ(close(editor), c.window_goes);
    ASSERT_EQ(m_desktop.messages().size(), 1);
    const test::ScriptedDesktop::Message& question = m_desktop.messages()[0];
    EXPECT_EQ(question.text, QString::fromUtf8("Die Datei wurde seit dem letzten Speichern "
                                               "geändert.\r\rMöchten Sie Änderungen speichern ?"));
    EXPECT_EQ(question.title, "Bearbeiten");
    EXPECT_EQ(question.buttons, MessageButtons::yes_no_cancel);
    EXPECT_EQ(question.icon, MessageIcon::question);
    EXPECT_EQ(content("brief.txt"), c.file);
    // Only the Cancel case keeps the window, so only then are its visibility and text checked.
    if (alive) {
        EXPECT_TRUE(alive->isVisible());
        EXPECT_EQ(alive->RichTextBox1->toPlainText(), "xalt");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestionTest,
                         ::testing::Values(CloseCase{"Cancel", MessageAnswer::cancel, false, "alt"},
                                           CloseCase{"Yes", MessageAnswer::yes, true, "xalt"},
                                           CloseCase{"No", MessageAnswer::no, true, "alt"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form58Test, FindsFromTheCaretWithoutRegardToCase) {
    // Hits at 4 and 18; the text is 23 characters long.
    Form58& editor = open("obst.txt", "Ein Apfel und ein apfel");
    // Two answers are queued because the search runs twice: once from the menu item and once
    // through find().
    m_desktop.answer_inputs({"APFEL", "APFEL"});
    editor.item("bearbeiten_suchen")->trigger();
    ASSERT_EQ(m_desktop.inputs().size(), 1);
    EXPECT_EQ(m_desktop.inputs()[0].prompt, "Geben Sie den gesuchten Begriff ein.");
    EXPECT_EQ(m_desktop.inputs()[0].title, "Suchen");
    EXPECT_EQ(m_desktop.inputs()[0].default_text, "");
    // The search ignores case, so "APFEL" from caret 0 lands on "Apfel" at 4.
    EXPECT_EQ(editor.RichTextBox1->textCursor().selectionStart(), 4);
    EXPECT_EQ(selected(editor), "Apfel");
    // pump_count shows that events were processed during the search, and busy_depth 0 further down
    // shows that every busy state begun was also ended.
    EXPECT_GE(m_desktop.pump_count(), 1);
    // The caret stays at the hit, so the same place is found again.
    editor.find();
    EXPECT_EQ(editor.RichTextBox1->textCursor().selectionStart(), 4);

    place_caret(editor, 5);
    m_desktop.answer_inputs({"APFEL"});
    editor.find();
    // With the caret moved one past the first hit, the next match is the lower-case "apfel" at 18.
    EXPECT_EQ(editor.RichTextBox1->textCursor().selectionStart(), 18);
    EXPECT_EQ(selected(editor), "apfel");
    EXPECT_TRUE(m_desktop.messages().isEmpty());
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

// A caret position and a term that has no match from that caret onwards in the 23-character text.
struct NotFoundCase {
    const char* name;
    int caret;
    QString term;
};

class NotFoundTest : public Form58Test, public ::testing::WithParamInterface<NotFoundCase> {};

TEST_P(NotFoundTest, SaysSoAndLeavesTheCaret) {
    const NotFoundCase& c = GetParam();
    // "pfel" occurs at 5 and 19, so searching from 20 finds nothing, and "APFEL" from 19 lies past
    // the last hit at 18. After "not found" the caret must stay where it was and nothing may be
    // selected.
    Form58& editor = open("obst.txt", "Ein Apfel und ein apfel");
    place_caret(editor, c.caret);
    m_desktop.answer_inputs({c.term});
    editor.find();
    ASSERT_EQ(m_desktop.messages().size(), 1);
    EXPECT_EQ(m_desktop.messages()[0].text, "Der gesuchte Begriff wurde nicht gefunden.");
    EXPECT_EQ(m_desktop.messages()[0].title, "Suchen");
    EXPECT_EQ(m_desktop.messages()[0].buttons, MessageButtons::ok);
    EXPECT_EQ(m_desktop.messages()[0].icon, MessageIcon::critical);
    EXPECT_EQ(editor.RichTextBox1->textCursor().position(), c.caret);
    EXPECT_FALSE(editor.RichTextBox1->textCursor().hasSelection());
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Carets, NotFoundTest,
                         ::testing::Values(NotFoundCase{"AfterTheLastHit", 19, "APFEL"},
                                           NotFoundCase{"InTheLastLMinusOne", 20, "pfel"},
                                           NotFoundCase{"NowhereInTheText", 0, "Birne"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form58Test, AnEmptyOrCancelledTermFindsNothing) {
    Form58& editor = open("obst.txt", "Ein Apfel");
    place_caret(editor, 2);
    // std::nullopt stands for a cancelled input box and QString() for an empty answer. Neither one
    // searches, pumps events or shows a message, and the caret stays at 2.
    m_desktop.answer_inputs({std::nullopt, QString()});
    editor.find();
    editor.find();
    EXPECT_EQ(m_desktop.inputs().size(), 2);
    EXPECT_TRUE(m_desktop.messages().isEmpty());
    EXPECT_EQ(m_desktop.pump_count(), 0);
    EXPECT_EQ(editor.RichTextBox1->textCursor().position(), 2);
}

TEST_F(Form58Test, SaveWritesTheFileTheCaptionNamesWithAllOfItsName) {
    // A file named "Notizen" exists with "fremd" in it. A save that used the caption's name only
    // up to its first space would land there, so its bytes must stay untouched.
    m_drives.make_file(path("Notizen"), "fremd");
    Form58& editor = open("Notizen -alt.txt", "alt");
    type(editor, "neu ");
    m_desktop.answer_inputs({});
    editor.item("datei_speichern")->trigger();
    EXPECT_EQ(content("Notizen -alt.txt"), "neu alt");
    EXPECT_EQ(content("Notizen"), "fremd");
    EXPECT_EQ(editor.Changes->text(), "0");
    EXPECT_EQ(m_desktop.busy_depth(), 0);
    EXPECT_TRUE(close(editor));
}

TEST_F(Form58Test, SaveCopyThenSaveWritesTheFileTheWindowWasOpenedWith) {
    Form58& editor = open("a.txt", "eins");
    type(editor, "x");
    // The file dialog is cancelled, so save_copy returns false and the changed counter keeps its
    // "1".
    m_desktop.answer_files({std::nullopt});
    EXPECT_FALSE(editor.save_copy());
    EXPECT_EQ(editor.Changes->text(), "1");

    m_desktop.answer_files({"C:\\Daten\\kopie.txt"});
    editor.item("datei_speichernunter")->trigger();
    // The cancelled dialog was the first one, so the menu item's request is at index 1.
    ASSERT_EQ(m_desktop.file_dialogs().size(), 2);
    const FileDialogRequest& request = m_desktop.file_dialogs()[1];
    EXPECT_EQ(request.filter, "Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(request.default_extension, "*.txt");
    EXPECT_EQ(content("kopie.txt"), "xeins");
    EXPECT_EQ(content("a.txt"), "eins");
    EXPECT_EQ(editor.Changes->text(), "0");
    // Saving a copy clears Changes but keeps the caption, and the window stays tied to a.txt.
    EXPECT_EQ(editor.windowTitle(), "a.txt - Bearbeiten");

    // The caret sits after the "x" typed earlier, so "y" makes "xyeins". save() then writes that
    // to a.txt, while kopie.txt keeps its "xeins".
    type(editor, "y");
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(content("a.txt"), "xyeins");
    EXPECT_EQ(content("kopie.txt"), "xeins");
}

TEST_F(Form58Test, AUtf8FileEditedAndUndoneIsWrittenByteForByte) {
    const QByteArray bytes = "Gr\xc3\xbc\xc3\x9f"
                             "e aus K\xc3\xb6ln\n\xc3\x84rger \xc3\xbc"
                             "ber \xc3\x96l\n";
    Form58& editor = open("umlaute.txt", bytes);
    // Position 3 is after "Grü". Typing "ä" and undoing it restores the text, but Changes stays at
    // "1", so the save really writes and has to reproduce the original bytes exactly.
    place_caret(editor, 3);
    type(editor, QString::fromUtf8("ä"));
    editor.RichTextBox1->undo();
    EXPECT_EQ(editor.Changes->text(), "1");
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(content("umlaute.txt"), bytes);

    editor.RichTextBox1->moveCursor(QTextCursor::End);
    // The text already ends in LF, so Return from the end adds one more LF before "Äß", which is
    // written back as UTF-8.
    QTest::keyClick(editor.RichTextBox1, Qt::Key_Return);
    type(editor, QString::fromUtf8("Äß"));
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(content("umlaute.txt"), bytes + "\n\xc3\x84\xc3\x9f");
}

TEST_F(Form58Test, AWindows1252FileStaysWindows1252WithCrLf) {
    // The single bytes FC and DF are not valid UTF-8, so the file is read as Windows-1252, and its
    // CRLF line ends show as plain \n.
    Form58& editor = open("alt.txt", "Gr\xfc\xdf"
                                     "e\r\nZeile 2\r\n");
    EXPECT_EQ(editor.encoding(), TextEncoding::windows1252);
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), QString::fromUtf8("Grüße\nZeile 2\n"));
    editor.RichTextBox1->moveCursor(QTextCursor::End);
    type(editor, QString::fromUtf8("€ü"));
    QTest::keyClick(editor.RichTextBox1, Qt::Key_Return);
    type(editor, "x");
    ASSERT_TRUE(editor.save());
    // The euro sign typed is written as the single byte 80 and ü as FC, and the new line end
    // follows the file's CRLF.
    EXPECT_EQ(content("alt.txt"), "Gr\xfc\xdf"
                                  "e\r\nZeile 2\r\n\x80\xfc\r\nx");
}

TEST_F(Form58Test, MixedLineEndsStayWhereTheyWere) {
    // The file holds two CRLF, one LF and one CR, so CRLF is the kind used most. Position 4 is the
    // start of "c", and Backspace there removes the LF between b and c.
    Form58& editor = open("gemischt.txt", "a\r\nb\nc\rd\r\ne");
    // Joining b and c takes the LF away; new lines get the kind the file uses most.
    place_caret(editor, 4);
    QTest::keyClick(editor.RichTextBox1, Qt::Key_Backspace);
    ASSERT_EQ(editor.RichTextBox1->toPlainText(), "a\nbc\nd\ne");
    place_caret(editor, 3);
    // Caret 3 lies between b and c, so Return puts back a line end there. That end, like the one
    // added at the end before "f", is written as CRLF.
    QTest::keyClick(editor.RichTextBox1, Qt::Key_Return);
    editor.RichTextBox1->moveCursor(QTextCursor::End);
    QTest::keyClick(editor.RichTextBox1, Qt::Key_Return);
    type(editor, "f");
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(content("gemischt.txt"), "a\r\nb\r\nc\rd\r\ne\r\nf");
    // Undone down to the join, the line end it took away comes back as the usual kind.
    for (int step = 0; step < 10 && editor.RichTextBox1->toPlainText() != "a\nb\nc\nd\ne"; ++step)
        editor.RichTextBox1->undo();
    ASSERT_EQ(editor.RichTextBox1->toPlainText(), "a\nb\nc\nd\ne");
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(content("gemischt.txt"), "a\r\nb\r\nc\rd\r\ne");
}

TEST_F(Form58Test, AFailedSaveKeepsTheChangedFlagAndTheWindow) {
    // The read-only attribute makes the write fail. save returns false, the file keeps "alt", and
    // one message names the full path and the reason.
    m_drives.make_file(
        test::NewFile{.path = path("fest.txt"), .content = "alt", .attributes = attr::read_only});
    Form58& editor = open_existing("fest.txt");
    type(editor, "x");
    EXPECT_FALSE(editor.save());
    EXPECT_EQ(editor.Changes->text(), "1");
    EXPECT_EQ(content("fest.txt"), "alt");
    const QString said = QString::fromUtf8("Die Datei C:\\Daten\\fest.txt konnte nicht gespeichert "
                                           "werden.\n\nDie Datei ist schreibgeschützt.");
    ASSERT_EQ(m_desktop.messages().size(), 1);
    EXPECT_EQ(m_desktop.messages()[0].text, said);
    EXPECT_EQ(m_desktop.messages()[0].title, "Bearbeiten");
    EXPECT_EQ(m_desktop.messages()[0].icon, MessageIcon::critical);
    EXPECT_EQ(m_desktop.busy_depth(), 0);

    m_desktop.answer_messages({MessageAnswer::yes});
    // Answering Yes to the close question tries to save again. That fails with the same message,
    // so the question is message 2, the error is message 3, and the window stays open.
    EXPECT_FALSE(close(editor));
    ASSERT_EQ(m_desktop.messages().size(), 3);
    EXPECT_EQ(m_desktop.messages()[2].text, said);
    m_desktop.answer_messages({MessageAnswer::no});
    // Answering No closes without writing, so the read-only file still holds "alt".
    EXPECT_TRUE(close(editor));
    EXPECT_EQ(content("fest.txt"), "alt");
}

TEST_F(Form58Test, AFolderThatIsGoneIsNeverReplacedByTheCurrentOne) {
    Form58& editor = open("brief.txt", "alt");
    type(editor, "x");
    // The editor's own folder C:\Daten is removed while the current folder is C:\Anders, which
    // holds a brief.txt of its own. The failed save must leave that file and the current folder as
    // they were.
    m_drives.make_folder("C:\\Anders");
    m_drives.make_file("C:\\Anders\\brief.txt", "fremd");
    ASSERT_TRUE(fs().change_directory("C:\\Anders"));
    ASSERT_TRUE(QDir(m_drives.host("C:\\Daten")).removeRecursively());
    EXPECT_FALSE(editor.save());
    EXPECT_EQ(m_drives.content("C:\\Anders\\brief.txt"), "fremd");
    EXPECT_EQ(editor.Changes->text(), "1");
    EXPECT_EQ(fs().current_directory(), "C:\\Anders");
}

// A test-name suffix, the file name to create in C:\Daten, and its exact bytes.
struct FileCase {
    const char* name;
    QString file_name;
    QByteArray bytes;
};

class KeptFileTest : public Form58Test, public ::testing::WithParamInterface<FileCase> {};

// Rich text shows its source, and odd files open and stay whole.
TEST_P(KeptFileTest, OpensEditableAndWritesBackUnchanged) {
    const FileCase& c = GetParam();
    Form58& editor = open(c.file_name, c.bytes);
    EXPECT_FALSE(editor.RichTextBox1->isReadOnly());
    EXPECT_EQ(editor.Changes->text(), "0");
    // Typing and undoing leave the text as loaded, so the save has to write back every byte,
    // including NULs, CR-LF pairs and binary data.
    type(editor, "x");
    editor.RichTextBox1->undo();
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(content(c.file_name), c.bytes);
}

// 31 is odd, so b * 31 mod 256 takes every value 0 to 255 once per round, and each round shifts
// the run by one. For example, b = 1 gives 31 in round 0 and b = 0 gives 1 in round 1; four rounds
// make 1024 bytes.
QByteArray every_byte() {
    QByteArray bytes;
    for (int round = 0; round < 4; ++round)
        for (int b = 0; b < 256; ++b)
            bytes.append(static_cast<char>((b * 31 + round) % 256));
    return bytes;
}

// The NulBytes case passes its length, 9, because the const char* constructor of QByteArray would
// stop at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, KeptFileTest,
    ::testing::Values(FileCase{"RichText", "brief.rtf",
                               "{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Courier New;}}\r\n"
                               "{\\b fett} und \\'fcber\\par\r\n}\r\n"},
                      FileCase{"Html", "seite.htm",
                               "<html><body><b>fett</b> &uuml;ber</body></html>\n"},
                      FileCase{"Empty", "leer.txt", ""},
                      FileCase{"NulBytes", "nul.dat", QByteArray("a\0b\0\0\r\nc\0", 9)},
                      FileCase{"Binary", "bild.bin", every_byte()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form58Test, RichTextIsShownAsItsSource) {
    // An .rtf file is shown as its markup text, not rendered.
    Form58& editor = open("brief.rtf", "{\\rtf1 {\\b fett}\\par}");
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), "{\\rtf1 {\\b fett}\\par}");
}

TEST_F(Form58Test, AnOverlongLineIsShownWholeButCannotBeChanged) {
    // One line of 100000 characters makes the whole editor read-only. Copy still works, but cut,
    // paste, delete and typing change nothing, Changes stays "0", and a save writes back exactly
    // the bytes that were loaded.
    const QByteArray bytes = QByteArray(100000, 'x') + "\nEnde";
    Form58& editor = open("lang.txt", bytes);
    EXPECT_TRUE(editor.RichTextBox1->isReadOnly());
    editor.RichTextBox1->selectAll();
    editor.copy();
    // All the bytes are ASCII, so fromLatin1 gives the same text that the editor put on the
    // clipboard.
    EXPECT_EQ(m_desktop.clipboard_text(), QString::fromLatin1(bytes));
    editor.cut();
    editor.paste();
    editor.delete_selection();
    type(editor, "y");
    EXPECT_EQ(editor.Changes->text(), "0");
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(content("lang.txt"), bytes);
}

TEST_F(Form58Test, AFileTooLargeToLoadIsNeverWrittenOver) {
    m_drives.make_file(path("riesig.img"), "");
    // 300 × 1024 × 1024 = 314572800 bytes, set through QFile::resize without writing any content.
    const qint64 size = qint64(300) * 1024 * 1024;
    ASSERT_TRUE(QFile::resize(m_drives.host(path("riesig.img")), size));
    Form58& editor = open_existing("riesig.img");
    EXPECT_TRUE(editor.RichTextBox1->toPlainText().isEmpty());
    EXPECT_TRUE(editor.RichTextBox1->isReadOnly());
    // A file that could not be loaded is shown empty and read-only. Both save and save_copy refuse
    // without opening a file dialog, the size on disk is unchanged, and the close asks nothing.
    EXPECT_FALSE(editor.save());
    EXPECT_FALSE(editor.save_copy());
    EXPECT_TRUE(m_desktop.file_dialogs().isEmpty());
    EXPECT_EQ(QFileInfo(m_drives.host(path("riesig.img"))).size(), size);
    EXPECT_TRUE(close(editor));
}

TEST_F(Form58Test, ClipboardCommandsWorkOnTheSelection) {
    Form58& editor = open("zahlen.txt", "eins zwei\ndrei");
    // In "eins zwei\ndrei", anchor 5 and caret 9 select "zwei". Copying leaves the text and
    // Changes alone.
    place_caret(editor, 9, 5);
    editor.item("bearbeiten_kopieren")->trigger();
    EXPECT_EQ(m_desktop.clipboard_text(), "zwei");
    EXPECT_EQ(editor.Changes->text(), "0");

    // Positions 3 to 11 hold "s zwei\ndr". Cutting them leaves "ein" + "ei" = "einei" and counts
    // as a change.
    place_caret(editor, 12, 3);
    editor.item("bearbeiten_ausschneiden")->trigger();
    EXPECT_EQ(m_desktop.clipboard_text(), "s zwei\ndr");
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), "einei");
    EXPECT_EQ(editor.Changes->text(), "1");

    // This selects the "ei" at 3 to 4 of "einei" and replaces it with the clipboard, giving "ein"
    // + "s zwei\ndr".
    place_caret(editor, 5, 3);
    editor.item("bearbeiten_einfügen")->trigger();
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), "eins zwei\ndr");

    // The " zwei" at 4 to 8 is removed, which leaves "eins\ndr".
    place_caret(editor, 9, 4);
    editor.item("bearbeiten_löschen")->trigger();
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), "eins\ndr");

    // Nothing selected copies nothing; an empty clipboard pastes nothing.
    place_caret(editor, 1);
    editor.copy();
    EXPECT_EQ(m_desktop.clipboard_text(), "s zwei\ndr");
    m_desktop.clear_clipboard();
    place_caret(editor, 4, 0);
    // With an empty clipboard the paste does not even remove the selected "eins".
    editor.paste();
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), "eins\ndr");
    EXPECT_EQ(m_desktop.busy_depth(), 0);
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(content("zahlen.txt"), "eins\ndr");
}

TEST_F(Form58Test, TheKeysReachTheMenuItemsAndDelStillDeletesACharacter) {
    Form58& editor = open("zahlen.txt", "eins zwei");
    // Shortcuts only fire in an active window, so the test waits until the window is active before
    // pressing keys.
    QApplication::setActiveWindow(&editor);
    editor.RichTextBox1->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    place_caret(editor, 4, 0);
    QTest::keyClick(editor.RichTextBox1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(m_desktop.clipboard_text(), "eins");
    place_caret(editor, 9);
    QTest::keyClick(editor.RichTextBox1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), "eins zweieins");
    place_caret(editor, 0);
    // Delete is also the shortcut of the Löschen item, yet with no selection it still removes the
    // character after the caret, the "e" at 0.
    QTest::keyClick(editor.RichTextBox1, Qt::Key_Delete);
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), "ins zweieins");
}

TEST_F(Form58Test, PrintHandsTheSelectionToThePrintingRoutine) {
    Form58& editor = open("zahlen.txt", "eins zwei drei");
    place_caret(editor, 9, 5);
    // The printer answer is false, so no printing follows, and only what the editor handed over is
    // checked.
    m_desktop.set_printer_answer(false);
    editor.item("datei_drucken")->trigger();
    // Form26::holder() keeps the selection it received: "zwei", starting at 5 and 4 characters
    // long.
    const Form26& holder = Form26::holder();
    EXPECT_EQ(holder.selected_text(), "zwei");
    EXPECT_EQ(holder.selection_start(), 5);
    EXPECT_EQ(holder.selection_length(), 4);
}

TEST_F(Form58Test, WindowsOfTheSameFileAreIndependent) {
    // A second editor on the same file gets its own document. The save made last wins, so the file
    // ends as "2alt".
    Form58& first = open("brief.txt", "alt");
    Form58& second = open_existing("brief.txt");
    ASSERT_NE(&first, &second);
    type(first, "1");
    type(second, "2");
    EXPECT_EQ(first.RichTextBox1->toPlainText(), "1alt");
    EXPECT_EQ(second.RichTextBox1->toPlainText(), "2alt");
    ASSERT_TRUE(first.save());
    ASSERT_TRUE(second.save());
    EXPECT_EQ(content("brief.txt"), "2alt");
    EXPECT_TRUE(close(first));
    EXPECT_TRUE(second.isVisible());
}

// The help and about items reach the main window that opened the editor.
TEST_F(Form58Test, HelpAndInfoGoToTheMainWindow) {
    m_drives.make_folder("C:\\Zonderel");
    m_drives.make_file("C:\\Zonderel\\Zonderel.hlp", "Hilfe");
    test::RecordingLauncher launcher;
    test::FixedBattery battery;
    Services services{m_drives.settings(), fs(), launcher, m_desktop};
    ProgramState state;
    // program_dir ends in a backslash, which is why the expected help command line is the
    // directory followed directly by zrguide.exe.
    state.program_dir = "C:\\Zonderel\\";
    state.profile_flags.fill("0");
    Form8 data{fs(), battery, m_desktop};
    Form4 window(state, services, data);
    m_drives.make_file(path("brief.txt"), "alt");
    // Form4 opens the editor itself, so the editor is found among the visible top-level windows
    // instead of through the fixture.
    window.open_editor("brief.txt", "C:\\Daten");
    Form58* editor = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<Form58*>(top); candidate && candidate->isVisible())
            editor = candidate;
    ASSERT_NE(editor, nullptr);
    const QSignalSpy about(&window, &Form4::about_requested);
    editor->item("hilfe_info")->trigger();
    // "Info..." only emits about_requested on the main window, which the spy counts once.
    EXPECT_EQ(about.count(), 1);
    editor->item("hilfe_hilfe")->trigger();
    EXPECT_EQ(launcher.command_lines(), QStringList{"C:\\Zonderel\\zrguide.exe 03"});
    // This editor did not come from the fixture, so it is deleted here before window and services
    // leave scope.
    delete editor;
}

} // namespace

} // namespace zr
