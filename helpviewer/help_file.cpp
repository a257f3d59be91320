/*
 * Answers queries on a help file held whole in memory. Each query starts a fresh LineCursor at the
 * top of the file, so no reading position is shared between calls. topic_list reads the two
 * sections of title and number pairs. topic_number_of matches a title, and topic skips both
 * sections, finds a topic by its decoded header, and lowers each body byte by one.
 */
#include "help_file.h"

#include "common/windows1252.h"

#include <QByteArrayView>

#include <algorithm>

namespace zr {

namespace {

// Walks the lines of the file; a line ends at CR LF, CR or LF.
class LineCursor {
public:
    // Holds a reference, so the cursor must not outlive the bytes it reads; here those are always
    // HelpFile's own m_content.
    explicit LineCursor(const QByteArray& bytes) : m_bytes(bytes) {}

    // "a\r\nb" gives "a" then "b". "a\n\rb" gives "a", an empty line, then "b", because a CR is
    // only taken before an LF. A final line break adds no empty line, since the position then
    // reaches the end.
    std::optional<QByteArrayView> next() {
        if (m_pos >= m_bytes.size())
            return std::nullopt;
        const char* begin = m_bytes.constData() + m_pos;
        const char* end = m_bytes.constData() + m_bytes.size();
        const char* stop = std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
        const QByteArrayView line(begin, stop - begin);
        m_pos += line.size();
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\r')
            ++m_pos;
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n')
            ++m_pos;
        return line;
    }

    // Reads lines up to and including the next end mark; false when the file ends first.
    bool skip_past_end_mark() {
        while (const auto line = next())
            if (is_end_mark(*line))
                return true;
        return false;
    }

    // An exact match: "#e " with a trailing space is not an end mark.
    static bool is_end_mark(QByteArrayView line) { return line == HelpFile::end_mark; }

private:
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
};

QString text_of(QByteArrayView line) {
    return decode_windows1252(line.toByteArray());
}

} // namespace

HelpFile::HelpFile(QByteArray content) : m_content(std::move(content)) {}

QList<HelpTopicEntry> HelpFile::topic_list() const {
    static const QString copyright = QStringLiteral("Copyright-Informationen");
    LineCursor lines(m_content);
    QList<HelpTopicEntry> list;
    for (int section = 1; section <= 2; ++section) {
        while (true) {
            const auto title = lines.next();
            const auto number = lines.next();
            if (!title || !number)
                return list;
            if (LineCursor::is_end_mark(*number))
                break;
            const QString text = text_of(*title);
            const bool note = section == 1 && text == copyright;
            list.append({text, note ? QStringLiteral("Notiz") : QStringLiteral("Buch")});
        }
    }
    return list;
}

// Pairs run from the first line of the file and keep running past the end marks, so the comparison
// also meets lines beyond the list sections.
std::optional<QString> HelpFile::topic_number_of(const QString& title) const {
    LineCursor lines(m_content);
    while (const auto first = lines.next()) {
        const auto second = lines.next();
        if (!second)
            return std::nullopt;
        if (text_of(*first) == title)
            return text_of(*second);
    }
    return std::nullopt;
}

// Both list sections must be closed, or no topic is found. A header that does not match has its
// whole body skipped through its end mark.
std::optional<HelpTopicBody> HelpFile::topic(const QString& number) const {
    LineCursor lines(m_content);
    if (!lines.skip_past_end_mark() || !lines.skip_past_end_mark())
        return std::nullopt;
    while (true) {
        const auto header = lines.next();
        if (!header)
            return std::nullopt;
        // A header that decodes to nothing never equals a number.
        if (header_number(header->toByteArray()) == number)
            break;
        if (!lines.skip_past_end_mark())
            return std::nullopt;
    }
    HelpTopicBody body;
    while (const auto line = lines.next()) {
        if (LineCursor::is_end_mark(*line)) {
            body.complete = true;
            break;
        }
        // Lowers each byte by one and ends every line with CR LF, whatever line break the file
        // used.
        body.lines += shift_bytes(line->toByteArray(), -1);
        body.lines += "\r\n";
    }
    return body;
}

// Lowers the first and last bytes by one: a stored header "25" spells "14". The middle bytes are
// ignored, and a one-byte header "2" spells "11". A byte 0 is refused because it has no lower
// value.
std::optional<QString> HelpFile::header_number(const QByteArray& header) {
    if (header.isEmpty())
        return std::nullopt;
    const auto first = static_cast<unsigned char>(header.front());
    const auto last = static_cast<unsigned char>(header.back());
    if (first == 0 || last == 0)
        return std::nullopt;
    QByteArray spelled;
    spelled.append(static_cast<char>(first - 1));
    spelled.append(static_cast<char>(last - 1));
    return decode_windows1252(spelled);
}

} // namespace zr
