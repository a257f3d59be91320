#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace zr {

class CopyJobs;
class Form8;
struct ProgramState;
struct Services;

// What the copy commands need of the main window. Keep one per window: it also remembers
// that a copy is running, so that a second start meanwhile is ignored.
struct CopyContext {
    ProgramState& state;
    Services& services;
    Form8& data;
    // The texts of the pane's selected items that name entries (not "Keine Dateien gefunden").
    std::function<QStringList(int pane)> selected_names;
    // list_folder: lists navigate_target into the active pane.
    std::function<void()> list_folder;
    QWidget* parent = nullptr;
    bool running = false;
    // Shows the active pane's last listing again (title, status line, folder names) after a
    // refill of the other pane alone; may be empty.
    std::function<void()> show_active_listing = nullptr;
    // The window's copy passes, made on first use (copy_jobs()).
    std::shared_ptr<CopyJobs> jobs = nullptr;
};

// The items of the drop menu menue_k4.
enum class DropChoice { copy, move, cancel };

// k4_kopieren, k4_verschieben and k4_abbrechen; empty for any other item.
std::optional<DropChoice> drop_choice(const QString& item_name);

// kopierennach_anderesziel: the active pane's selection into List1, then the destination
// dialog; the message "Sie haben keine Dateien ausgewählt." when nothing is selected.
void copy_command(CopyContext& context);

// After a drop on drop_pane of a drag that began in source_pane (the other pane) and the
// choice in the drop menu: copies or moves the source pane's selection into the folder item
// under the pointer (hovered_item, empty for none) or else into the drop pane's folder.
void drop_onto_pane(CopyContext& context, int source_pane, int drop_pane,
                    const QString& hovered_item, DropChoice choice);

} // namespace zr
