#pragma once

#include "main/panes/pane_item.h"

#include <QList>
#include <QString>

#include <array>

namespace zr {

class DosFs;
class SortedList;

// What the folder comparison does to the two panes' selections, as rows of each pane.
struct FolderSelection {
    QList<int> select0;
    QList<int> unselect0;
    QList<int> unselect1;
};

// Compares pane 0 with pane 1 by name (exactly) and file length. Every item of pane 0 ends up
// selected unless it is a folder (named in the folder-name list, or a folder of pane 0's own),
// or an item of pane 1 has its name and another length; such a pair is unselected in both
// panes. A length that cannot be read counts as equal. folders holds each pane's folder,
// ending in "\".
FolderSelection compare_folders(const DosFs& fs, const std::array<QString, 2>& folders,
                                const QList<PaneItem>& pane0, const QList<PaneItem>& pane1,
                                const SortedList& folder_names);

} // namespace zr
