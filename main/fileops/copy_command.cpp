/*
 * Starts copying and moving from the main window. copy_command shows the destination dialog Form10
 * for the active pane's selection; drop_onto_pane fills Form10's fields from a drop and runs its
 * confirm step without showing it. Both first gather the selection into List1 through
 * fill_selection, and a RunningGuard on context.running makes a second start ignored while one
 * runs.
 */
#include "copy_command.h"

#include "main/fileops/copy_destination.h"
#include "main/fileops/form10.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/services.h"

#include <QCheckBox>
#include <QComboBox>

namespace zr {

namespace {

// Step 1 and 2 of the command: false, after the message, when nothing is selected.
bool fill_selection(CopyContext& context) {
    SortedList& names = context.data.List1;
    // Cleared each time so a former selection never carries over; without a selected_names
    // callback the list stays empty and the message shows.
    names.clear();
    if (context.selected_names) {
        for (const QString& name : context.selected_names(context.state.active_pane))
            names.add(name);
    }
    if (!names.is_empty())
        return true;
    context.services.desktop.message_box(QStringLiteral("Sie haben keine Dateien ausgewählt."),
                                         QStringLiteral("Zonderel"), MessageButtons::ok,
                                         MessageIcon::critical);
    return false;
}

// Holds the running flag for the length of one command.
class RunningGuard {
public:
    // The flag is set for the guard's lifetime and cleared on every return path of the command.
    explicit RunningGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RunningGuard() { m_flag = false; }
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;

private:
    bool& m_flag;
};

} // namespace

std::optional<DropChoice> drop_choice(const QString& item_name) {
    if (item_name == u"k4_kopieren")
        return DropChoice::copy;
    if (item_name == u"k4_verschieben")
        return DropChoice::move;
    if (item_name == u"k4_abbrechen")
        return DropChoice::cancel;
    return std::nullopt;
}

void copy_command(CopyContext& context) {
    // show_modal runs events, so a second start could come in while the dialog is up.
    if (context.running)
        return;
    RunningGuard guard(context.running);
    if (!fill_selection(context))
        return;
    Form10 dialog(context, context.parent);
    context.services.desktop.show_modal(dialog);
}

void drop_onto_pane(CopyContext& context, int source_pane, int drop_pane,
                    const QString& hovered_item, DropChoice choice) {
    // Only a drop between the two panes counts: a drop on pane 0 needs source pane 1, and the
    // reverse.
    if (context.running || (drop_pane != 0 && drop_pane != 1) || source_pane != 1 - drop_pane)
        return;
    RunningGuard guard(context.running);
    // fill_selection reads the active pane, so the source pane has to be active first.
    context.state.active_pane = source_pane;
    context.state.drop_pane = drop_pane;
    if (choice == DropChoice::cancel || !fill_selection(context))
        return;
    const QString& folder = context.state.pane_folder.at(static_cast<std::size_t>(drop_pane));
    // Form10 is only the carrier of the destination here; it is never shown.
    Form10 dialog(context, context.parent);
    // Sets the fields a person would fill in, then confirms as a click on Command1 would.
    dialog.Combo1->setEditText(drop_destination(context.services.fs, folder, hovered_item));
    dialog.Check1->setChecked(choice == DropChoice::move);
    dialog.command1_click();
}

} // namespace zr
