#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace zr {

enum class RichTextAlignment { left, center, right, justify };

// The character formats a rich-text run carries.
struct RichTextFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString font_family;                 // empty: the viewer's own font
    int half_points = 24;                // 12 point
    std::optional<std::uint32_t> colour; // 0xRRGGBB; empty: the viewer's text colour

    bool operator==(const RichTextFormat&) const = default;
};

// A stretch of text in one format. Tabs are "\t", line breaks inside a paragraph U+2028.
struct RichTextRun {
    QString text;
    RichTextFormat format;

    bool operator==(const RichTextRun&) const = default;
};

struct RichTextParagraph {
    RichTextAlignment alignment = RichTextAlignment::left;
    QList<int> tab_stops; // twips from the left edge, in the order given
    QList<RichTextRun> runs;

    bool operator==(const RichTextParagraph&) const = default;
};

// A rich-text document as the viewer shows it: paragraphs of formatted runs.
struct RichText {
    QList<RichTextParagraph> paragraphs;

    // The text without formats: paragraphs and line breaks as "\n".
    QString plain_text() const;
};

} // namespace zr
