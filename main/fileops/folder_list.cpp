/*
 * Builds the lines of a folder list box for a folder resolved to a full path: the drive root at
 * depth 0, then each folder down to the current one, all open. Below them come the current
 * folder's sub-folders, one level deeper and closed.
 */
#include "folder_list.h"

#include "common/dos_fs.h"
#include "common/dos_path.h"

namespace zr {

Result<QList<FolderListEntry>> folder_list_entries(const DosFs& fs, const QString& folder) {
    const Result<QString> full = fs.full_path(folder);
    if (!full)
        return full.error();
    if (!fs.is_folder(*full))
        return ErrorCode::path_not_found;
    const DosPath parsed = DosPath::parse(*full);
    const QString root = DosPath::absolute_text(parsed.drive, {});
    QList<FolderListEntry> entries{{root, root, 0, true}};
    QStringList parts;
    for (const QString& part : parsed.parts) {
        parts << part;
        entries.append({DosPath::absolute_text(parsed.drive, parts), part,
                        static_cast<int>(parts.size()), true});
    }
    const QString current = entries.constLast().path;
    // A root path already ends in "\": "C:\" gives "C:\WIN", while "C:\DOCS" gives "C:\DOCS\A".
    const QString prefix = parts.isEmpty() ? current : current + u'\\';
    const int depth = static_cast<int>(parts.size()) + 1;
    for (const QString& name : fs.sorted_folders(current).value_or({}))
        entries.append({prefix + name, name, depth, false});
    return entries;
}

} // namespace zr
