/*
 * Checks the three helpers behind printing a text file. print_text_of splits raw bytes into lines,
 * printed_form turns that text into what goes on the page, and read_print_source reads a named
 * file of the current folder.
 */
#include "main/fileops/printing/print_text.h"

#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

TEST(PrintTextTest, LinesEndAtCrOrCrLfAndEachGetsCrLf) {
    // Only CR and CRLF end a line. Every line, the last one included, ends in CRLF, so
    // "eins\rzwei\rdrei" gains three of them. An LF alone stays inside its line. Empty input stays
    // empty. Bytes 0xFC and 0xDF come out as ü and ß, so the content is not read as UTF-8.
    const struct {
        QByteArray content;
        QString text;
    } cases[] = {
        {"eins\r\nzwei\r\ndrei\r\n", "eins\r\nzwei\r\ndrei\r\n"},
        {"eins\rzwei\rdrei", "eins\r\nzwei\r\ndrei\r\n"},
        {"eins\r\n\r\nzwei", "eins\r\n\r\nzwei\r\n"},
        // A lone LF is part of its line.
        {"eins\nzwei\n", "eins\nzwei\n\r\n"},
        {"\r\n", "\r\n"},
        {"", ""},
        {"Gr\xfc\xdf"
         "e\r\n",
         QString::fromUtf8("Grüße\r\n")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(print_text_of(c.content), c.text) << c.content.toStdString();
}

TEST(PrintTextTest, ThePrintedFormHasOneBreakPerLineEndAndNoControlCharacters) {
    // Each of CRLF, CR and LF becomes exactly one \n, and so does the Unicode paragraph separator.
    EXPECT_EQ(printed_form("a\r\nb\rc\nd"), "a\nb\nc\nd");
    EXPECT_EQ(printed_form(QString("x") + QChar::ParagraphSeparator + "y"), "x\ny");
    // The tab survives, while the five other control characters (\x01, ESC, DEL, NUL and U+0081)
    // each become one middle dot.
    EXPECT_EQ(printed_form(QString::fromUtf8("\tA\x01\x1b\x7f") + QChar(0) + QChar(0x81)),
              QString::fromUtf8("\tA·····"));
}

TEST(PrintTextTest, ReadsTheNamedFileOfTheCurrentFolderButNeverASpecialOne) {
    test::TempDrives drives;
    drives.make_folder("C:\\Daten");
    drives.make_file("C:\\Daten\\brief.txt", "Hallo\r\n");
    drives.make_fifo("C:\\Daten\\pipe");
    drives.make_folder("C:\\Daten\\Ordner");
    LinuxDosFs& fs = drives.fs();
    ASSERT_TRUE(fs.change_directory("C:\\Daten"));
    EXPECT_EQ(read_print_source(fs, QString("brief.txt")).text, "Hallo\r\n");
    // A FIFO is flagged special, and its text stays empty.
    const PrintSource pipe = read_print_source(fs, QString("pipe"));
    EXPECT_TRUE(pipe.special);
    EXPECT_TRUE(pipe.text.isEmpty());
    // A folder, a missing file and no name at all are not special; they simply give empty text.
    for (const std::optional<QString>& name :
         {std::optional<QString>("Ordner"), std::optional<QString>("fehlt.txt"),
          std::optional<QString>()}) {
        const PrintSource source = read_print_source(fs, name);
        EXPECT_FALSE(source.special);
        EXPECT_TRUE(source.text.isEmpty());
    }
}

} // namespace

} // namespace zr
