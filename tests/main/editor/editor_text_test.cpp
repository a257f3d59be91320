/*
 * Tests how file bytes become editor text and how that text is written back. decode_editor_text
 * picks an encoding, replaces every line end with '\n', records each kind in line_ends and chooses
 * usual_line_end. written rebuilds the bytes with EditorTextWriter, and every decode case must
 * give back exactly its input. Other tests cover lines too long to edit, which are broken for
 * display, the caption helpers, and FindText's search.
 */
#include "main/editor/editor_text.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace zr {

namespace {

// What the editor writes for a text it has not changed.
QByteArray written(const EditorText& text) {
    // Splitting on '\n' gives one piece more than line_ends; line end i-1 is written between piece
    // i-1 and piece i. For example "a\nb" with {crlf} gives "a\r\nb".
    EditorTextWriter writer(text.encoding);
    const QStringList lines = text.text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            writer.append_line_end(text.line_ends[static_cast<std::size_t>(i - 1)]);
        writer.append(lines[i]);
    }
    return writer.take();
}

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
    QString text;
    std::vector<LineEnd> line_ends;
    LineEnd usual;
};

// From these cases: the most used line end wins, a tie goes to crlf, and with no counted line end
// the usual one is crlf. A lone paragraph separator also leaves it at crlf. A cut-off UTF-8
// sequence makes the decoder fall back to windows1252.
const DecodeCase decode_cases[] = {
    {"Utf8WithUmlautsAndLf",
     "Gr\xc3\xbc\xc3\x9f"
     "e\nZeile\n",
     TextEncoding::utf8,
     QString::fromUtf8("Grüße\nZeile\n"),
     {LineEnd::lf, LineEnd::lf},
     LineEnd::lf},
    {"Windows1252WithCrLf",
     "Gr\xfc\xdf"
     "e \x80\r\nx",
     TextEncoding::windows1252,
     QString::fromUtf8("Grüße €\nx"),
     {LineEnd::crlf},
     LineEnd::crlf},
    {"CrAlone", "a\rb\rc", TextEncoding::utf8, "a\nb\nc", {LineEnd::cr, LineEnd::cr}, LineEnd::cr},
    {"MixedTakesTheMostUsed",
     "a\r\nb\nc\nd\n",
     TextEncoding::utf8,
     "a\nb\nc\nd\n",
     {LineEnd::crlf, LineEnd::lf, LineEnd::lf, LineEnd::lf},
     LineEnd::lf},
    {"TieGoesToCrLf",
     "a\nb\r\nc",
     TextEncoding::utf8,
     "a\nb\nc",
     {LineEnd::lf, LineEnd::crlf},
     LineEnd::crlf},
    {"CrBeforeCrLf",
     "a\r\r\nb",
     TextEncoding::utf8,
     "a\n\nb",
     {LineEnd::cr, LineEnd::crlf},
     LineEnd::crlf},
    {"EmptyFile", "", TextEncoding::utf8, "", {}, LineEnd::crlf},
    {"ByteOrderMarkStays",
     "\xef\xbb\xbf"
     "a",
     TextEncoding::utf8,
     QChar(0xfeff) + QString("a"),
     {},
     LineEnd::crlf},
    {"NulBytes",
     QByteArray("a\0b\n", 4),
     TextEncoding::utf8,
     QString("a") + QChar(0) + "b\n",
     {LineEnd::lf},
     LineEnd::lf},
    {"CutOffUtf8IsWindows1252",
     "a\xc3",
     TextEncoding::windows1252,
     QString::fromUtf8("aÃ"),
     {},
     LineEnd::crlf},
    {"ParagraphSeparatorIsALineEnd",
     "a\xe2\x80\xa9"
     "b",
     TextEncoding::utf8,
     "a\nb",
     {LineEnd::paragraph},
     LineEnd::crlf},
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, ShowsTheTextAndWritesTheSameBytesBack) {
    const DecodeCase& c = GetParam();
    const EditorText text = decode_editor_text(c.bytes);
    EXPECT_EQ(text.encoding, c.encoding);
    EXPECT_EQ(text.text, c.text);
    EXPECT_EQ(text.line_ends, c.line_ends);
    EXPECT_EQ(text.usual_line_end, c.usual);
    // None of these inputs is long enough to be broken.
    EXPECT_FALSE(text.broken_lines);
    EXPECT_EQ(written(text), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, DecodeTest, ::testing::ValuesIn(decode_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditorTextTest, EveryByteOfABinaryFileWritesBack) {
    // 768 bytes in all. Since 7 is odd, b*7 mod 256 passes through every byte value, so each round
    // holds all 256 values once, shifted by round; for example b=1 in round 0 gives 7.
    QByteArray bytes;
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b)
            bytes.append(static_cast<char>((b * 7 + round) % 256));
    const EditorText text = decode_editor_text(bytes);
    EXPECT_EQ(text.encoding, TextEncoding::windows1252);
    // Such bytes are not valid UTF-8, so windows1252 is chosen, and NULs and stray CRs must still
    // come back unchanged.
    EXPECT_EQ(written(text), bytes);
}

TEST(EditorTextTest, ACharacterOutsideTheCodePageIsWrittenAsQuestionMark) {
    EditorTextWriter writer(TextEncoding::windows1252);
    writer.append(QString::fromUtf8("ä→€"));
    writer.append_line_end(LineEnd::crlf);
    // '→' has no byte in the code page and becomes '?', while the other two characters keep their
    // single bytes.
    EXPECT_EQ(writer.take(), QByteArray("\xe4?\x80\r\n"));
}

TEST(EditorTextTest, AnOverlongLineIsBrokenForDisplayAndWrittenWhole) {
    QByteArray line(longest_editable_line + 10, 'x');
    // A character of two UTF-16 units right where a piece would end.
    line.replace(broken_line_piece - 1, 4, "\xf0\x9f\x98\x80");
    const QByteArray bytes = "kurz\r\n" + line + "\r\nEnde";
    const EditorText text = decode_editor_text(bytes);
    EXPECT_TRUE(text.broken_lines);
    EXPECT_EQ(text.encoding, TextEncoding::utf8);
    const QStringList pieces = text.text.split(u'\n');
    ASSERT_EQ(pieces.size(), static_cast<qsizetype>(text.line_ends.size()) + 1);
    EXPECT_EQ(pieces.first(), "kurz");
    EXPECT_EQ(pieces.last(), "Ende");
    EXPECT_EQ(pieces[1].size(), broken_line_piece - 1);
    EXPECT_TRUE(pieces[2].startsWith(QString::fromUtf8("\U0001F600")));
    for (const QString& piece : pieces)
        EXPECT_LE(piece.size(), broken_line_piece);
    EXPECT_EQ(text.line_ends.front(), LineEnd::crlf);
    EXPECT_EQ(text.line_ends.back(), LineEnd::crlf);
    // none marks a break inside one line of the file, so written joins these pieces with no bytes
    // between them.
    EXPECT_EQ(text.line_ends[1], LineEnd::none);
    EXPECT_EQ(text.usual_line_end, LineEnd::crlf);
    EXPECT_EQ(written(text), bytes);
}

TEST(EditorTextTest, ALineOfTheLongestEditableLengthStaysWhole) {
    // Exactly longest_editable_line characters is still one whole line: the limit is inclusive.
    const EditorText text = decode_editor_text(QByteArray(longest_editable_line, 'x'));
    EXPECT_FALSE(text.broken_lines);
    EXPECT_TRUE(text.line_ends.empty());
}

TEST(EditorTextTest, TheCaptionGivesBackTheWholeFileName) {
    EXPECT_EQ(editor_caption_of("readme.txt"), "readme.txt - Bearbeiten");
    EXPECT_EQ(file_name_of_caption("readme.txt - Bearbeiten"), "readme.txt");
    // Only the trailing " - Bearbeiten" is removed, so any " -" or " - " earlier in the name
    // stays, even a name that itself ends in the suffix.
    EXPECT_EQ(file_name_of_caption("Notizen -alt.txt - Bearbeiten"), "Notizen -alt.txt");
    EXPECT_EQ(file_name_of_caption("a - b - Bearbeiten"), "a - b");
    EXPECT_EQ(file_name_of_caption(editor_caption_of("x - Bearbeiten")), "x - Bearbeiten");
}

TEST(FindTextTest, FindsWithoutRegardToCaseFromTheStart) {
    FindText text;
    text.append(u"Ein Apfel, zwei \u00c4pfel");
    // In "Ein Apfel, ..." the A sits at position 4, after "Ein ". The Ä of "Äpfel" sits at 16, and
    // case folding covers umlauts too.
    const auto match = text.find("APFEL");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->start, 4);
    EXPECT_EQ(match->length, 5);
    const auto umlaut = text.find(QString::fromUtf8("äPFEL"));
    ASSERT_TRUE(umlaut);
    EXPECT_EQ(umlaut->start, 16);
    EXPECT_FALSE(text.find("Birne"));
    // An empty search text finds nothing.
    EXPECT_FALSE(text.find(""));
}

// Positions run a0 b1 (crlf)2 c3 d4 (break)5 e6 f7. Both kinds of line end take one place in the
// box. A real line end stops a match, so "bc" fails, but a none break is skipped, so "de" matches
// with length 3.
TEST(FindTextTest, CountsLineEndsOfTheBoxAndMatchesAcrossABrokenLine) {
    FindText text;
    text.append(u"ab");
    text.append_line_end(LineEnd::crlf);
    text.append(u"cd");
    text.append_line_end(LineEnd::none);
    text.append(u"ef");
    const auto after_line_end = text.find("c");
    ASSERT_TRUE(after_line_end);
    EXPECT_EQ(after_line_end->start, 3);
    EXPECT_FALSE(text.find("bc"));
    const auto across = text.find("DE");
    ASSERT_TRUE(across);
    EXPECT_EQ(across->start, 4);
    EXPECT_EQ(across->length, 3);
    const auto after_break = text.find("e");
    ASSERT_TRUE(after_break);
    EXPECT_EQ(after_break->start, 6);
    EXPECT_EQ(after_break->length, 1);
}

} // namespace

} // namespace zr
