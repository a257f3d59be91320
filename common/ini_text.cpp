/*
 * Parses and edits INI text as a list of lines, so a rewrite keeps comments, blank lines, order
 * and unrelated lines as they were. for_each_key walks the lines, tracking whether the last header
 * seen names the wanted section, and find_value, section_keys and with_value are built on it. A
 * section that appears more than once is read as one, its parts visited in order. lines_of and
 * bytes_of convert between the file's bytes and these lines.
 */
#include "ini_text.h"

namespace zr::ini {

namespace {

// Spaces inside the brackets are dropped too, so "[ Main ]" names the section "Main".
std::optional<QString> section_name(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('[')) &&
        trimmed.endsWith(QLatin1Char(']')))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return std::nullopt;
}

struct KeyValue {
    QString key;
    QString value;
};

// The comment test looks at the trimmed line, but "=" is searched in the line as it stands; a line
// with no "=" or starting with one is no key. The value keeps its spaces: "a = b " gives key "a"
// and value " b ".
std::optional<KeyValue> key_value(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) ||
        trimmed.startsWith(QLatin1Char('#')))
        return std::nullopt;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return std::nullopt;
    return KeyValue{line.left(equals).trimmed(), line.mid(equals + 1)};
}

bool same_name(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Calls visit(index, key, value) for every key line of the section.
template <typename Visit>
void for_each_key(const QStringList& lines, const QString& section, Visit visit) {
    // Key lines before the first header belong to no section and are never visited.
    bool inside = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (auto name = section_name(lines[i])) {
            inside = same_name(*name, section);
            continue;
        }
        if (!inside)
            continue;
        if (auto kv = key_value(lines[i]))
            visit(i, kv->key, kv->value);
    }
}

} // namespace

QStringList lines_of(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    // Every carriage return is dropped, so CRLF files read as plain lines; bytes_of writes LF
    // only.
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Splitting text that ends in "\n" leaves an empty last item, removed here: "a\nb\n" gives two
    // lines and an empty file none.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray bytes_of(const QStringList& lines) {
    // Every line ends with "\n", the last one too; no lines give a lone "\n".
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

std::optional<QString> find_value(const QStringList& lines, const QString& section,
                                  const QString& key) {
    std::optional<QString> found;
    for_each_key(lines, section, [&](qsizetype, const QString& k, const QString& v) {
        // The first match wins when a key repeats, the same line with_value changes.
        if (!found && same_name(k, key))
            found = v;
    });
    return found;
}

QStringList section_keys(const QStringList& lines, const QString& section) {
    QStringList keys;
    for_each_key(lines, section, [&](qsizetype, const QString& k, const QString&) { keys << k; });
    return keys;
}

QStringList with_value(QStringList lines, const QString& section, const QString& key,
                       const QString& value) {
    std::optional<qsizetype> key_line;
    for_each_key(lines, section, [&](qsizetype i, const QString& k, const QString&) {
        if (!key_line && same_name(k, key))
            key_line = i;
    });
    if (key_line) {
        const QString& old = lines[*key_line];
        // Everything up to and including the first "=" stays, so the key's spelling and spacing
        // are kept: "Name = x" with value "y" becomes "Name =y".
        lines[*key_line] = old.left(old.indexOf(QLatin1Char('=')) + 1) + value;
        return lines;
    }
    const QString entry = key + QLatin1Char('=') + value;
    // Append at the end of the section, before any blank lines that end it.
    std::optional<qsizetype> section_end;
    bool inside = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (auto name = section_name(lines[i])) {
            // The next header after the section stops the search, so only its first part gets the
            // new key; section_end follows the header or the last non-blank line, leaving trailing
            // blank lines before the next header.
            if (inside)
                break;
            inside = same_name(*name, section);
            if (inside)
                section_end = i + 1;
        } else if (inside && !lines[i].trimmed().isEmpty()) {
            section_end = i + 1;
        }
    }
    if (section_end) {
        lines.insert(*section_end, entry);
        return lines;
    }
    // A new section is set off by one blank line unless the text is empty or already ends blank.
    if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
        lines << QString();
    lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    return lines;
}

} // namespace zr::ini
