#pragma once

#include "rich_text.h"

#include <QByteArray>

namespace zr {

// Reads RTF as the rich-text box shows it: groups, paragraphs and line breaks, tabs and tab
// stops, bold, italic and underline, alignment, the font and colour tables, code-page and
// Unicode characters. Everything else is passed over; unknown destinations are skipped whole.
// Broken input never fails: a missing "}" ends the text, a stray one is ignored.
class RichTextReader {
public:
    // Groups nested deeper than this are passed over with all they hold.
    static constexpr int max_depth = 256;

    // The document of the bytes. Bytes that do not begin with "{\rtf" are plain text in the
    // system's code page, one paragraph per line.
    static RichText read(const QByteArray& bytes);
    static bool is_rtf(const QByteArray& bytes);
};

} // namespace zr
