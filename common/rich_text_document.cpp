/*
 * Turns a RichText into the blocks and character fragments of a QTextDocument, clearing the
 * document first. Each paragraph becomes a block with its alignment and tab stops, and each run is
 * inserted with its character format. load parses bytes with RichTextReader and then fills the
 * document the same way.
 */
#include "rich_text_document.h"

#include "common/rich_text.h"
#include "common/rich_text_reader.h"

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace zr {

namespace {

// RTF tab stops are in twips; at 15 twips per pixel, a stop at 1440 twips becomes 96 pixels.
constexpr qreal twips_per_pixel = 15.0;

Qt::Alignment alignment_of(RichTextAlignment alignment) {
    switch (alignment) {
    case RichTextAlignment::center:
        return Qt::AlignHCenter;
    case RichTextAlignment::right:
        return Qt::AlignRight;
    case RichTextAlignment::justify:
        return Qt::AlignJustify;
    case RichTextAlignment::left:
        break;
    }
    return Qt::AlignLeft;
}

QTextCharFormat char_format_of(const RichTextFormat& format) {
    QTextCharFormat result;
    result.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    result.setFontItalic(format.italic);
    result.setFontUnderline(format.underline);
    if (!format.font_family.isEmpty())
        result.setFontFamilies({format.font_family});
    // Half points to points: the default 24 gives 12.
    result.setFontPointSize(format.half_points / 2.0);
    if (format.colour)
        result.setForeground(QColor::fromRgb(*format.colour));
    return result;
}

} // namespace

void RichTextDocument::fill(QTextDocument& document, const RichText& text) {
    document.clear();
    QTextCursor cursor(&document);
    // One edit block makes the whole fill a single undo step.
    cursor.beginEditBlock();
    bool first = true;
    for (const RichTextParagraph& paragraph : text.paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(alignment_of(paragraph.alignment));
        QList<QTextOption::Tab> tabs;
        for (const int twips : paragraph.tab_stops)
            tabs.append(QTextOption::Tab(twips / twips_per_pixel, QTextOption::LeftTab));
        block.setTabPositions(tabs);
        // A cleared document already holds one empty block, so the first paragraph formats that
        // block instead of adding a second one.
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        for (const RichTextRun& run : paragraph.runs)
            cursor.insertText(run.text, char_format_of(run.format));
    }
    cursor.endEditBlock();
}

void RichTextDocument::load(QTextDocument& document, const QByteArray& bytes) {
    fill(document, RichTextReader::read(bytes));
}

} // namespace zr
