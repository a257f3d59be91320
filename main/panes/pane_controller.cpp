/*
 * Handles the two file panes: focus, keys, mouse, hover selection, select and invert, sorting and
 * view mode. It keeps the shared ProgramState fields in step and reports to PaneHost. Listing and
 * opening both work by setting navigate_target and then calling the host's list_folder or
 * open_target. Hovering is two-step: mouse_move records the pointed item and keeps the host's
 * hover timer running while the mouse stays within a small distance; hover_tick then selects the
 * pointed row and shows its size.
 */
#include "pane_controller.h"

#include "main/panes/pane_host.h"
#include "main/panes/pane_keys.h"
#include "main/panes/pane_lists.h"
#include "main/panes/pane_model.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/display_text.h"
#include "common/dos_fs.h"

#include <array>
#include <cstdlib>

namespace zr {

namespace {

// Twips a tracked mouse move may go before the hover selection starts over.
constexpr int hover_tolerance = 60;

// The order matches the column numbers 0 to 3 used by sort_by and show_sort_check.
const std::array<const char*, 4> sort_items = {"sort_name", "sort_größe", "sort_typ", "sort_datum"};

QString item_name(const char* name) {
    return QString::fromUtf8(name);
}

} // namespace

// Count 0 gives an empty text, and count 1 uses the singular "Objekt". Any other count uses the
// plural with the count, as in "… Bytes in  3 Objekten".
QString selection_status_text(qint64 total_bytes, int count) {
    if (count == 0)
        return {};
    if (count == 1)
        return dotted_number(total_bytes) + QStringLiteral(" Bytes in 1 Objekt");
    return dotted_number(total_bytes) + QStringLiteral(" Bytes in  ") + QString::number(count) +
           QStringLiteral(" Objekten");
}

PaneController::PaneController(ProgramState& state, DosFs& fs, Desktop& desktop, PaneLists& lists,
                               PaneHost& host)
    : m_state(state), m_fs(fs), m_desktop(desktop), m_lists(lists), m_host(host) {}

void PaneController::got_focus(int pane) {
    // lost_focus resets this to 0 except when it is 2; got_focus always sets 1.
    m_state.list_has_focus = 1;
    m_state.active_pane = pane;
    const QString& folder = m_state.pane_folder.at(static_cast<std::size_t>(pane));
    // The pane's next refill lists its own folder, not the one another pane went to.
    if (!folder.isEmpty())
        m_state.navigate_target = m_state.pane_target(pane);
    // This marker makes Navigation::drive_changed ignore the drive box change that show_drive may
    // cause. It is cleared right after the drive and directory are set.
    m_state.dialog_result = QStringLiteral("#drive");
    // For a folder like "C:\Texte", this shows "C:"; an empty folder shows an empty drive.
    m_host.show_drive(folder.left(2));
    if (!folder.isEmpty()) {
        (void)m_fs.change_drive(folder.at(0));
        (void)m_fs.change_directory(folder);
    }
    m_state.dialog_result.clear();
    // The other pane is 1 - pane, so pane must be 0 or 1.
    m_host.set_caption_active(1 - pane, false);
    m_host.set_caption_active(pane, true);

    const PaneModel& model = m_lists.pane_model(pane);
    const bool details = model.view_mode() == PaneModel::details_view;
    m_host.set_checked(QStringLiteral("ansicht_details"), details);
    m_host.set_checked(QStringLiteral("ansicht_liste"), !details);
    show_sort_check(model.sort_key());
}

void PaneController::lost_focus() {
    if (m_state.list_has_focus != 2)
        m_state.list_has_focus = 0;
}

void PaneController::caption_clicked(int pane) {
    m_lists.give_focus(pane);
}

void PaneController::update_selection_status(int pane) {
    m_state.active_pane = pane;
    const PaneModel& model = m_lists.pane_model(pane);
    // The lengths of all selected rows are summed by their texts, and the list gets the focus back
    // afterwards.
    const QList<int> rows = m_lists.selected_rows(pane);
    QStringList names;
    names.reserve(rows.size());
    for (const int row : rows)
        names << model.text(row);
    m_host.set_status_text(
        selection_status_text(m_fs.total_length(names), static_cast<int>(rows.size())));
    m_lists.give_focus(pane);
}

void PaneController::key_down(int pane, int key) {
    m_state.active_pane = pane;
    // pane_key_down maps the key and the held modifier to an action.
    const PaneKeyAction action = pane_key_down(key, m_state.modifier_key);
    switch (action.kind) {
    case PaneKeyAction::Kind::open_selected:
        open_selected(m_state.active_pane);
        break;
    case PaneKeyAction::Kind::command:
        m_host.run_command(action.command);
        break;
    case PaneKeyAction::Kind::none:
        break;
    }
}

void PaneController::key_up(int key) {
    // After Up or Down, the pointed item becomes the new selection's text, or empty when there is
    // none. Releasing Shift, Control or Alt resets the modifier.
    if (key == key_code::up || key == key_code::down)
        m_state.pointed_item.at(static_cast<std::size_t>(m_state.active_pane)) =
            selected_text(m_state.active_pane).value_or(QString());
    else if (key == key_code::shift || key == key_code::control || key == key_code::alt)
        m_state.modifier_key = 0;
}

void PaneController::double_click() {
    const int pane = m_state.active_pane;
    // A double click with several rows selected opens nothing.
    if (m_lists.selected_rows(pane).size() > 1)
        return;
    open_selected(pane);
}

void PaneController::mouse_move(int pane, int x, int y, const std::optional<QString>& item) {
    QString& pointed = m_state.pointed_item.at(static_cast<std::size_t>(pane));
    pointed = item.value_or(QString());
    // The pointed item is recorded even during startup_phase 0; only tracking waits for startup.
    if (m_state.startup_phase == 0)
        return;
    m_state.drag_x = x;
    m_state.drag_y = y;
    // With the previous point at (100,100), a move to (150,130) stays within 60 on both axes and
    // keeps the timer on; a move to (200,100) switches it off.
    const bool moved_far = std::abs(x - m_state.drag_prev_x) > hover_tolerance ||
                           std::abs(y - m_state.drag_prev_y) > hover_tolerance;
    m_host.set_hover_timer(!moved_far);
    m_state.drag_prev_x = x;
    m_state.drag_prev_y = y;
}

void PaneController::mouse_up(int pane, int button) {
    // Button 2 pops up the file menu in any phase. Button 1 opens only over an item and with at
    // most one row selected.
    if (button == 2) {
        m_host.pop_up_file_menu();
        return;
    }
    if (button != 1 || m_state.startup_phase == 0)
        return;
    if (m_state.pointed_item.at(static_cast<std::size_t>(pane)).isEmpty() ||
        m_lists.selected_rows(pane).size() > 1)
        return;
    open_selected(pane);
}

void PaneController::hover_tick() {
    // The timer is stopped first, so each armed hover selects only once.
    m_host.set_hover_timer(false);
    const int pane = m_state.active_pane;
    const QString pointed = m_state.pointed_item.at(static_cast<std::size_t>(pane));
    if (pointed.isEmpty())
        return;
    // Unless modifier_key is 2, the hover replaces the selection; with 2 it adds to it.
    if (m_state.modifier_key != 2)
        m_lists.select_all(pane, false);
    const PaneModel& model = m_lists.pane_model(pane);
    // The loop does not stop at the first match, so every row with the same text is selected.
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.text(row) != pointed)
            continue;
        m_lists.make_selected_item(pane, row);
        if (m_state.list_has_focus == 0)
            m_lists.give_focus(pane);
    }
    m_host.set_status_text(selection_status_text(m_fs.total_length({pointed}), 1));
}

void PaneController::select_all() {
    set_all_selected(true);
}

void PaneController::deselect_all() {
    set_all_selected(false);
}

void PaneController::set_all_selected(bool selected) {
    // The busy state brackets the selection change and the status update.
    m_desktop.set_busy(true);
    m_lists.select_all(m_state.active_pane, selected);
    update_selection_status(m_state.active_pane);
    m_desktop.set_busy(false);
}

void PaneController::invert_selection() {
    m_desktop.set_busy(true);
    // Unlike select_all, this leaves the status text unchanged.
    m_lists.invert_selection(m_state.active_pane);
    m_desktop.set_busy(false);
}

void PaneController::sort_by(int column) {
    show_sort_check(-1);
    // Column 0 passes false and then relists the folder; every other column passes true and keeps
    // the list as it is.
    m_lists.pane_model(m_state.active_pane).set_sort(column != 0, column);
    show_sort_check(column);
    if (column == 0)
        list_active_folder();
}

void PaneController::set_view_mode(int mode) {
    m_lists.pane_model(m_state.active_pane).set_view_mode(mode);
    m_lists.show_view_mode(m_state.active_pane, mode);
    const bool details = mode == PaneModel::details_view;
    m_host.set_checked(QStringLiteral("ansicht_details"), details);
    m_host.set_checked(QStringLiteral("ansicht_liste"), !details);
}

void PaneController::reread() {
    list_active_folder();
}

void PaneController::list_active_folder() {
    // With no stored folder, the existing navigate_target is kept and listed.
    if (!m_state.pane_folder.at(static_cast<std::size_t>(m_state.active_pane)).isEmpty())
        m_state.navigate_target = m_state.pane_target(m_state.active_pane);
    m_host.list_folder();
}

std::optional<QString> PaneController::selected_text(int pane) const {
    // Empty when selected_row gives no row or the row's item is not an entry.
    const std::optional<int> row = m_lists.selected_row(pane);
    if (!row)
        return std::nullopt;
    const PaneItem& item = m_lists.pane_model(pane).items().at(*row);
    if (!item.is_entry())
        return std::nullopt;
    return item.text;
}

std::optional<QString> PaneController::active_selected_text() const {
    return selected_text(m_state.active_pane);
}

// Ticks the sort item of the column and clears the others; -1 clears all four.
void PaneController::show_sort_check(int column) {
    for (int index = 0; index < 4; ++index)
        m_host.set_checked(item_name(sort_items[static_cast<std::size_t>(index)]), index == column);
}

void PaneController::open_selected(int pane) {
    const std::optional<QString> item = selected_text(pane);
    if (!item)
        return;
    // The pane folder and the item text are joined without adding a separator, and the host opens
    // the result.
    m_state.navigate_target = m_state.pane_folder.at(static_cast<std::size_t>(pane)) + *item;
    m_host.open_target();
}

} // namespace zr
