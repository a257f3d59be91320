/*
 * Joins paragraphs with "\n" and each paragraph's runs with nothing between them, then turns
 * U+2028 breaks into "\n".
 */
#include "rich_text.h"

namespace zr {

QString RichText::plain_text() const {
    QString text;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        for (const RichTextRun& run : paragraphs[i].runs)
            text += run.text;
    }
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace zr
