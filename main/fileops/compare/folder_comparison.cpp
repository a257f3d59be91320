#include "folder_comparison.h"

#include "common/dos_fs.h"
#include "common/sorted_list.h"

#include <QHash>

#include <optional>

namespace zr {

namespace {

std::optional<std::int64_t> length_of(const DosFs& fs, const QString& path) {
    const Result<std::int64_t> length = fs.file_length(path);
    return length ? std::optional(*length) : std::nullopt;
}

} // namespace

FolderSelection compare_folders(const DosFs& fs, const std::array<QString, 2>& folders,
                                const QList<PaneItem>& pane0, const QList<PaneItem>& pane1,
                                const SortedList& folder_names) {
    // Rows of pane 1 by name, in list order: the first row whose length differs is the one
    // found, as a walk through the whole list would find it.
    QHash<QString, QList<int>> rows_by_name;
    rows_by_name.reserve(pane1.size());
    for (int row = 0; row < pane1.size(); ++row)
        rows_by_name[pane1.at(row).text].append(row);

    FolderSelection selection;
    for (int row = 0; row < pane0.size(); ++row) {
        const PaneItem& item = pane0.at(row);
        const QString& name = item.text;
        // The folder-name list holds the folders of whichever pane was listed last, so pane
        // 0's own folders are asked for as well; the "no files" line is no entry at all.
        if (!item.is_entry() || folder_names.contains(name) || fs.is_folder(folders[0] + name)) {
            selection.unselect0.append(row);
            continue;
        }
        const auto same_name = rows_by_name.constFind(name);
        std::optional<int> differing;
        if (same_name != rows_by_name.constEnd()) {
            const std::optional<std::int64_t> length0 = length_of(fs, folders[0] + name);
            for (const int row1 : *same_name) {
                const std::optional<std::int64_t> length1 = length_of(fs, folders[1] + name);
                if (length0 && length1 && *length0 != *length1) {
                    differing = row1;
                    break;
                }
            }
        }
        if (differing) {
            selection.unselect0.append(row);
            selection.unselect1.append(*differing);
        } else {
            selection.select0.append(row);
        }
    }
    return selection;
}

} // namespace zr
