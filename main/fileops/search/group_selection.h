#pragma once

#include "main/panes/pane_item.h"

#include <QList>
#include <QString>

#include <optional>

namespace zr {

class DosFs;

enum class GroupSelectionMode { select, deselect };

// The mode the mask dialog's title names: "Gruppe auswählen" selects, "Gruppenauswahl
// rückgängig" deselects; empty for any other title.
std::optional<GroupSelectionMode> group_selection_mode(const QString& title);
QString group_selection_title(GroupSelectionMode mode);

// The rows of the items that a mask names: the files of the current directory that match it
// (not hidden, system or folders). A name takes the item of exactly its text, else the first
// item that differs from it only in case and is no folder, so that names differing only in
// case each take their own item. Empty for an empty mask, one that matches nothing, and one
// whose folder is not the current directory.
QList<int> group_selection_rows(const DosFs& fs, const QString& mask, const QList<PaneItem>& items);

// The active pane as the group selection changes it.
class GroupSelectionPane {
public:
    virtual ~GroupSelectionPane() = default;
    virtual const QList<PaneItem>& items() const = 0;
    // Marks the rows selected or not; the other rows keep their state.
    virtual void set_selected(const QList<int>& rows, bool selected) = 0;
    // update_selection_status for the pane.
    virtual void update_selection_status() = 0;
};

// "Ok" of the mask dialog: selects or deselects the items the mask names, extending the
// selection and never replacing it, then brings the status line up to date.
void apply_group_selection(const DosFs& fs, GroupSelectionPane& pane, GroupSelectionMode mode,
                           const QString& mask);

} // namespace zr
