#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace zr {

// The text forms of the freedesktop.org Trash: an entry's information file, the names a trash
// folder gives and the size cache of trashed folders.
struct TrashInfo {
    // A name in a trash folder leaves room for ".trashinfo" within the host's 255 bytes.
    static constexpr int max_name_bytes = 255 - 10;

    // The information file: "[Trash Info]", the percent-encoded path, the local time.
    static QByteArray info_text(const QByteArray& path, const QDateTime& deleted_at);
    // Bytes escaped as in URLs; "/" and the unreserved characters stay.
    static QByteArray encoded(const QByteArray& bytes);
    // The attempt-th name to try for an entry (from 1): the name itself, then "stem_2.ext",
    // "stem_3.ext" and so on, shortened at a character boundary to longest bytes, keeping a
    // short extension.
    static QString trash_name(const QString& name, int attempt, int longest = max_name_bytes);
    // The "directorysizes" content with the folder's line set and the lines of every other
    // folder kept.
    static QByteArray with_directory_size(const QByteArray& cache, const QString& name,
                                          std::int64_t size, std::int64_t info_modified);
};

} // namespace zr
