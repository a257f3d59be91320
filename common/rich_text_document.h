#pragma once

#include <QByteArray>

class QTextDocument;

namespace zr {

struct RichText;

// Puts rich text into a Qt text document, replacing what it held: one block per paragraph
// with its alignment, one fragment per run with its formats.
class RichTextDocument {
public:
    static void fill(QTextDocument& document, const RichText& text);
    // Reads the bytes with RichTextReader (RTF, else plain text) and fills the document.
    static void load(QTextDocument& document, const QByteArray& bytes);
};

} // namespace zr
