/*
 * Builds the help file from readable sources. read_index turns the index text into topics and
 * refuses any number or title that HelpFile could not read back. encode writes both list sections
 * and then each topic's header and body in Windows-1252 with CR LF line ends. Every line goes
 * through append_line, which stops the build with a located message when a line cannot be encoded,
 * shifted or told apart from the end mark. Callers must pass a non-null error pointer.
 */
#include "help_sources.h"

#include "helpviewer/help_file.h"

#include "common/windows1252.h"

#include <QSet>

namespace zr {

namespace {

const QString section_break = QStringLiteral("--");

// A 0xFF byte is refused before any positive shift. A stored line equal to "#e" is refused because
// the reader would take it as the end of a section or body. For example, a body line '"d' shifted
// up by one would read as the end mark.
bool append_line(QByteArray& file, const QString& text, int shift, const QString& where,
                 QString* error) {
    if (!fits_windows1252(text)) {
        *error = where + QStringLiteral(": a character outside the code page");
        return false;
    }
    const QByteArray bytes = encode_windows1252(text);
    if (shift > 0 && bytes.contains('\xff')) {
        *error = where + QStringLiteral(": the character \u00ff cannot be shifted");
        return false;
    }
    const QByteArray stored = shift_bytes(bytes, shift);
    if (stored == HelpFile::end_mark) {
        *error = where + QStringLiteral(": the line would read as the end mark");
        return false;
    }
    file += stored;
    file += "\r\n";
    return true;
}

} // namespace

// "a\r\nb\n" gives "a" and "b". An empty text gives no lines, and "\n\n" gives two empty lines,
// since only one empty last line is dropped.
QStringList HelpSources::lines_of(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// line_number counts every raw line, skipped ones included, so each message names the real line of
// the text. Topics before the single "--" go to section 1 and the rest to section 2, in index
// order.
std::optional<QList<HelpSourceTopic>> HelpSources::read_index(const QString& text, QString* error) {
    QList<HelpSourceTopic> topics;
    QSet<QString> numbers;
    QSet<QString> titles;
    int section = 1;
    int line_number = 0;
    for (const QString& raw : lines_of(text)) {
        ++line_number;
        const QString line = raw.trimmed();
        const QString where = QStringLiteral("index line %1").arg(line_number);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line == section_break) {
            if (section == 2) {
                *error = where + QStringLiteral(": a third section");
                return std::nullopt;
            }
            section = 2;
            continue;
        }
        // A title holding "|" splits into more than three fields and is refused.
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() != 3) {
            *error = where + QStringLiteral(": not \"number | file | title\"");
            return std::nullopt;
        }
        HelpSourceTopic topic{section, fields[0].trimmed(), fields[1].trimmed(),
                              fields[2].trimmed()};
        // header_number reads a header's first and last characters, so a number needs exactly two.
        // A number of "#e" would close its list section as the second line of a pair.
        if (topic.number.size() != 2 || topic.number == QLatin1String(HelpFile::end_mark)) {
            *error = where + QStringLiteral(": a topic number has two characters");
            return std::nullopt;
        }
        if (topic.title.isEmpty() || topic.title == QLatin1String(HelpFile::end_mark) ||
            topic.file.isEmpty()) {
            *error = where + QStringLiteral(": an empty or reserved title or file");
            return std::nullopt;
        }
        // Numbers and titles must be unique across both sections. The number drives the header
        // search, and the title drives topic_number_of, which returns the first match.
        if (numbers.contains(topic.number) || titles.contains(topic.title)) {
            *error = where + QStringLiteral(": a number or title given twice");
            return std::nullopt;
        }
        numbers.insert(topic.number);
        titles.insert(topic.title);
        topics.append(topic);
    }
    return topics;
}

// topics[i] goes with bodies[i]. Section 1 is written before section 2 in both the list and the
// topic part, whatever the index order, so a mixed index still yields contiguous sections. An
// empty topic list gives just the two closing pairs.
std::optional<QByteArray> HelpSources::encode(const QList<HelpSourceTopic>& topics,
                                              const QList<QString>& bodies, QString* error) {
    if (topics.size() != bodies.size()) {
        *error = QStringLiteral("a body for every topic");
        return std::nullopt;
    }
    QByteArray file;
    for (int section = 1; section <= 2; ++section) {
        for (const HelpSourceTopic& topic : topics) {
            if (topic.section != section)
                continue;
            const QString where = QStringLiteral("title of topic ") + topic.number;
            if (!append_line(file, topic.title, 0, where, error) ||
                !append_line(file, topic.number, 0, where, error))
                return std::nullopt;
        }
        // The first line of the closing pair is never read as a title.
        file += "\r\n";
        file += HelpFile::end_mark;
        file += "\r\n";
    }
    for (int section = 1; section <= 2; ++section) {
        for (qsizetype i = 0; i < topics.size(); ++i) {
            const HelpSourceTopic& topic = topics[i];
            if (topic.section != section)
                continue;
            const QString where = QStringLiteral("topic ") + topic.number;
            // The header is the number shifted up by one; header_number lowers its first and last
            // bytes back. Body messages name the topic's source file and the line within it.
            if (!append_line(file, topic.number, 1, where, error))
                return std::nullopt;
            int line_number = 0;
            for (const QString& line : lines_of(bodies[i])) {
                ++line_number;
                if (!append_line(file, line, 1,
                                 topic.file + QStringLiteral(" line %1").arg(line_number), error))
                    return std::nullopt;
            }
            // The end mark is written unshifted, and append_line has already made sure that no
            // shifted line equals it.
            file += HelpFile::end_mark;
            file += "\r\n";
        }
    }
    return file;
}

} // namespace zr
