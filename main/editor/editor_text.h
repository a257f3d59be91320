#pragma once

#include "common/error_code.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace zr {

// How a file's line ends were written. none stands for a place where a long line was broken
// for display only; the other breaks the box knows as blocks come from the file itself.
enum class LineEnd : std::uint8_t { none, lf, crlf, cr, paragraph, frame_begin, frame_end };

enum class TextEncoding { utf8, windows1252 };

// The box lays out a whole line at once, so a longer line would stop the window for seconds
// at every key.
constexpr qsizetype longest_editable_line = 65536;
// What a longer line is broken into for display.
constexpr qsizetype broken_line_piece = 4096;

// A file's text as the editor shows it: the lines joined by "\n", and for each "\n" the line
// end it stands for.
struct EditorText {
    QString text;
    std::vector<LineEnd> line_ends;
    TextEncoding encoding = TextEncoding::utf8;
    // What a new line end is written as: the kind the file uses most, CR LF when it has none.
    LineEnd usual_line_end = LineEnd::crlf;
    // Some line was too long and is broken for display; the text can then only be shown.
    bool broken_lines = false;
};

// Valid UTF-8 reads as UTF-8 (a byte-order mark stays a character), anything else as
// Windows-1252, so that every file writes back byte for byte.
EditorText decode_editor_text(const QByteArray& bytes);

// Puts the lines and line ends back into the file's encoding.
class EditorTextWriter {
public:
    explicit EditorTextWriter(TextEncoding encoding, qsizetype expected_size = 0);
    void append(QStringView line);
    void append_line_end(LineEnd line_end);
    QByteArray take() { return std::move(m_bytes); }

private:
    TextEncoding m_encoding;
    QByteArray m_bytes;
};

// The editor's caption for a file name, and back. Only the caption's own ending is cut off,
// so a name that contains " -" keeps it.
QString editor_caption_of(const QString& file_name);
QString file_name_of_caption(const QString& caption);

// The message of a save that failed: the file as a DOS path and why. A read-only file is
// named as such, which its code alone does not tell.
QString save_failure_text(const QString& path, ErrorCode error, bool read_only);

// The text a find looks through, from the caret on: one "\n" for each line end of the box and
// nothing where a long line was broken for display. Offsets are counted from the caret in the
// box's own positions, where every line end is one character.
class FindText {
public:
    void append(QStringView piece) { m_text.append(piece); }
    void append_line_end(LineEnd line_end);

    struct Match {
        qsizetype start;
        qsizetype length;
    };
    // The first place at or after the caret where the term stands, compared without regard
    // to case; empty when there is none or the term is empty.
    std::optional<Match> find(const QString& term) const;

private:
    qsizetype box_offset(qsizetype text_offset) const;

    QString m_text;
    // Offsets in m_text where the box has a line end that the text leaves out.
    std::vector<qsizetype> m_joins;
};

} // namespace zr
