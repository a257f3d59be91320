/*
 * Reads the diskette copy's list of work files and turns each listed disk path into a place on the
 * target drive. parse takes the list two lines at a time and keeps only pairs whose first line is
 * a work file name. target_path checks each path against the drive and the program folder.
 * folders_of then gives the folders to create before the file is written.
 */
#include "diskette_copy_list.h"

#include "main/tools/diskette_copy.h"

#include "common/data_file.h"
#include "common/dos_path.h"

#include <algorithm>

namespace zr {

QList<DisketteCopyList::Pair> DisketteCopyList::parse(const QByteArray& bytes) {
    QList<Pair> pairs;
    DataFileReader reader(bytes);
    // The loop reads lines in twos, so an odd last line, or a list cut off after a work file name,
    // ends the loop without making a pair.
    while (true) {
        const std::optional<QString> work_file = reader.next_line();
        const std::optional<QString> path = reader.next_line();
        if (!work_file || !path)
            break;
        if (DisketteCopy::is_work_file_name(*work_file))
            pairs.append({*work_file, *path});
    }
    return pairs;
}

std::optional<QString> DisketteCopyList::target_path(const QString& path, const QString& drive,
                                                     const QString& program_folder) {
    const DosPath parsed = DosPath::parse(path);
    // The drive must be exactly two characters, as "a:". It is compared upper-cased with the
    // path's drive, and a path without a leading root is refused.
    if (drive.size() != 2 || parsed.drive != drive[0].toUpper() || !parsed.rooted)
        return std::nullopt;
    const QStringList parts = DosPath::normalized(parsed.parts);
    if (parts.isEmpty() || !std::all_of(parts.cbegin(), parts.cend(), DosPath::is_valid_part))
        return std::nullopt;
    const QString target = DosPath::absolute_text(parsed.drive, parts);
    const DosPath program = DosPath::parse(program_folder);
    // This check only applies when the program folder lies on the drive being written.
    if (program.drive == parsed.drive && program.rooted) {
        const QString folder =
            DosPath::absolute_text(program.drive, DosPath::normalized(program.parts));
        const QString prefix = folder.endsWith(u'\\') ? folder : folder + u'\\';
        if (target.startsWith(prefix, Qt::CaseInsensitive))
            return std::nullopt;
    }
    return target;
}

QStringList DisketteCopyList::folders_of(const QString& target) {
    QStringList folders;
    // The search starts at index 3, past the root's backslash. For "A:\a\b\c.txt" the backslashes
    // sit at 4 and 6, which gives left(4) "A:\a" and left(6) "A:\a\b". A file directly in the root
    // gives no folders.
    for (qsizetype slash = target.indexOf(u'\\', 3); slash >= 0;
         slash = target.indexOf(u'\\', slash + 1))
        folders << target.left(slash);
    return folders;
}

} // namespace zr
