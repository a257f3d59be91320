#pragma once

#include <QList>

#include <optional>

namespace zr {

class PaneModel;

// The two pane lists as the pane behaviour reads and changes them. Rows count in the order
// the list shows its items.
class PaneLists {
public:
    virtual ~PaneLists() = default;

    virtual PaneModel& pane_model(int pane) = 0;
    virtual QList<int> selected_rows(int pane) const = 0;
    // The list's selected item: the focused item when it is selected, else the first selected
    // one; empty when nothing is selected.
    virtual std::optional<int> selected_row(int pane) const = 0;
    virtual void select_all(int pane, bool selected) = 0;
    virtual void invert_selection(int pane) = 0;
    // Selects the row and makes it the focused item.
    virtual void make_selected_item(int pane, int row) = 0;
    virtual void give_focus(int pane) = 0;
    // Shows the list in view 2 (list) or 3 (details).
    virtual void show_view_mode(int pane, int mode) = 0;
};

} // namespace zr
