/*
 * Checks TypeFile, a type description read from up to three CRLF lines: extension, program and
 * icon key. TypeFile::parse fills missing lines with empty text and ignores lines after the third.
 * It refuses an empty input with input_past_end. It refuses a line longer than max_line_length, a
 * file over max_file_size, binary bytes and zero bytes with bad_file_format. bytes() writes all
 * three lines back in a single-byte code page with CRLF, and stored_program makes a program path
 * end in exactly one backslash.
 */
#include "main/panes/type_file.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

// The fields after error are compared only when no error is expected.
struct ParseCase {
    const char* label;
    QByteArray bytes;
    ErrorCode error;
    const char* extension;
    const char* program;
    const char* icon_key;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.label;
}

class TypeFileParse : public ::testing::TestWithParam<ParseCase> {};

// One byte beyond the line limit is refused, while longest, exactly at the limit, is accepted.
const QByteArray overlong(TypeFile::max_line_length + 1, 'x');
const QByteArray longest(TypeFile::max_line_length, 'x');

// Every byte value in turn, line ends and zero bytes among them, in short lines.
QByteArray junk_bytes() {
    QByteArray bytes;
    // Since 7 and 256 share no factor, every run of 256 steps yields each byte value once. The
    // 2000 bytes therefore cover all values almost eight times.
    for (int i = 0; i < 2000; ++i)
        bytes += char((i * 7) % 256);
    return bytes;
}
const QByteArray binary_junk = junk_bytes();

} // namespace

TEST_P(TypeFileParse, ReadsUpToThreeLinesOrRefuses) {
    const ParseCase& c = GetParam();
    const Result<TypeFile> got = TypeFile::parse(c.bytes);
    EXPECT_EQ(got.error(), c.error);
    // A failed result is not dereferenced.
    if (c.error != ErrorCode::none)
        return;
    EXPECT_EQ(got->extension, QString::fromLatin1(c.extension));
    EXPECT_EQ(got->program, QString::fromLatin1(c.program));
    EXPECT_EQ(got->icon_key, QString::fromLatin1(c.icon_key));
}

// An empty file is an error, yet a single empty line parses, with all three fields empty. "no last
// line end" shows the final line needs no CRLF. In the zero-byte row, the explicit length 18 keeps
// the embedded NUL, which would otherwise end the literal.
INSTANTIATE_TEST_SUITE_P(
    Table, TypeFileParse,
    ::testing::Values(
        ParseCase{"three lines", ".doc\r\nC:\\Office\\word.exe\\\r\nauto_word\r\n", ErrorCode::none,
                  ".doc", "C:\\Office\\word.exe\\", "auto_word"},
        ParseCase{"empty icon key", ".txt\r\nC:\\e.exe\\\r\n\r\n", ErrorCode::none, ".txt",
                  "C:\\e.exe\\", ""},
        ParseCase{"no last line end", ".a\r\nb\r\ni15", ErrorCode::none, ".a", "b", "i15"},
        ParseCase{"extra lines ignored", ".a\r\nb\r\ni15\r\nmehr\r\n", ErrorCode::none, ".a", "b",
                  "i15"},
        ParseCase{"longest line", longest + "\r\nb\r\nc\r\n", ErrorCode::none, longest.constData(),
                  "b", "c"},
        ParseCase{"empty file", "", ErrorCode::input_past_end, "", "", ""},
        ParseCase{"one line", ".doc\r\n", ErrorCode::none, ".doc", "", ""},
        ParseCase{"one line without its end", ".doc", ErrorCode::none, ".doc", "", ""},
        ParseCase{"one empty line", "\r\n", ErrorCode::none, "", "", ""},
        ParseCase{"two lines", ".doc\r\nC:\\w.exe\\\r\n", ErrorCode::none, ".doc", "C:\\w.exe\\",
                  ""},
        ParseCase{"internal viewer", ".txt\r\nInterner Textbetrachter\r\n", ErrorCode::none, ".txt",
                  "Interner Textbetrachter", ""},
        ParseCase{"overlong second of two lines", ".doc\r\n" + overlong + "\r\n",
                  ErrorCode::bad_file_format, "", "", ""},
        ParseCase{"overlong line", ".doc\r\n" + overlong + "\r\ni15\r\n",
                  ErrorCode::bad_file_format, "", "", ""},
        ParseCase{"oversized file", QByteArray(TypeFile::max_file_size + 1, '\n'),
                  ErrorCode::bad_file_format, "", "", ""},
        ParseCase{"binary junk", binary_junk, ErrorCode::bad_file_format, "", "", ""},
        ParseCase{"a zero byte in a line", QByteArray(".doc\r\nC:\\w\0.exe\\\r\n", 18),
                  ErrorCode::bad_file_format, "", "", ""}));

TEST(TypeFile, WritesThreeCodePageLinesWithCrLf) {
    const TypeFile file{QStringLiteral(".müll"), QStringLiteral("C:\\P\\x.exe\\"),
                        QStringLiteral("Floppy")};
    // ü is written as a single byte and every line, including the last, ends in CRLF.
    EXPECT_EQ(file.bytes(), QByteArray(".m\xfcll\r\nC:\\P\\x.exe\\\r\nFloppy\r\n"));
    const Result<TypeFile> back = TypeFile::parse(file.bytes());
    ASSERT_TRUE(back.ok());
    // The written bytes parse back to the same extension.
    EXPECT_EQ(back->extension, file.extension);
}

TEST(TypeFile, StoredProgramEndsInOneBackslash) {
    // A path without a trailing backslash gains one, a path that already has one is left alone,
    // and an empty path becomes "\".
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Programme\\Editor\\edit.exe", "C:\\Programme\\Editor\\edit.exe\\"},
        {"C:\\Programme\\", "C:\\Programme\\"},
        {"", "\\"},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(TypeFile::stored_program(QString::fromLatin1(typed)),
                  QString::fromLatin1(stored));
}

} // namespace zr
