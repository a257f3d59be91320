#pragma once

#include <QString>

namespace zr {

// One row of a file pane: the item text, its three sub-items and its image key.
struct PaneItem {
    QString text;
    QString size;     // sub-item 1
    QString type;     // sub-item 2
    QString modified; // sub-item 3
    QString image_key;

    // Whether the item names an entry; "Keine Dateien gefunden" has no picture and names none.
    bool is_entry() const { return !image_key.isEmpty(); }

    bool operator==(const PaneItem&) const = default;
};

} // namespace zr
