/*
 * Command handlers of the main window. Most forward to a helper object, acting on the pane named
 * by m_state.active_pane. The view toggles flip their menu action first, then show or hide the
 * matching part from the action's new checked state and lay the window out again. Renaming has two
 * steps: edit_label opens the model for editing and starts the in-place edit, and label_edited
 * closes it and writes back the text the label-editing rules return. Selection changes from
 * comparison or masks go through each pane's selection model, then follow_selection.
 */
#include "form4.h"

#include "main/fileops/archive/archive_context.h"
#include "main/fileops/archive/pack_command.h"
#include "main/fileops/archive/unpack_command.h"
#include "main/fileops/compare/folder_comparison.h"
#include "main/fileops/compare/form56.h"
#include "main/fileops/copy_command.h"
#include "main/fileops/copy_jobs.h"
#include "main/fileops/delete_command.h"
#include "main/fileops/form13.h"
#include "main/fileops/label_editing.h"
#include "main/fileops/new_folder.h"
#include "main/fileops/printing/printing.h"
#include "main/fileops/search/form23.h"
#include "main/fileops/search/form45.h"
#include "main/internet/upload_command.h"
#include "main/internet/web_links.h"
#include "main/panes/file_opening.h"
#include "main/panes/help_topics.h"
#include "main/panes/main_menus.h"
#include "main/panes/navigation.h"
#include "main/panes/pane_controller.h"
#include "main/panes/pane_list.h"
#include "main/panes/toolbar.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/services.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace zr {

namespace {

// Pane indexes must be 0 or 1; std::array's operator[] does no bounds check.
std::size_t at(int pane) {
    return static_cast<std::size_t>(pane);
}

} // namespace

// The action's checked state decides visibility, so the menu tick and the toolbar cannot drift
// apart; the layout then gives the freed or taken height to the other parts.
void Form4::toggle_toolbar() {
    QAction* item = m_menus->symbolleisten_standard;
    item->setChecked(!item->isChecked());
    Sym1->setVisible(item->isChecked());
    layout_main_window();
}

void Form4::toggle_status_bar() {
    QAction* item = m_menus->symbolleisten_statusleiste;
    item->setChecked(!item->isChecked());
    Statusbar1->setVisible(item->isChecked());
    layout_main_window();
}

// The busy cursor is reset on both paths, before the early return and before listing.
void Form4::toggle_second_pane() {
    QAction* item = m_menus->nav_ordner;
    m_services.desktop.set_busy(true);
    if (item->isChecked()) {
        item->setChecked(false);
        Additional->hide();
        Label2->setText(QStringLiteral("Keine"));
        // A hidden pane is no target for the commands.
        if (m_state.active_pane == 1) {
            m_state.active_pane = 0;
            give_focus(0);
        }
        layout_main_window();
        m_services.desktop.set_busy(false);
        return;
    }
    Label2->setText(QStringLiteral("Ordner"));
    Additional->show();
    // Empties the listing of the pane that was active before the switch; list_folder below lists
    // afresh, except while starting_up is 1.
    pane_models[at(m_state.active_pane)].clear();
    give_focus(1);
    layout_main_window();
    m_services.desktop.set_busy(false);
    item->setChecked(true);
    if (m_state.starting_up != 1)
        list_folder();
}

void Form4::open_like_double_click() {
    m_panes->double_click();
}

void Form4::pop_up_cd_menu() {
    m_menus->menue_k3->popup(Sym1->menu_position(7));
}

void Form4::show_help_topics() {
    show_help_topic(m_services.fs, m_services.launcher, m_services.desktop, m_state.program_dir,
                    QStringLiteral("03"), true);
}

// make() returns no row when no folder was made, and nothing changes. Otherwise the row is
// appended last, so with 12 rows it becomes row 12, is made the only selection, and gets its name
// edited if the label rules allow.
void Form4::new_folder() {
    const std::optional<PaneItem> row = NewFolder(m_services.fs, m_services.desktop).make();
    if (!row)
        return;
    const int pane = m_state.active_pane;
    PaneModel& model = pane_models[at(pane)];
    model.append_item(*row);
    const int new_row = model.rowCount() - 1;
    ListView1[at(pane)]->select_all(false);
    ListView1[at(pane)]->make_selected_item(new_row);
    give_focus(pane);
    if (m_label_editing->before_label_edit(row->text))
        edit_label(new_row);
}

// Renaming needs a single selected row, as selected_row gives none otherwise, and
// before_label_edit's consent for the selected text.
void Form4::start_rename() {
    const int pane = m_state.active_pane;
    const std::optional<int> row = ListView1[at(pane)]->selected_row();
    if (row && m_label_editing->before_label_edit(m_panes->selected_text(pane)))
        edit_label(*row);
}

void Form4::edit_label(int row) {
    const int pane = m_state.active_pane;
    // Editing is allowed only between here and label_edited, which turns it off again.
    pane_models[at(pane)].set_editing_allowed(true);
    ListView1[at(pane)]->edit_name(row);
}

void Form4::label_edited(int pane, int row, const QString& text) {
    PaneModel& model = pane_models[at(pane)];
    model.set_editing_allowed(false);
    // The row shows end.shown_text, which need not be what was typed.
    const LabelEditEnd end = m_label_editing->after_label_edit(text);
    model.set_text(row, end.shown_text);
}

void Form4::pack_selection() {
    pack_command(*m_archive);
}

void Form4::unpack_selection() {
    unpack_selected(*m_archive, m_panes->active_selected_text());
}

void Form4::copy_selection() {
    copy_command(*m_copy);
}

void Form4::delete_selection() {
    // Only selected items that are entries are passed; the callback lists the folder again after
    // deleting.
    DeleteContext context{m_state,
                          m_services.fs,
                          m_services.desktop,
                          m_data,
                          selected_names(m_state.active_pane),
                          [this] { list_folder(); },
                          this};
    // The delete command is given the copy queue so it can see files that copy jobs still use.
    context.in_use = &copy_jobs(*m_copy).queue();
    delete_command(context);
}

void Form4::drop_chosen(const QString& item_name) {
    // An item name with no matching choice does nothing.
    const std::optional<DropChoice> choice = drop_choice(item_name);
    if (!choice)
        return;
    const int pane = m_state.drop_pane;
    // The pane opposite the drop pane goes first; a drop onto pane 0 pairs with pane 1. The
    // hovered item is empty when the drop missed every item.
    drop_onto_pane(*m_copy, 1 - pane, pane, hovered_item[at(pane)], *choice);
}

QStringList Form4::selected_names(int pane) const {
    const PaneModel& model = pane_models[at(pane)];
    QStringList names;
    // Rows keep the order selected_rows gives; rows whose item is not an entry are skipped.
    for (const int row : ListView1[at(pane)]->selected_rows())
        if (model.items().at(row).is_entry())
            names << model.text(row);
    return names;
}

void Form4::show_file_properties() {
    PropertiesContext context{m_state, m_services, m_panes->active_selected_text(), this};
    zr::show_file_properties(context);
}

void Form4::show_group_selection(bool select) {
    const int pane = m_state.active_pane;
    // The callback keeps the pane's status text current as the mask dialog changes the selection.
    PaneGroupSelection target(pane_models[at(pane)], *ListView1[at(pane)]->selection(),
                              [this, pane] { m_panes->update_selection_status(pane); });
    zr::show_group_selection(select ? GroupSelectionMode::select : GroupSelectionMode::deselect,
                             m_services.fs, m_services.desktop, target, this);
    ListView1[at(pane)]->follow_selection();
}

void Form4::show_file_search() {
    m_search->show();
}

void Form4::compare_folders() {
    const FolderSelection result =
        zr::compare_folders(m_services.fs, m_state.pane_folder, pane_models[0].items(),
                            pane_models[1].items(), m_data.Ordner);
    // Each row is changed as a whole row through its column-0 index, all in one select call.
    const auto change = [this](int pane, const QList<int>& rows, bool selected) {
        QItemSelectionModel* selection = ListView1[at(pane)]->selection();
        const QAbstractItemModel* model = selection->model();
        QItemSelection changed;
        for (const int row : rows)
            changed.select(model->index(row, 0), model->index(row, 0));
        selection->select(changed,
                          (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                              QItemSelectionModel::Rows);
    };
    // Pane 0 is cleared before it is selected, so a row in both lists ends selected; pane 1 only
    // loses rows.
    change(0, result.unselect0, false);
    change(0, result.select0, true);
    change(1, result.unselect1, false);
    for (PaneList* list : ListView1)
        list->follow_selection();
}

void Form4::compare_files() {
    show_file_comparison(m_services.fs, m_services.desktop, this);
}

void Form4::print_selected_file() {
    print_file(m_services.fs, m_services.desktop, m_panes->active_selected_text());
}

void Form4::upload_selection() {
    upload_command(*m_upload);
}

void Form4::open_web_link(const QString& address) {
    zr::open_web_link(m_services.launcher, m_services.desktop, address);
}

void Form4::fill_drive_box() {
    // The blocker keeps the refill from reaching drive_box_changed and so from navigating.
    const QSignalBlocker quiet(Drive1);
    // The first two characters, for example "C:", pick the drive again after the refill; if it is
    // gone, findText gives -1 and index 0 is chosen.
    const QString shown = Drive1->currentText().left(2);
    Drive1->clear();
    for (const DriveListEntry& drive : m_data.Drive1)
        Drive1->addItem(drive.text);
    if (!shown.isEmpty())
        Drive1->setCurrentIndex(std::max(0, Drive1->findText(shown, Qt::MatchStartsWith)));
}

void Form4::address_entered() {
    // Navigation decides the text left in the address line and whether it is selected for
    // retyping.
    const AddressLineResult result = m_navigation->address_entered(Text1->text());
    Text1->setText(result.text);
    if (result.select_all)
        Text1->selectAll();
}

void Form4::drive_box_changed(int index) {
    m_navigation->drive_changed(Drive1->itemText(index));
}

void Form4::open_as_tick() {
    m_opening->open_as_registered();
}

} // namespace zr
