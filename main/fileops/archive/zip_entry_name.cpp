/*
 * Checks archive entry names and splits them into path parts that stay below a target folder; the
 * DOS form joins those parts with backslashes.
 */
#include "zip_entry_name.h"

namespace zr {

std::optional<QStringList> ZipEntryName::safe_parts(const QString& name) {
    if (name.isEmpty() || name.startsWith(u'/') || name.startsWith(u'\\'))
        return std::nullopt;
    if (name.size() >= 2 && name[1] == u':' && name[0].isLetter())
        return std::nullopt;
    QStringList parts;
    qsizetype start = 0;
    // The loop runs one past the end so the last part is taken. "a//./b/" gives a and b, while
    // "a/../b" is refused at its ".." part.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && name[i] != u'/' && name[i] != u'\\')
            continue;
        const QString part = name.mid(start, i - start);
        start = i + 1;
        if (part == u"..")
            return std::nullopt;
        if (!part.isEmpty() && part != u".")
            parts << part;
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts;
}

bool ZipEntryName::is_folder(const QString& name) {
    return name.endsWith(u'/') || name.endsWith(u'\\');
}

QString ZipEntryName::dos_form(const QString& name) {
    const std::optional<QStringList> parts = safe_parts(name);
    return parts ? parts->join(u'\\') : QString();
}

} // namespace zr
