/*
 * Tests RichTextDocument::load, which fills a QTextDocument from RTF or plain text and replaces
 * whatever it held. Each RTF paragraph becomes one block carrying its alignment. Each run's bold,
 * size, font, italic, underline and colour become the character format of its text.
 */
#include "common/rich_text_document.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace zr {

namespace {

// A cursor's character format is that of the character before it, so the cursor is placed one past
// the position being read.
QTextCharFormat format_at(QTextDocument& document, int position) {
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace

TEST(RichTextDocument, GivesEachParagraphABlockAndEachRunItsFormats) {
    QTextDocument document;
    // This earlier text must be gone after loading.
    document.setPlainText("vorher");
    RichTextDocument::load(
        document,
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red0\green0\blue128;})"
        R"(\qc\b\fs28 Titel\par\pard\plain\f1\fs20 a\i b\i0\ul c\ulnone\cf1 d\line e})");

    // \line stays inside the second block, so there are only two blocks although the plain text
    // shows two line breaks.
    ASSERT_EQ(document.blockCount(), 2);
    EXPECT_EQ(document.toPlainText(), "Titel\nabcd\ne");
    EXPECT_EQ(document.firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(document.lastBlock().blockFormat().alignment(), Qt::AlignLeft);

    const QTextCharFormat title = format_at(document, 0);
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    // \fs28 is in half points, so it becomes 14 points.
    EXPECT_DOUBLE_EQ(title.fontPointSize(), 14.0);
    EXPECT_EQ(title.fontFamilies().toStringList(), QStringList{"Arial"});

    const int body = document.lastBlock().position();
    const QTextCharFormat a = format_at(document, body);
    EXPECT_EQ(a.fontWeight(), QFont::Normal);
    EXPECT_DOUBLE_EQ(a.fontPointSize(), 10.0);
    EXPECT_EQ(a.fontFamilies().toStringList(), QStringList{"Courier New"});
    EXPECT_TRUE(format_at(document, body + 1).fontItalic());
    EXPECT_TRUE(format_at(document, body + 2).fontUnderline());
    EXPECT_FALSE(format_at(document, body + 2).fontItalic());
    // \cf1 picks the first entry after the empty default slot in the colour table, 0/0/128.
    EXPECT_EQ(format_at(document, body + 3).foreground().color(), QColor(0, 0, 128));
    EXPECT_FALSE(format_at(document, body + 3).fontUnderline());
}

TEST(RichTextDocument, ShowsPlainTextAsItIs) {
    QTextDocument document;
    RichTextDocument::load(document, "Zeile 1\r\nZeile 2");
    EXPECT_EQ(document.toPlainText(), "Zeile 1\nZeile 2");
}

} // namespace zr
