/*
 * Tests RichTextReader::read, which turns RTF, or plain text read line by line, into paragraphs of
 * formatted runs. describe flattens the result into a short string, so a table of snippets can set
 * each input beside its expected picture, and a parameterized suite checks them all. Separate
 * tests cover the nesting limit max_depth, with groups beyond it passed over, and plain_text.
 */
#include "common/rich_text_reader.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace zr {

namespace {

// A short picture of a document: paragraphs joined by " | ", each led by its alignment
// (< left, ^ centre, > right, = justified) and its tab stops in braces, runs joined by "/",
// a run's formats in brackets before its text. Tabs show as "->", line breaks as "<br>".
QString describe(const RichText& text) {
    QStringList paragraphs;
    for (const RichTextParagraph& paragraph : text.paragraphs) {
        QString out;
        switch (paragraph.alignment) {
        case RichTextAlignment::left:
            out = "<";
            break;
        case RichTextAlignment::center:
            out = "^";
            break;
        case RichTextAlignment::right:
            out = ">";
            break;
        case RichTextAlignment::justify:
            out = "=";
            break;
        }
        // Tab stops are shown only when the paragraph has some.
        if (!paragraph.tab_stops.isEmpty()) {
            QStringList stops;
            for (const int stop : paragraph.tab_stops)
                stops << QString::number(stop);
            out += "{" + stops.join(',') + "}";
        }
        QStringList runs;
        for (const RichTextRun& run : paragraph.runs) {
            const RichTextFormat& f = run.format;
            QStringList formats;
            if (f.bold)
                formats << "b";
            if (f.italic)
                formats << "i";
            if (f.underline)
                formats << "u";
            if (!f.font_family.isEmpty())
                formats << "f=" + f.font_family;
            // 24 half points is the default size, so it is left out of the picture.
            if (f.half_points != 24)
                formats << "s=" + QString::number(f.half_points);
            if (f.colour)
                formats << "c=" + QString::number(*f.colour, 16).rightJustified(6, '0');
            QString shown = run.text;
            shown.replace('\t', "->").replace(QChar::LineSeparator, "<br>");
            // A run without formats has no brackets, only its text.
            runs << (formats.isEmpty() ? QString() : "[" + formats.join(',') + "]") + shown;
        }
        paragraphs << out + runs.join('/');
    }
    return paragraphs.join(" | ");
}

struct Case {
    const char* name;
    QByteArray rtf;
    QString expected;
};

class RichTextReaderTable : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(RichTextReaderTable, GivesTheTextAndFormats) {
    // The case name is printed on failure to identify the snippet.
    EXPECT_EQ(describe(RichTextReader::read(GetParam().rtf)), GetParam().expected)
        << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Snippets, RichTextReaderTable,
    testing::Values(
        Case{"text", R"({\rtf1\ansi Hallo Welt})", "<Hallo Welt"},
        Case{"paragraphs and line breaks", R"({\rtf1 eins\par zwei\line drei})",
             "<eins | <zwei<br>drei"},
        Case{"the closing paragraph mark leaves no empty line", R"({\rtf1 eins\par})", "<eins"},
        Case{"an empty paragraph between two", R"({\rtf1 eins\par\par zwei\par})",
             "<eins | < | <zwei"},
        Case{"tab", R"({\rtf1 a\tab b})", "<a->b"},
        Case{"tab stops until pard", R"({\rtf1\tx1440\tx2880 a\tab b\par\pard c})",
             "<{1440,2880}a->b | <c"},
        Case{"source line ends are no text", "{\\rtf1 a\r\nb\nc}", "<abc"},
        Case{"a backslash before a line end is a paragraph", "{\\rtf1 a\\\r\nb}", "<a | <b"},
        Case{"bold, italic, underline and their off forms",
             R"({\rtf1 a\b b\b0 c\i d\i0 e\ul f\ul0 g\ul h\ulnone i\uldb j})",
             "<a/[b]b/c/[i]d/e/[u]f/g/[u]h/i/[u]j"},
        Case{"a group keeps its formats to itself", R"({\rtf1 a{\b b{\i c}d}e})",
             "<a/[b]b/[b,i]c/[b]d/e"},
        Case{"plain ends every character format",
             R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}\f1\fs40\b\i\ul a\plain b})",
             "<[b,i,u,f=Courier New,s=40]a/[f=Arial]b"},
        Case{"centred and left paragraphs", R"({\rtf1\qc Mitte\par\ql links\par})",
             "^Mitte | <links"},
        Case{"pard ends the centring", R"({\rtf1\qc Mitte\par\pard links})", "^Mitte | <links"},
        Case{"right and justified", R"({\rtf1\qr r\par\qj j})", ">r | =j"},
        Case{"the alignment at the paragraph mark counts", R"({\rtf1 a\qc\par b})", "^a | ^b"},
        Case{"font table with default font, f and fs",
             R"({\rtf1\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fmodern Courier New;}})"
             R"(a\f1 b\fs40 c\f7 d})",
             "<[f=Arial]a/[f=Courier New]b/[f=Courier New,s=40]c/[s=40]d"},
        Case{"font table without inner groups",
             R"({\rtf1{\fonttbl\f0\froman Times New Roman;\f1\fswiss Arial;}\f1 a})",
             "<[f=Arial]a"},
        Case{"font table entry with an alternative name skipped",
             R"({\rtf1{\fonttbl{\f0 Arial{\*\falt Helvetica};}}a})", "<[f=Arial]a"},
        Case{"colour table and cf",
             R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue128;})"
             R"(a\cf1 b\cf2 c\cf0 d\cf9 e})",
             "<a/[c=ff0000]b/[c=000080]c/de"},
        Case{"code page characters", R"({\rtf1 Gr\'fc\'dfe \'80 \'93x\'94})",
             QString::fromUtf8("<Grüße € “x”")},
        Case{"raw code page bytes",
             "{\\rtf1 Gr\xfc\xdf"
             "e}",
             QString::fromUtf8("<Grüße")},
        Case{"unicode with the fallback skipped", R"({\rtf1 A\u8364?B\uc0\u8212 C\uc2\u252 xyD})",
             QString::fromUtf8("<A€B—CüD")},
        Case{"negative unicode numbers", R"({\rtf1 \u-3913?})",
             QString(QChar(0xF0B7)).prepend('<')},
        Case{"a fallback written as a code page character", R"({\rtf1 \u252\'fc!})",
             QString::fromUtf8("<ü!")},
        Case{"a surrogate pair", R"({\rtf1 \u-10179?\u-8694?})",
             "<" + QString::fromUtf8("\xF0\x9F\x98\x8A")},
        Case{"a lone surrogate is replaced", R"({\rtf1 \u-10179?x})",
             QString(QChar::ReplacementCharacter).prepend('<') + "x"},
        Case{"unknown destinations are skipped",
             R"({\rtf1 a{\*\unbekannt geheim {b}}b{\info{\title T}}c})", "<abc"},
        Case{"fields show their result",
             R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt Verweis}}})", "<Verweis"},
        Case{"unknown control words are passed over", R"({\rtf1 a\foo123 b\xyz c\-d})", "<abcd"},
        Case{"escaped braces, backslash and special spaces", R"({\rtf1 \{\}\\ x\~y\emdash z})",
             QString::fromUtf8("<{}\\ x\u00a0y—z")},
        Case{"binary data is skipped whole", R"({\rtf1 a\bin3 }{b c})", "<a c"},
        Case{"an unclosed group ends with the text", R"({\rtf1 a{\b b)", "<a/[b]b"},
        Case{"text after the last brace is ignored", R"({\rtf1 a}}}b{c})", "<a"},
        Case{"huge numbers are cut to what can be shown",
             R"({\rtf1\fs999999999999999999 a\f99999999999 b\cf88888888888 c\u99999999999 d)"
             R"(\uc9999999999 e\b-99999999999999 f})",
             "<[s=3276]abc" + QString(QChar::ReplacementCharacter) + "e/[b,s=3276]f"},
        Case{"a font size of zero", R"({\rtf1\fs0 a\fs b})", "<[s=2]a/b"},
        Case{"truncated escapes", "{\\rtf1 a\\'4", "<a"},
        Case{"a lone backslash at the end", "{\\rtf1 a\\", "<a"},
        Case{"a binary count past the end", "{\\rtf1 a\\bin999999999 xyz", "<a"},
        Case{"empty document", "{\\rtf1}", "<"},
        Case{"plain text is read line by line", "Zeile 1\r\nZeile 2\r\n\xe4",
             QString::fromUtf8("<Zeile 1 | <Zeile 2 | <ä")},
        Case{"nothing at all", "", "<"}),
    [](const testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

TEST(RichTextReader, TenThousandNestedGroupsArePassedOverBeyondTheLimit) {
    const int groups = 10000;
    // The bold group closes before the deep nesting, and the text after the closing braces
    // continues in the outer group.
    const QByteArray rtf =
        "{\\rtf1 {\\b a}" + QByteArray(groups, '{') + "tief" + QByteArray(groups, '}') + "b}";
    EXPECT_EQ(describe(RichTextReader::read(rtf)), "<[b]a/b");
}

TEST(RichTextReader, GroupsUpToTheLimitKeepTheirText) {
    // The document's group plus these inner groups reaches exactly max_depth, so "tief" is still
    // kept.
    const int inner = RichTextReader::max_depth - 1; // the document's own group is one
    const QByteArray rtf =
        "{\\rtf1 " + QByteArray(inner, '{') + "\\b tief" + QByteArray(inner, '}') + "}";
    EXPECT_EQ(describe(RichTextReader::read(rtf)), "<[b]tief");
}

TEST(RichTextReader, TenThousandUnclosedGroupsEndWithTheText) {
    QByteArray rtf = "{\\rtf1 ";
    // Each unclosed "{\i x" opens one more level. Only the first max_depth - 1 of them fit below
    // the document's group, so that many x characters are kept.
    for (int i = 0; i < 10000; ++i)
        rtf += "{\\i x";
    const RichText text = RichTextReader::read(rtf);
    EXPECT_EQ(text.plain_text(), QString(RichTextReader::max_depth - 1, 'x'));
}

TEST(RichTextReader, PlainTextJoinsParagraphsAndLineBreaks) {
    const RichText text = RichTextReader::read(R"({\rtf1 eins\line zwei\par\tab drei})");
    // \line and \par both become '\n' in plain_text, and the tab is kept as a character.
    EXPECT_EQ(text.plain_text(), "eins\nzwei\n\tdrei");
}

} // namespace zr
