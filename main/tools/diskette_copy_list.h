#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zr {

// "~dcopy.tmp" of the diskette copy: pairs of lines, the name of a work file in the program
// directory and the path on the disk that its file came from.
struct DisketteCopyList {
    struct Pair {
        QString work_file;
        QString path;
    };

    // Only the lines within the list's first max_file_size bytes are read; a disk of a
    // hundred thousand files needs a tenth of it.
    static constexpr qint64 max_file_size = 64 * 1024 * 1024;

    // The pairs of the list; a pair whose first line is not a work file name is no pair of
    // ours and is left out.
    static QList<Pair> parse(const QByteArray& bytes);
    // Where a pair's file goes on the drive ("a:"): its path as an absolute path without "."
    // and ".." parts. Empty for a path on another drive or on none, for the drive's root, for
    // a name the drive layer refuses, and for a place in the program folder (absolute, as
    // "C:\Zonderel\"), whose files never come from a disk.
    static std::optional<QString> target_path(const QString& path, const QString& drive,
                                              const QString& program_folder);
    // The folders a target path needs, from the top down: "A:\a" and "A:\a\b" for
    // "A:\a\b\c.txt".
    static QStringList folders_of(const QString& target);
};

} // namespace zr
