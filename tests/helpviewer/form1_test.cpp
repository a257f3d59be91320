/*
 * Drives the help window Form1 end to end over a temporary C drive that holds a small help file.
 * It covers the topic list and its pictures, which topic is shown, key and mouse handling, copy,
 * printing to PDF, the hover timer, layout, and a missing help file. SetUp writes the file, and
 * form() builds the window lazily on first use, so a test can change m_topic or delete the file
 * before the window loads. PrintingDesktop forwards every call to the scripted desktop except the
 * printer dialog, which sends output to a PDF in a temporary directory. pdf_text then pulls the
 * printed text back out with the pdftotext tool.
 */
#include "helpviewer/form1.h"

#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/windows1252.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace zr {

namespace {

// Topic headers and bodies are stored with each byte raised by one, so this encodes what the
// viewer lowers again; for example "03" becomes "14".
QByteArray up(const QByteArray& text) {
    return shift_bytes(text, 1);
}

// One topic record: the shifted number as its header, the shifted RTF as a single body line, then
// the unshifted "#e" end mark.
QByteArray topic(const QByteArray& number, const QByteArray& rtf) {
    return up(number) + "\r\n" + up(rtf) + "\r\n#e\r\n";
}

const QByteArray help_file = "Das Hauptfenster\r\n03\r\nCopyright-Informationen\r\n90\r\n\r\n#e\r\n"
                             "Dateien suchen\r\n14\r\n\r\n#e\r\n" +
                             topic("03", "{\\rtf1 {\\b Das Hauptfenster}\\par Zwei Bereiche.}") +
                             topic("90", "{\\rtf1 Copyright\\par Quorvane}") +
                             topic("14", "{\\rtf1 Dateien suchen}");

// The scripted desktop, with a printer that writes a PDF file.
class PrintingDesktop final : public Desktop {
public:
    // Only a reference is kept, so the wrapped scripted desktop must outlive this object; the
    // fixture declares it first for that reason.
    explicit PrintingDesktop(test::ScriptedDesktop& inner) : m_inner(inner) {}

    // The path every printer is sent to. The file is not created beforehand, so its existence
    // shows whether anything was printed.
    QString pdf;
    // The answer the printer dialog gives; false acts as the user cancelling.
    bool accept = true;
    int printer_dialogs = 0;

    MessageAnswer message_box(const QString& t, const QString& c, MessageButtons b,
                              MessageIcon i) override {
        return m_inner.message_box(t, c, b, i);
    }
    std::optional<QString> input_box(const QString& p, const QString& t,
                                     const QString& d) override {
        return m_inner.input_box(p, t, d);
    }
    std::optional<QString> open_file(const FileDialogRequest& r) override {
        return m_inner.open_file(r);
    }
    std::optional<QString> save_file(const FileDialogRequest& r) override {
        return m_inner.save_file(r);
    }
    // Counts the call and points the printer at the PDF file before answering. The printer is
    // configured even when the answer is a cancel, so a missing file then shows that the form did
    // not print.
    bool choose_printer(QPrinter& printer, bool) override {
        ++printer_dialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return accept;
    }
    int show_modal(QWidget& w) override { return m_inner.show_modal(w); }
    void set_busy(bool busy) override { m_inner.set_busy(busy); }
    void pump_events() override { m_inner.pump_events(); }
    QString clipboard_text() const override { return m_inner.clipboard_text(); }
    void set_clipboard_text(const QString& t) override { m_inner.set_clipboard_text(t); }
    void clear_clipboard() override { m_inner.clear_clipboard(); }
    QSize screen_size() const override { return m_inner.screen_size(); }
    QRect work_area() const override { return m_inner.work_area(); }
    QDateTime now() const override { return m_inner.now(); }

private:
    test::ScriptedDesktop& m_inner;
};

// pdftotext writes to standard output because of "-". A timeout of -1 waits without limit. If the
// process cannot run, the marker string is returned, and it matches no expected text. Trimming
// removes the trailing newlines and page break.
QString pdf_text(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    if (!process.waitForFinished(-1))
        return "(pdftotext failed)";
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

class Form1Test : public testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        m_drives.make_file("C:\\Zonderel\\Zonderel.hlp", help_file);
        // Only the path inside the temporary directory is chosen here; the PDF itself appears only
        // if the form prints.
        m_printing.pdf = m_pdf_dir.filePath("druck.pdf");
    }

    // The window is built on the first call and reused afterwards. Resetting m_form forces a fresh
    // window that reads m_topic and the help file again.
    Form1& form() {
        if (!m_form) {
            m_form = std::make_unique<Form1>(m_drives.fs(), m_printing, "C:\\Zonderel\\");
            m_form->load(m_topic);
        }
        return *m_form;
    }

    QString shown_text() { return form().RichTextBox1->toPlainText(); }

    // Setting the anchor at start and then moving to start + length with KeepAnchor selects
    // exactly length characters.
    void select_text(int start, int length) {
        QTextCursor cursor = form().RichTextBox1->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        form().RichTextBox1->setTextCursor(cursor);
    }

    test::TempDrives m_drives{"C"};
    test::ScriptedDesktop m_desktop;
    // Wraps m_desktop, so it must be declared after it.
    PrintingDesktop m_printing{m_desktop};
    QTemporaryDir m_pdf_dir;
    QString m_topic = "03";
    // Declared last so it is destroyed first, before the drives and desktops the window refers to.
    std::unique_ptr<Form1> m_form;
};

} // namespace

TEST_F(Form1Test, StartsWithTheTopicOfTheCommandLine) {
    EXPECT_EQ(form().windowTitle(), "Hilfethemen zu Zonderel");
    EXPECT_EQ(shown_text(), "Das Hauptfenster\nZwei Bereiche.");
    // The unshifted body of the shown topic is also written to the work file ~suhelp.tmp in the
    // program folder.
    EXPECT_EQ(m_drives.content("C:\\Zonderel\\~suhelp.tmp"),
              "{\\rtf1 {\\b Das Hauptfenster}\\par Zwei Bereiche.}\r\n");
}

TEST_F(Form1Test, IsTopmostCentredAndRaisedBy120Twips) {
    // The screen is 1024 by 768 with a 738-pixel work area. The expected top uses the full 768
    // (11520 twips), not the work area.
    m_desktop.set_screen(QSize(1024, 768), QRect(0, 0, 1024, 738));
    EXPECT_TRUE(form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // 560 by 440 pixels is 8400 by 6600 twips at 15 twips per pixel (15360 / 1024).
    EXPECT_EQ(form().size(), QSize(560, 440));
    // left (15360 - 8400) / 2 = 3480 twips, top (11520 - 6600) / 2 - 120 = 2340 twips
    EXPECT_EQ(form().pos(), QPoint(232, 156));
}

TEST_F(Form1Test, ListsBothSectionsWithTheirPictures) {
    QListWidget* list = form().ListView1;
    ASSERT_EQ(list->count(), 3);
    const QStringList pictures = {"Buch", "Notiz", "Buch"};
    const QStringList titles = {"Das Hauptfenster", "Copyright-Informationen", "Dateien suchen"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list->item(row)->text(), titles[row]);
        // Equal cache keys show that each item uses the very icon stored under that name in
        // ImageList1.
        EXPECT_EQ(list->item(row)->icon().cacheKey(),
                  form().ImageList1.value(pictures[row]).cacheKey())
            << row;
    }
    // The two pictures must differ, or the loop above would pass with one image for all.
    EXPECT_NE(form().ImageList1.value("Buch").cacheKey(),
              form().ImageList1.value("Notiz").cacheKey());
}

TEST_F(Form1Test, AnUnknownTopicLeavesTheTextEmpty) {
    m_topic = "99";
    // The topic list is still filled even when the requested topic does not exist.
    EXPECT_EQ(shown_text(), "");
    EXPECT_EQ(form().ListView1->count(), 3);
}

TEST_F(Form1Test, ArrowKeysShowEachTopicInTurn) {
    QListWidget* list = form().ListView1;
    list->setCurrentRow(0);
    // Each Down key moves the current row and shows that row's topic, with no Enter needed.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(shown_text(), "Copyright\nQuorvane");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(shown_text(), "Dateien suchen");
}

TEST_F(Form1Test, EnterAndDoubleClickShowTheSelectedTopic) {
    m_topic = "14";
    QListWidget* list = form().ListView1;
    list->setCurrentRow(1);
    QTest::keyPress(list, Qt::Key_Return);
    EXPECT_EQ(shown_text(), "Copyright\nQuorvane");
    list->setCurrentRow(0);
    // The signal is emitted directly rather than simulating two clicks at a position.
    emit list->itemDoubleClicked(list->item(0));
    EXPECT_EQ(shown_text(), "Das Hauptfenster\nZwei Bereiche.");
}

TEST_F(Form1Test, EscapeInTheListOrTheTextEndsTheViewer) {
    for (const bool in_list : {true, false}) {
        // A fresh window for each pass, because the first pass closes its window.
        m_form.reset();
        form().show();
        QWidget* target = in_list ? static_cast<QWidget*>(form().ListView1)
                                  : static_cast<QWidget*>(form().RichTextBox1);
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(form().isVisible()) << in_list;
    }
}

TEST_F(Form1Test, CopyPutsTheSelectionOrTheWholeTextOnTheClipboard) {
    // The old clipboard text must be replaced even when nothing is selected.
    m_desktop.set_clipboard_text("alt");
    form().sym_mouse_down(0);
    EXPECT_EQ(m_desktop.clipboard_text(), "Das Hauptfenster\nZwei Bereiche.");

    // "Das " is 4 characters and "Hauptfenster" 12, so positions 4 to 16 select the second word
    // only.
    select_text(4, 12);
    form().sym_mouse_down(0);
    EXPECT_EQ(m_desktop.clipboard_text(), "Hauptfenster");
}

TEST_F(Form1Test, PrintPrintsOnlyTheSelection) {
    // "Das Hauptfenster" plus its line break takes positions 0 to 16, so 17 starts "Zwei
    // Bereiche.", which is 14 characters long.
    select_text(17, 14);
    form().sym_mouse_down(1);
    EXPECT_EQ(pdf_text(m_printing.pdf), "Zwei Bereiche.");
    // A busy depth of 0 means each set_busy(true) while printing was matched by set_busy(false).
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

TEST_F(Form1Test, PrintWithoutASelectionPrintsAnEmptyPage) {
    form().sym_mouse_down(1);
    // Without a selection a page is still printed, so the file exists but holds no text.
    ASSERT_TRUE(QFile::exists(m_printing.pdf));
    EXPECT_EQ(pdf_text(m_printing.pdf), "");
}

TEST_F(Form1Test, CancellingThePrinterDialogPrintsNothing) {
    m_printing.accept = false;
    form().sym_mouse_down(1);
    // The dialog was shown once, and after the cancel no file was written.
    EXPECT_EQ(m_printing.printer_dialogs, 1);
    EXPECT_FALSE(QFile::exists(m_printing.pdf));
}

TEST_F(Form1Test, TheMouseOverAButtonRaisesItsBorderUntilTheTimer) {
    HelpButton* copy = form().sym[0];
    HelpButton* print = form().sym[1];
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), copy->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The move is delivered to the button itself, while the second step calls the form's handler
    // directly. Both paths must raise only the button under the mouse.
    QApplication::sendEvent(copy, &move);
    EXPECT_EQ(copy->border(), ButtonBorder::raised);
    EXPECT_EQ(print->border(), ButtonBorder::none);
    EXPECT_TRUE(form().Timer1.isActive());
    // The timer runs 3000 ms and then clears every border.
    EXPECT_EQ(form().Timer1.interval(), 3000);

    form().sym_mouse_move(1);
    EXPECT_EQ(copy->border(), ButtonBorder::none);
    EXPECT_EQ(print->border(), ButtonBorder::raised);

    // Called directly instead of waiting for the timer to fire; it must lower both borders and
    // stop the timer.
    form().timer1_timer();
    EXPECT_EQ(copy->border(), ButtonBorder::none);
    EXPECT_EQ(print->border(), ButtonBorder::none);
    EXPECT_FALSE(form().Timer1.isActive());
}

TEST_F(Form1Test, PressingAButtonSinksItsBorder) {
    // Print is raised first, so the check below shows that pressing copy also lowers the other
    // button.
    form().sym_mouse_move(1);
    QTest::mousePress(form().sym[0], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(form().sym[0]->border(), ButtonBorder::sunken);
    EXPECT_EQ(form().sym[1]->border(), ButtonBorder::none);
    EXPECT_TRUE(form().Timer1.isActive());
    // The press itself copies the whole text, since nothing is selected.
    EXPECT_EQ(m_desktop.clipboard_text(), "Das Hauptfenster\nZwei Bereiche.");
}

TEST_F(Form1Test, ButtonsCarryTheirCaptions) {
    EXPECT_EQ(form().Label1->text(), "Kopieren");
    EXPECT_EQ(form().Label3->text(), "Drucken");
    // The caption label is a child of its picture button, and each button carries its position in
    // sym as the "index" property.
    EXPECT_EQ(form().Label1->parent(), form().sym[0]);
    EXPECT_EQ(form().sym[1]->property("index").toInt(), 1);
    EXPECT_EQ(form().Line1->geometry().top(), 30);
    EXPECT_EQ(form().Line2->geometry().top(), 31);
}

TEST_F(Form1Test, ResizingKeepsListAndTextToTheEdges) {
    form().show();
    form().resize(800, 600);
    // The text box reaches the right and bottom edges: 240 + 560 = 800 and 32 + 568 = 600. The
    // list keeps its left and top offsets and ends at 40 + 552 = 592.
    EXPECT_EQ(form().RichTextBox1->geometry(), QRect(240, 32, 560, 568));
    EXPECT_EQ(form().ListView1->geometry(), QRect(4, 40, 233, 552));
    EXPECT_EQ(form().Line1->width(), 800);
}

TEST_F(Form1Test, WithoutAHelpFileTheViewerStaysUsable) {
    // host() maps the drive path to the real file. It is removed after SetUp but before form()
    // first builds the window.
    QFile::remove(m_drives.host("C:\\Zonderel\\Zonderel.hlp"));
    EXPECT_EQ(form().ListView1->count(), 0);
    EXPECT_EQ(shown_text(), "");
    QTest::keyClick(form().ListView1, Qt::Key_Down);
    // With no help file, arrow keys and copy must still run, and copy must leave an empty
    // clipboard.
    form().sym_mouse_down(0);
    EXPECT_EQ(m_desktop.clipboard_text(), "");
}

} // namespace zr
