/*
 * Runs printing end to end through the main window harness and the PDF desktop. A menu item prints
 * the file selected in pane 0, and the editor form prints its selection or its whole text. Each
 * job lands in a PDF in a temporary folder, whose text is read back with pdftotext and compared
 * line by line. The desktop's counters show how many printer dialogs opened and whether busy calls
 * balance, and Form26::holder() is checked for the text and selection last handed to printing.
 */
#include "main/editor/form58.h"
#include "main/fileops/printing/form26.h"
#include "main/fileops/printing/printing.h"

#include "tests/main/fileops/printing/pdf_desktop.h"
#include "tests/support/main_window_harness.h"

#include "common/linux_dos_fs.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace zr {

namespace {

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_main.drives.make_folder("C:\\Daten");
        m_main.show();
    }

    // Lists C:\Daten into pane 0, selects the named item and runs the menu item.
    void print_from_pane(const QString& name, const char* item = "datei_drucken") {
        m_main.list(0, "C:\\Daten");
        m_main.select(0, {name});
        // Removing the old PDF first lets printed() and printed_lines() report only this run.
        QFile::remove(m_desktop.pdf_path());
        m_main.run(item);
    }
    // The printed lines without their blanks; empty lines and page ends left out.
    QStringList printed_lines() const {
        QStringList lines;
        for (const QString& line : m_desktop.printed_text().split(u'\n')) {
            // pdftotext pads lines with blanks and ends pages with form feeds; both are dropped,
            // along with empty lines.
            const QString text = line.trimmed().remove(u'\f');
            if (!text.isEmpty())
                lines << text;
        }
        return lines;
    }
    bool printed() const { return QFile::exists(m_desktop.pdf_path()); }

    // Members are built in declaration order. m_output comes before m_desktop, whose PDF path it
    // supplies, and m_desktop comes before m_main, which keeps a pointer to it.
    QTemporaryDir m_output;
    test::PdfDesktop m_desktop{m_output.filePath("job.pdf")};
    test::MainWindowHarness m_main{"C", &m_desktop};
};

TEST_F(PrintingTest, AThreeLineFilePrintsItsLinesInOrder) {
    m_main.drives.make_file("C:\\Daten\\drei.txt",
                            "erste Zeile\r\nzweite Zeile\r\ndritte Zeile\r\n");
    // Both menu items print the selected file, each through exactly one printer dialog and without
    // offering a selection.
    for (const char* item : {"datei_drucken", "k2_drucken"}) {
        m_desktop.printer_dialogs = 0;
        print_from_pane("drei.txt", item);
        EXPECT_EQ(m_desktop.printer_dialogs, 1) << item;
        EXPECT_FALSE(m_desktop.selection_offered);
        EXPECT_EQ(printed_lines(), (QStringList{"erste Zeile", "zweite Zeile", "dritte Zeile"}))
            << item;
    }
    // Busy while printing only, and balanced.
    EXPECT_GT(m_desktop.busy_calls, 0);
    EXPECT_EQ(m_desktop.script.busy_depth(), 0);
}

TEST_F(PrintingTest, CancellingThePrinterDialogPrintsNothingAndLeavesThePointer) {
    m_main.drives.make_file("C:\\Daten\\a.txt", "Inhalt\r\n");
    m_desktop.accept_printer = false;
    m_desktop.busy_calls = 0;
    print_from_pane("a.txt");
    EXPECT_EQ(m_desktop.printer_dialogs, 1);
    EXPECT_FALSE(printed());
    // The file's text, with its CRLF shown as \n, was handed over before the dialog was cancelled.
    EXPECT_EQ(Form26::holder().selected_text(), "Inhalt\n");
    // Only the listing turned the pointer; printing did not.
    const int listing_calls = m_desktop.busy_calls;
    m_desktop.busy_calls = 0;
    // print_routine on its own, with the printer still refused, makes no busy call. So the busy
    // calls counted before came from listing the folder.
    print_routine(m_desktop);
    EXPECT_EQ(m_desktop.busy_calls, 0);
    EXPECT_GT(listing_calls, 0);
    EXPECT_FALSE(printed());
}

TEST_F(PrintingTest, TheEditorPrintsItsSelectionAloneAndThePaneThenTheWholeFile) {
    Form58 editor(m_main.drives.fs(), m_desktop);
    editor.RichTextBox1->setPlainText("erste Zeile\nzweite Zeile\ndritte Zeile");
    QTextCursor cursor = editor.RichTextBox1->textCursor();
    // "erste Zeile\n" is 12 characters, so positions 12 to 24 select exactly "zweite Zeile", which
    // the holder reports as start 12 and length 12.
    cursor.setPosition(12);
    cursor.setPosition(24, QTextCursor::KeepAnchor);
    editor.RichTextBox1->setTextCursor(cursor);
    editor.print();
    EXPECT_EQ(printed_lines(), QStringList{"zweite Zeile"});
    EXPECT_EQ(Form26::holder().selection_start(), 12);
    EXPECT_EQ(Form26::holder().selection_length(), 12);

    // Afterwards the pane prints its whole file; the editor's selection does not carry over.
    m_main.drives.make_file("C:\\Daten\\ganz.txt", "eins\r\nzwei\r\n");
    print_from_pane("ganz.txt");
    EXPECT_EQ(printed_lines(), (QStringList{"eins", "zwei"}));
}

TEST_F(PrintingTest, TheEditorWithNothingSelectedPrintsItsWholeText) {
    Form58 editor(m_main.drives.fs(), m_desktop);
    editor.RichTextBox1->setPlainText("eins\nzwei");
    editor.print();
    EXPECT_EQ(printed_lines(), (QStringList{"eins", "zwei"}));
}

TEST_F(PrintingTest, EmptyMissingOrUnselectedFilesPrintAnEmptyJob) {
    m_main.drives.make_file("C:\\Daten\\leer.txt");
    m_main.drives.make_file("C:\\Daten\\x.txt", "x");
    print_from_pane("leer.txt");
    EXPECT_TRUE(printed());
    EXPECT_TRUE(printed_lines().isEmpty());

    // A name that is not in the pane leaves nothing selected. The dialog still opens, and an empty
    // job is printed.
    print_from_pane("nichts ausgewählt");
    EXPECT_EQ(m_desktop.printer_dialogs, 2);
    EXPECT_TRUE(printed());
    EXPECT_TRUE(printed_lines().isEmpty());

    QFile::remove(m_desktop.pdf_path());
    // print_file with a missing file also gives an empty result and shows no message.
    print_file(m_main.drives.fs(), m_desktop, QString("fehlt.txt"));
    EXPECT_EQ(m_desktop.printer_dialogs, 3);
    EXPECT_TRUE(printed_lines().isEmpty());
    EXPECT_TRUE(m_desktop.script.messages().isEmpty());
}

TEST_F(PrintingTest, ASpecialFileIsNotReadAndTheMessageSaysSo) {
    m_main.drives.make_fifo("C:\\Daten\\pipe");
    print_from_pane("pipe");
    // For a FIFO no dialog opens, and one message explains that the file was not printed.
    EXPECT_EQ(m_desktop.printer_dialogs, 0);
    EXPECT_FALSE(printed());
    ASSERT_EQ(m_desktop.script.messages().size(), 1);
    const auto& message = m_desktop.script.messages().first();
    EXPECT_EQ(message.title, "Drucken");
    EXPECT_TRUE(message.text.startsWith("\"pipe\" ist keine gewöhnliche Datei"));
    EXPECT_TRUE(message.text.contains("nicht gedruckt"));
}

TEST_F(PrintingTest, CrOnlyLinesBinaryContentAndLongLinesPrint) {
    m_main.drives.make_file("C:\\Daten\\mac.txt", "eins\rzwei\rdrei");
    print_from_pane("mac.txt");
    EXPECT_EQ(printed_lines(), (QStringList{"eins", "zwei", "drei"}));

    // The explicit length of 13 keeps the embedded NUL bytes, where the plain char* constructor
    // would stop. Every byte value from 0 to 255 follows.
    QByteArray binary("MZ\0\0\x01\x02 Kopf\r\n", 13);
    for (int byte = 0; byte < 256; ++byte)
        binary += char(byte);
    m_main.drives.make_file("C:\\Daten\\prog.exe", binary);
    print_from_pane("prog.exe");
    ASSERT_FALSE(printed_lines().isEmpty());
    // The two NULs and bytes 1 and 2 each print as a middle dot.
    EXPECT_TRUE(printed_lines().first().startsWith(QString::fromUtf8("MZ····")));

    QByteArray long_line;
    // Puts 20000 words on one line. More than two printed lines show the line was broken across
    // lines rather than cut off, and "Ende" still comes last.
    for (int word = 0; word < 20000; ++word)
        long_line += "Wort" + QByteArray::number(word) + ' ';
    m_main.drives.make_file("C:\\Daten\\lang.txt", long_line + "\r\nEnde\r\n");
    print_from_pane("lang.txt");
    const QStringList lines = printed_lines();
    ASSERT_GT(lines.size(), 2);
    EXPECT_TRUE(lines.first().startsWith("Wort0 Wort1"));
    EXPECT_EQ(lines.last(), "Ende");
}

} // namespace

} // namespace zr
