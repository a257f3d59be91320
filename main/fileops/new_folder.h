#pragma once

#include "main/panes/pane_item.h"

#include <QString>

#include <optional>

namespace zr {

class Desktop;
class DosFs;

// "&Neuer Ordner": a folder of the current directory under the first of the names
// "Neuer Ordner", "Neuer Ordner (2)" … "Neuer Ordner (9)" that no entry has.
class NewFolder {
public:
    NewFolder(DosFs& fs, Desktop& desktop);

    // The first of the nine names that no entry of the current directory has; empty when all
    // nine are taken.
    std::optional<QString> free_name() const;
    // Makes the folder, with the busy pointer meanwhile. The row to add to the active pane and
    // to edit at once; empty when no folder was made.
    std::optional<PaneItem> make();

    // The row of a new folder: its name, "Ordner" as picture and type, no size or date.
    static PaneItem row(const QString& name);

private:
    DosFs& m_fs;
    Desktop& m_desktop;
};

} // namespace zr
