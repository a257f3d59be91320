#pragma once

#include "main/panes/pane_item.h"

#include <QList>
#include <QString>

#include <optional>

namespace zr {

// Where the user stood in a pane before it is listed again: the folder, the items as shown and
// the current item.
struct PanePlace {
    QString folder;
    QList<PaneItem> items;
    std::optional<int> current_row;
};

// Where the user stands after the listing: the current row, and whether the view stays where it
// was scrolled to, as on a refill of the same folder.
struct PanePlaceAfter {
    int current_row = 0;
    bool keeps_scroll_position = false;
};

// A refill of the same folder keeps the current item by name, or takes the entry that followed
// it where it went; going up to a folder above makes the folder just left the current item;
// any other folder starts at its first entry.
PanePlaceAfter place_after_listing(const PanePlace& before, const QString& folder,
                                   const QList<PaneItem>& items);

} // namespace zr
