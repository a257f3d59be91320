/*
 * Turns file bytes into the editor's text and back. Decoding picks UTF-8 or Windows-1252, then
 * folds every kind of line end into a single "\n" and records, for each "\n", which line end it
 * stood for; EditorTextWriter uses that list to write each line end back in its own form. Lines
 * past longest_editable_line are cut into display pieces marked LineEnd::none, which the writer
 * drops again. FindText reads the same list to search across blocks and map its offsets back to
 * the box's positions.
 */
#include "editor_text.h"

#include "common/failure_reason.h"
#include "common/windows1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace zr {

namespace {

// file_name_of_caption cuts only this exact ending, so a caption without it comes back unchanged.
const QString caption_ending = QStringLiteral(" - Bearbeiten");

// The whole input is decoded as UTF-8 in one pass. A single invalid sequence makes the whole file
// fall back to Windows-1252, and encoding records which path was taken.
QString decoded(const QByteArray& bytes, TextEncoding& encoding) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        encoding = TextEncoding::utf8;
        return text;
    }
    encoding = TextEncoding::windows1252;
    return decode_windows1252(bytes);
}

// Every character the box would itself take for the end of a block counts as a line end, so
// that the box's blocks and the line ends stay in step.
std::optional<LineEnd> line_end_at(const QChar* data, qsizetype size, qsizetype i) {
    switch (data[i].unicode()) {
    case u'\n':
        return LineEnd::lf;
    case u'\r':
        // A CR followed by LF is one crlf line end; the caller skips the LF. A lone CR is its own
        // line end.
        return i + 1 < size && data[i + 1] == u'\n' ? LineEnd::crlf : LineEnd::cr;
    case 0x2029:
        return LineEnd::paragraph;
    case 0xFDD0:
        return LineEnd::frame_begin;
    case 0xFDD1:
        return LineEnd::frame_end;
    default:
        return std::nullopt;
    }
}

// Only CR LF, LF and CR are counted; the other kinds never decide. Example: two LF and two CR LF
// tie, max_element returns the first maximum, so CR LF wins. With no counted line end the answer
// is also CR LF.
LineEnd usual_of(const std::vector<LineEnd>& line_ends) {
    std::array<std::size_t, 3> counts{}; // CR LF, LF, CR: the first wins a tie
    for (const LineEnd end : line_ends) {
        if (end == LineEnd::crlf)
            ++counts[0];
        else if (end == LineEnd::lf)
            ++counts[1];
        else if (end == LineEnd::cr)
            ++counts[2];
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    if (*most == 0)
        return LineEnd::crlf;
    constexpr std::array<LineEnd, 3> kinds = {LineEnd::crlf, LineEnd::lf, LineEnd::cr};
    return kinds[static_cast<std::size_t>(most - counts.begin())];
}

// The lines longer than the box can lay out quickly, broken into pieces; never inside a
// surrogate pair.
void break_long_lines(EditorText& text) {
    QString broken;
    // Room for one inserted "\n" per piece the text could be cut into.
    broken.reserve(text.text.size() + text.text.size() / broken_line_piece + 1);
    std::vector<LineEnd> line_ends;
    line_ends.reserve(text.line_ends.size());
    const QChar* data = text.text.constData();
    const qsizetype size = text.text.size();
    qsizetype line_start = 0;
    std::size_t line = 0;
    // Walks the text line by line on "\n". The <= lets the last line, possibly empty, be handled,
    // and the break at line_end == size ends the loop.
    while (line_start <= size) {
        qsizetype line_end = text.text.indexOf(u'\n', line_start);
        if (line_end < 0)
            line_end = size;
        // Example: a 70000-character line gives 17 pieces of 4096, each followed by a none line
        // end, then a tail of 368.
        if (line_end - line_start > longest_editable_line) {
            qsizetype piece = line_start;
            while (line_end - piece > broken_line_piece) {
                qsizetype cut = piece + broken_line_piece;
                // A cut that would split a surrogate pair moves back by one, so this piece is one
                // shorter and the pair starts the next piece.
                if (data[cut - 1].isHighSurrogate() && data[cut].isLowSurrogate())
                    --cut;
                broken.append(QStringView(data + piece, cut - piece));
                broken.append(u'\n');
                // Each inserted "\n" gets a none entry, so line_ends keeps one entry per "\n".
                line_ends.push_back(LineEnd::none);
                piece = cut;
            }
            broken.append(QStringView(data + piece, line_end - piece));
        } else {
            broken.append(QStringView(data + line_start, line_end - line_start));
        }
        if (line_end == size)
            break;
        broken.append(u'\n');
        // line counts only the file's own line ends. The original line end follows all the pieces
        // of its line.
        line_ends.push_back(text.line_ends[line++]);
        line_start = line_end + 1;
    }
    text.text = std::move(broken);
    text.line_ends = std::move(line_ends);
    text.broken_lines = true;
}

} // namespace

// Until the first line end other than LF, no copy is made. At that point the text so far is
// copied, and from then on each line is appended with a "\n". Example: "a\nb\r\nc" copies "a\n" at
// the CR LF, appends "b\n", then "c", giving "a\nb\nc" with line ends lf and crlf.
EditorText decode_editor_text(const QByteArray& bytes) {
    EditorText result;
    const QString source = decoded(bytes, result.encoding);
    const QChar* data = source.constData();
    const qsizetype size = source.size();
    // A text with LF alone, the usual case, is shown as it stands without a second copy.
    bool copying = false;
    qsizetype line_start = 0;
    qsizetype longest = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const std::optional<LineEnd> end = line_end_at(data, size, i);
        if (!end)
            continue;
        if (!copying && *end != LineEnd::lf) {
            copying = true;
            result.text = source.left(line_start);
            result.text.reserve(size);
        }
        if (copying) {
            result.text.append(QStringView(data + line_start, i - line_start));
            result.text.append(u'\n');
        }
        result.line_ends.push_back(*end);
        // Line lengths leave out the line end. The longest one decides whether break_long_lines
        // runs.
        longest = std::max(longest, i - line_start);
        if (*end == LineEnd::crlf)
            ++i;
        line_start = i + 1;
    }
    longest = std::max(longest, size - line_start);
    if (copying)
        result.text.append(QStringView(data + line_start, size - line_start));
    else
        result.text = source;
    result.usual_line_end = usual_of(result.line_ends);
    if (longest > longest_editable_line)
        break_long_lines(result);
    return result;
}

EditorTextWriter::EditorTextWriter(TextEncoding encoding, qsizetype expected_size)
    : m_encoding(encoding) {
    m_bytes.reserve(expected_size);
}

void EditorTextWriter::append(QStringView line) {
    if (m_encoding == TextEncoding::utf8)
        m_bytes.append(line.toUtf8());
    else
        m_bytes.append(encode_windows1252(line.toString()));
}

// none writes nothing, so display breaks vanish on save. The paragraph and frame kinds are written
// as their characters in the file's encoding.
void EditorTextWriter::append_line_end(LineEnd line_end) {
    switch (line_end) {
    case LineEnd::none:
        break;
    case LineEnd::lf:
        m_bytes.append('\n');
        break;
    case LineEnd::crlf:
        m_bytes.append("\r\n", 2);
        break;
    case LineEnd::cr:
        m_bytes.append('\r');
        break;
    case LineEnd::paragraph:
        append(u"\u2029");
        break;
    case LineEnd::frame_begin:
        append(u"\uFDD0");
        break;
    case LineEnd::frame_end:
        append(u"\uFDD1");
        break;
    }
}

QString editor_caption_of(const QString& file_name) {
    return file_name + caption_ending;
}

QString file_name_of_caption(const QString& caption) {
    return caption.endsWith(caption_ending) ? caption.chopped(caption_ending.size()) : caption;
}

QString save_failure_text(const QString& path, ErrorCode error, bool read_only) {
    // A path_access failure on a read-only file gets its own reason instead of failure_reason's
    // text.
    const QString reason = read_only && error == ErrorCode::path_access
                               ? QStringLiteral("Die Datei ist schreibgeschützt")
                               : failure_reason(error);
    return QStringLiteral("Die Datei %1 konnte nicht gespeichert werden.").arg(path) +
           QStringLiteral("\n\n") + reason + u'.';
}

void FindText::append_line_end(LineEnd line_end) {
    // A display break adds no character to the searched text, but its offset is kept so a match
    // can be mapped back into the box.
    if (line_end == LineEnd::none)
        m_joins.push_back(m_text.size());
    else
        m_text.append(u'\n');
}

std::optional<FindText::Match> FindText::find(const QString& term) const {
    if (term.isEmpty())
        return std::nullopt;
    const qsizetype at = m_text.indexOf(term, 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = box_offset(at);
    // The end is mapped from the last matched character, so a join right after the match does not
    // widen it. Example: join at 5, term of length 4 found at 3: start 3, last character 6 maps to
    // 7, end 8, length 5.
    const qsizetype end = box_offset(at + term.size() - 1) + 1;
    return Match{start, end - start};
}

// A line end the text leaves out at offset j stands in the box before the character at j.
qsizetype FindText::box_offset(qsizetype text_offset) const {
    // upper_bound counts the joins at or before the offset. Example: joins {2, 5} map offset 5 to
    // 7.
    const auto joins_before = std::upper_bound(m_joins.begin(), m_joins.end(), text_offset);
    return text_offset + (joins_before - m_joins.begin());
}

} // namespace zr
