/*
 * Turns a file mask into the rows of a pane list and selects or deselects them. The mask is only
 * used when it points into the current directory; DosFs then lists the matching files, and each
 * file name is looked up among the pane's entry items, first by exact text and then by case-folded
 * text. The two title functions give the mask dialog's title for each mode and read it back.
 */
#include "group_selection.h"

#include "common/dos_fs.h"
#include "common/file_attributes.h"

#include <QHash>

#include <algorithm>

namespace zr {

namespace {

// The folder part of a mask: "C:\a\" of "C:\a\*.txt", "C:" of "C:*.txt"; empty for a bare
// name pattern.
QString folder_part(const QString& mask) {
    // Either separator counts, and the last one wins: for "C:\a\*.txt" the cut is at 4, which
    // gives "C:\a\".
    const qsizetype cut = std::max(mask.lastIndexOf(u'\\'), mask.lastIndexOf(u'/'));
    if (cut >= 0)
        return mask.left(cut + 1);
    // With no separator, a drive prefix alone is the folder, as in "C:*.txt".
    if (mask.size() >= 2 && mask.at(1) == u':')
        return mask.left(2);
    return {};
}

// Whether the mask looks into the current directory: a bare pattern always does, one with a
// folder only when that folder is the current directory.
bool names_current_directory(const DosFs& fs, const QString& mask) {
    const QString folder = folder_part(mask);
    if (folder.isEmpty())
        return true;
    // A folder that cannot be resolved, or is not a folder, counts as not the current directory.
    const Result<QString> full = fs.full_path(folder);
    return full && fs.is_folder(*full) && fs.same_file(*full, fs.current_directory());
}

} // namespace

// Only an exact match with one of the two titles gives a mode.
std::optional<GroupSelectionMode> group_selection_mode(const QString& title) {
    if (title == group_selection_title(GroupSelectionMode::select))
        return GroupSelectionMode::select;
    if (title == group_selection_title(GroupSelectionMode::deselect))
        return GroupSelectionMode::deselect;
    return std::nullopt;
}

QString group_selection_title(GroupSelectionMode mode) {
    return mode == GroupSelectionMode::select ? QString::fromUtf8("Gruppe auswählen")
                                              : QString::fromUtf8("Gruppenauswahl rückgängig");
}

QList<int> group_selection_rows(const DosFs& fs, const QString& mask,
                                const QList<PaneItem>& items) {
    if (mask.isEmpty() || !names_current_directory(fs, mask))
        return {};
    // A failed listing and an empty one both give no rows.
    const Result<QList<DirEntry>> files = fs.enumerate(mask, attr::normal);
    if (!files || files->isEmpty())
        return {};
    // Both tables keep the first row for each key, so later items with the same text are never
    // chosen.
    QHash<QString, int> exact;
    QHash<QString, int> folded;
    for (int row = 0; row < items.size(); ++row) {
        const PaneItem& item = items.at(row);
        // Items that are not entries have no row in the tables.
        if (!item.is_entry())
            continue;
        if (!exact.contains(item.text))
            exact.insert(item.text, row);
        const QString key = item.text.toCaseFolded();
        if (!folded.contains(key))
            folded.insert(key, row);
    }
    QList<int> rows;
    for (const DirEntry& file : *files) {
        // An exact match takes priority, so two files that differ only in case each find their own
        // item.
        if (const auto found = exact.constFind(file.name); found != exact.cend()) {
            rows << *found;
            continue;
        }
        // The case-folded fallback skips folders. The item's text is checked as a relative name,
        // which resolves in the current directory that the mask has been shown to point into. Two
        // files may fall back to the same row; set_selected removes the duplicate.
        const auto found = folded.constFind(file.name.toCaseFolded());
        if (found != folded.cend() && !fs.is_folder(items.at(*found).text))
            rows << *found;
    }
    return rows;
}

// The status line is updated even when no rows matched.
void apply_group_selection(const DosFs& fs, GroupSelectionPane& pane, GroupSelectionMode mode,
                           const QString& mask) {
    const QList<int> rows = group_selection_rows(fs, mask, pane.items());
    if (!rows.isEmpty())
        pane.set_selected(rows, mode == GroupSelectionMode::select);
    pane.update_selection_status();
}

} // namespace zr
