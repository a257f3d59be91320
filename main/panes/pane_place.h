#pragma once

#include "main/panes/pane_item.h"

#include <QList>
#include <QString>

#include <optional>

namespace zr {

// Where the user stood in a pane before it is listed again: the folder, the items as shown,
// the current item and the first visible one.
struct PanePlace {
    QString folder;
    QList<PaneItem> items;
    std::optional<int> current_row;
    std::optional<int> top_row;
};

// Where the user stands after the listing: the current row and, on a refill of the same folder,
// the row to show at the top.
struct PanePlaceAfter {
    int current_row = 0;
    std::optional<int> top_row;
};

// A refill of the same folder keeps the current item by name, or takes the entry that followed
// it where it went; going up to a folder above makes the folder just left the current item;
// any other folder starts at its first entry.
PanePlaceAfter place_after_listing(const PanePlace& before, const QString& folder,
                                   const QList<PaneItem>& items);

} // namespace zr
