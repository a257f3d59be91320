/*
 * Splits DOS-style path text into an optional upper-case drive letter, a rooted flag and its
 * non-empty parts, folds "." and ".." out of a part list, and joins parts back into absolute
 * "X:\..." text. It also checks single parts and host names.
 */
#include "dos_path.h"

#include <QStringDecoder>

namespace zr {

namespace {

bool is_ascii_letter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool is_separator(QChar c) {
    return c == u'\\' || c == u'/';
}

} // namespace

DosPath DosPath::parse(const QString& text) {
    DosPath path;
    qsizetype start = 0;
    // Only an ASCII letter before the colon counts as a drive, so "c:foo" gives drive C, rooted
    // false and parts {"foo"}, while "1:" stays one plain part.
    if (text.size() >= 2 && text[1] == u':' && is_ascii_letter(text[0])) {
        path.drive = text[0].toUpper();
        start = 2;
    }
    path.rooted = start < text.size() && is_separator(text[start]);
    qsizetype part_start = start;
    // The loop runs one past the end to close the last part. Empty parts from doubled or trailing
    // separators are dropped, so "\a\\b\" gives {"a","b"}.
    for (qsizetype i = start; i <= text.size(); ++i) {
        if (i < text.size() && !is_separator(text[i]))
            continue;
        if (i > part_start)
            path.parts << text.mid(part_start, i - part_start);
        part_start = i + 1;
    }
    return path;
}

QStringList DosPath::normalized(const QStringList& parts) {
    QStringList result;
    for (const QString& part : parts) {
        if (part == u".")
            continue;
        if (part == u"..") {
            // A ".." with nothing before it is dropped, so {"..","a"} normalizes to {"a"}.
            if (!result.isEmpty())
                result.removeLast();
            continue;
        }
        result << part;
    }
    return result;
}

QString DosPath::absolute_text(QChar drive, const QStringList& parts) {
    return QString(drive) + QStringLiteral(":\\") + parts.join(u'\\');
}

bool DosPath::is_valid_part(const QString& part) {
    return !part.isEmpty() && !part.contains(QChar(u'\0'));
}

bool DosPath::is_acceptable_host_name(const QByteArray& name) {
    if (name.isEmpty() || name.contains('\\'))
        return false;
    // An invalid or truncated UTF-8 sequence sets hasError, which rejects the name.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(name);
    return !decoder.hasError() && !decoded.isEmpty();
}

} // namespace zr
