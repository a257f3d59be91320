#pragma once

#include <QStringList>

#include <functional>

class QWidget;

namespace zr {

class Desktop;
class DosFs;
class EntriesInUse;
class Form8;
class TrashCan;
struct ProgramState;

// What the delete command needs of the main window.
struct DeleteContext {
    ProgramState& state;
    DosFs& fs;
    Desktop& desktop;
    Form8& data;
    // The texts of the active pane's selected items that name entries (not the placeholder
    // "Keine Dateien gefunden").
    QStringList selected;
    // Lists the active pane's folder again.
    std::function<void()> list_folder;
    QWidget* parent = nullptr;
    // Where deleted entries go; the user's own trash when none is given.
    TrashCan* trash = nullptr;
    // The copy passes; none is taken to run when null.
    const EntriesInUse* in_use = nullptr;
};

// "&Löschen" (datei_löschen, k2_löschen, Del): asks in Form19, deletes the selected entries on
// "Ja", into the trash unless the profile says irrevocably, and lists the active pane again.
// Nothing happens when nothing is selected; nothing but a message when a copy pass uses a
// selected entry or something below it.
void delete_command(DeleteContext& context);

} // namespace zr
