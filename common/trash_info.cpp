/*
 * Builds the text forms of the freedesktop.org Trash that trashing writes: the information file
 * beside a trashed entry, the names tried for the entry inside the trash folder, and the updated
 * "directorysizes" cache. All functions are pure and work on bytes, so names and paths are
 * measured in UTF-8 and cut without splitting a character.
 */
#include "trash_info.h"

#include <QList>

#include <algorithm>

namespace zr {

namespace {

constexpr qsizetype longest_kept_extension = 32;

// The longest start of text whose UTF-8 form has at most bytes bytes.
QString cut_to_bytes(const QString& text, qsizetype bytes) {
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= bytes)
        return text;
    qsizetype cut = bytes;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut lands on a character start;
    // for "é" (C3 A9) and bytes = 1, byte 1 is A9, so cut becomes 0 and the result is empty.
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return QString::fromUtf8(utf8.left(cut));
}

} // namespace

QByteArray TrashInfo::info_text(const QByteArray& path, const QDateTime& deleted_at) {
    // The date carries no time zone, so it records the caller's local time as given.
    return QByteArrayLiteral("[Trash Info]\nPath=") + encoded(path) +
           QByteArrayLiteral("\nDeletionDate=") +
           deleted_at.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + '\n';
}

QByteArray TrashInfo::encoded(const QByteArray& bytes) {
    return bytes.toPercentEncoding("/");
}

QString TrashInfo::trash_name(const QString& name, int attempt, int longest) {
    const QString suffix = attempt > 1 ? QStringLiteral("_") + QString::number(attempt) : QString();
    const qsizetype dot = name.lastIndexOf(u'.');
    QString stem = name;
    QString extension;
    // A leading dot starts a hidden name, not an extension.
    if (dot > 0 &&
        name.mid(dot).toUtf8().size() <= std::min<qsizetype>(longest_kept_extension, longest / 2)) {
        stem = name.left(dot);
        extension = name.mid(dot);
    }
    // For a 250-byte stem plus ".txt" at attempt 3, room = 245 - 2 - 4 = 239, so the stem is cut
    // to 239 bytes; the max with 0 guards a tiny longest.
    const qsizetype room = longest - suffix.toUtf8().size() - extension.toUtf8().size();
    return cut_to_bytes(stem, std::max<qsizetype>(room, 0)) + suffix + extension;
}

QByteArray TrashInfo::with_directory_size(const QByteArray& cache, const QString& name,
                                          std::int64_t size, std::int64_t info_modified) {
    const QByteArray own = name.toUtf8();
    QByteArray result;
    for (const QByteArray& line : cache.split('\n')) {
        const qsizetype first = line.indexOf(' ');
        const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        // Lines with fewer than two blanks are dropped, including the empty piece after the final
        // newline, and so is the folder's own line, found by decoding its third field; for cache
        // "4096 123 foo\n" and name "foo" nothing is kept and the new line is appended.
        if (second < 0 || QByteArray::fromPercentEncoding(line.mid(second + 1)) == own)
            continue;
        result += line + '\n';
    }
    return result + QByteArray::number(size) + ' ' + QByteArray::number(info_modified) + ' ' +
           encoded(own) + '\n';
}

} // namespace zr
