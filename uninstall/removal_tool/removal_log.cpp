/*
 * Checks the log's text line by line: one final empty line is dropped, a trailing CR is removed,
 * each line is decoded as UTF-8, and a trailing "/" marks a folder. The first faulty line refuses
 * the whole log with its line number and text, so nothing is returned as a partial list.
 * lies_inside is shared with Removal, which applies it again to resolved paths.
 */
#include "removal_log.h"

#include <QDir>
#include <QStringDecoder>

#include <algorithm>

namespace zr {

namespace {

// A zero byte would end the name the host is given before the text does; no installation
// writes a name with any control character.
bool has_control_character(const QString& path) {
    return std::any_of(path.cbegin(), path.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// The order of the checks decides which fault is reported; "/opt/zonderel/../x" is unclean, not
// outside, because cleanliness is tested first.
std::optional<LogFault> fault_of(const QString& path, bool decoded, const QString& prefix) {
    if (path.isEmpty())
        return LogFault::empty_line;
    if (!path.startsWith(u'/'))
        return LogFault::relative_path;
    // cleanPath leaves a ".." above the root as it is.
    const QStringList parts = path.split(u'/');
    if (!decoded || QDir::cleanPath(path) != path || has_control_character(path) ||
        parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral(".")))
        return LogFault::unclean_path;
    if (!lies_inside(path, prefix))
        return LogFault::outside_prefix;
    return std::nullopt;
}

} // namespace

bool lies_inside(const QString& path, const QString& folder) {
    // With the root as folder, any absolute path except "/" itself is inside.
    if (folder == u"/")
        return path.size() > 1 && path.startsWith(u'/');
    // The slash test stops "/usr/localx" from counting as inside "/usr/local", and the length test
    // needs at least one character after that slash.
    return path.size() > folder.size() + 1 && path.startsWith(folder) &&
           path[folder.size()] == u'/';
}

LogCheck check_removal_log(const QByteArray& content, const QString& prefix) {
    LogCheck check;
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.isEmpty()) {
        check.refusal = LogRefusal{1, {}, LogFault::empty_line};
        return check;
    }
    for (int index = 0; index < lines.size(); ++index) {
        QByteArray bytes = lines[index];
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        // Each line gets a new decoder, so a bad byte sequence marks only its own line.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(bytes);
        // A lone "/" stays a file path "/" and is then refused as outside the prefix; "/x//" loses
        // one slash and fails as unclean.
        const bool folder = text.size() > 1 && text.endsWith(u'/');
        const QString path = folder ? text.chopped(1) : text;
        if (const std::optional<LogFault> fault = fault_of(path, !decoder.hasError(), prefix)) {
            check.refusal = LogRefusal{index + 1, text, *fault};
            return check;
        }
        (folder ? check.log.folders : check.log.files) << path;
    }
    return check;
}

} // namespace zr
