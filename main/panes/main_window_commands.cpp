/*
 * Connects the main window's menu items and toolbar buttons to actions on Form4. A static table
 * pairs each menu item name with a callable that takes the window. connect_main_window_commands
 * looks each name up in the window's menus, skips names that have no item, and connects each found
 * item's triggered signal to its callable. Two small factories build shared callables: cd sends
 * one CdCommand to the window's media control, and as hands another item's name to run_command, so
 * an alias always does whatever that item does when it is triggered. Toolbar clicks arrive as an
 * index into a second table.
 */
#include "main_window_commands.h"

#include "main/internet/web_links.h"
#include "main/panes/file_opening.h"
#include "main/panes/form4.h"
#include "main/panes/main_menus.h"
#include "main/panes/navigation.h"
#include "main/panes/pane_controller.h"
#include "main/panes/toolbar.h"
#include "main/startup/program_state.h"
#include "main/tools/cd_audio_commands.h"
#include "main/tools/drive_tools.h"

#include <QAction>
#include <QCoreApplication>

#include <functional>

namespace zr {

namespace {

// One table row: the item name as UTF-8 text, as menus().item is asked for it, and the action run
// with the window when that item is triggered.
struct Command {
    const char* item;
    std::function<void(Form4&)> run;
};

// Asks the window's panes for the active pane's selected text; an empty optional is passed on as
// it is to edit and open.
std::optional<QString> selected(Form4& window) {
    return window.panes().active_selected_text();
}

// A CD menu item that drives the media control.
std::function<void(Form4&)> cd(CdCommand command) {
    // The command is captured by value, so each lambda keeps its own CdCommand; MMControl1 is read
    // from the window only when the item runs.
    return [command](Form4& window) { run_cd_command(window.MMControl1, command); };
}

// An item that does what another item does.
std::function<void(Form4&)> as(const char* other) {
    // The name is a string literal, so keeping its pointer is enough. It is converted on every
    // run, and the lookup happens inside run_command at that moment.
    return [other](Form4& window) { window.run_command(QString::fromUtf8(other)); };
}

// Names are matched exactly, non-ASCII letters included. If a name appeared twice, both rows would
// connect to the same item and both would run. An alias such as k2_löschen runs
// as("datei_löschen"), which calls run_command("datei_löschen").
const Command commands[] = {
    {"datei_bearbeiten", [](Form4& w) { w.file_opening().edit(selected(w)); }},
    {"datei_dos", [](Form4& w) { w.file_opening().start_dos_prompt(); }},
    {"datei_neu_ordner", [](Form4& w) { w.new_folder(); }},
    {"kopierennach_anderesziel", [](Form4& w) { w.copy_selection(); }},
    {"datei_löschen", [](Form4& w) { w.delete_selection(); }},
    {"k4_kopieren", [](Form4& w) { w.drop_chosen(QStringLiteral("k4_kopieren")); }},
    {"k4_verschieben", [](Form4& w) { w.drop_chosen(QStringLiteral("k4_verschieben")); }},
    {"k4_abbrechen", [](Form4& w) { w.drop_chosen(QStringLiteral("k4_abbrechen")); }},
    {"datei_umbenennen", [](Form4& w) { w.start_rename(); }},
    {"datei_eigenschaften", [](Form4& w) { w.show_file_properties(); }},
    {"zip_packen", [](Form4& w) { w.pack_selection(); }},
    {"zip_entpacken", [](Form4& w) { w.unpack_selection(); }},
    {"extras_verzeichnissevergleichen", [](Form4& w) { w.compare_folders(); }},
    {"datei_vergleichen", [](Form4& w) { w.compare_files(); }},
    {"datei_drucken", [](Form4& w) { w.print_selected_file(); }},
    {"symbolleisten_standard", [](Form4& w) { w.toggle_toolbar(); }},
    {"symbolleisten_statusleiste", [](Form4& w) { w.toggle_status_bar(); }},
    {"nav_ordner", [](Form4& w) { w.toggle_second_pane(); }},
    {"ansicht_liste", [](Form4& w) { w.panes().set_view_mode(PaneModel::list_view); }},
    {"ansicht_details", [](Form4& w) { w.panes().set_view_mode(PaneModel::details_view); }},
    {"sort_name", [](Form4& w) { w.panes().sort_by(0); }},
    {"sort_größe", [](Form4& w) { w.panes().sort_by(1); }},
    {"sort_typ", [](Form4& w) { w.panes().sort_by(2); }},
    {"sort_datum", [](Form4& w) { w.panes().sort_by(3); }},
    {"auswahl_alles", [](Form4& w) { w.panes().select_all(); }},
    {"auswahl_markierungaufheben", [](Form4& w) { w.panes().deselect_all(); }},
    {"auswahl_umkehren", [](Form4& w) { w.panes().invert_selection(); }},
    {"ansicht_gruppeauswählen", [](Form4& w) { w.show_group_selection(true); }},
    {"ansicht_gruppenauswahlrückgängig", [](Form4& w) { w.show_group_selection(false); }},
    {"suchen_nachdateien", [](Form4& w) { w.show_file_search(); }},
    {"ansicht_aktualisieren", [](Form4& w) { w.panes().reread(); }},
    {"gehezu_einenordnerzurück", [](Form4& w) { w.navigation().one_folder_up(); }},
    {"gehezu_lokaleadresse", [](Form4& w) { w.navigation().go_to_local_address(); }},
    {"gehezu_internetadresse", [](Form4& w) { w.navigation().go_to_internet_address(); }},
    {"optionen_volgraph", [](Form4& w) { w.file_opening().start_disk_space_diagram(); }},
    {"hilfe_zrhilfe", [](Form4& w) { w.show_help_topics(); }},
    {"hilfe_info", [](Form4& w) { emit w.about_requested(); }},
    {"hilfe_quorvane", [](Form4& w) { w.open_web_link(maker_home_page()); }},
    {"hilfe_support", [](Form4& w) { w.open_web_link(support_mail_address()); }},
    {"kopierennach_insinternet", [](Form4& w) { w.upload_selection(); }},
    {"k2_öffnen", [](Form4& w) { w.file_opening().open(selected(w)); }},
    {"k2_öffnenmit_intern",
     [](Form4& w) {
         // Timer2 is started only when prepare_open_as reports true; when preparation fails, the
         // timer stays idle.
         if (w.file_opening().prepare_open_as(selected(w)))
             w.Timer2.start();
     }},
    {"k2_bearbeiten",
     [](Form4& w) {
         // Unlike datei_bearbeiten, this item lets queued events be handled before the selection
         // is read and the editor is started.
         QCoreApplication::processEvents();
         w.file_opening().edit(selected(w));
     }},
    {"extras_kopieren", [](Form4& w) { w.drive_tools().copy_disk(); }},
    {"extras_datenträgerformatieren", [](Form4& w) { w.drive_tools().format_disk(); }},
    {"extras_umbenennen", [](Form4& w) { w.drive_tools().relabel_disk(); }},
    {"extras_prüfen", [](Form4& w) { w.drive_tools().check_disk(); }},
    {"datenträger_defrag", [](Form4& w) { w.drive_tools().defragment(); }},
    {"extras_cdromstarten", [](Form4& w) { w.drive_tools().start_cd(); }},
    {"k3_cdromstarten", as("extras_cdromstarten")},
    {"k3_play", cd(CdCommand::play)},
    {"k3_stop", cd(CdCommand::stop)},
    {"k3_pause", cd(CdCommand::pause)},
    {"k3_back", cd(CdCommand::previous)},
    {"k3_next", cd(CdCommand::next)},
    {"k3_auswerfen", cd(CdCommand::eject)},
    {"k2_kopierennach", as("kopierennach_anderesziel")},
    {"k2_löschen", as("datei_löschen")},
    {"k2_eigenschaften", as("datei_eigenschaften")},
    {"k2_drucken", as("datei_drucken")},
    {"k2_umbenennen", as("datei_umbenennen")},
};

// The toolbar buttons by index.
const std::function<void(Form4&)> toolbar_actions[] = {
    as("kopierennach_anderesziel"),
    as("datei_löschen"),
    [](Form4& w) { w.open_like_double_click(); },
    as("datei_drucken"),
    [](Form4& w) { w.open_like_double_click(); },
    as("hilfe_zrhilfe"),
    as("kopierennach_insinternet"),
    [](Form4& w) { w.pop_up_cd_menu(); },
    as("gehezu_internetadresse"),
    as("datei_dos"),
};

} // namespace

// Runs once per window. Calling it again would connect every item a second time, so each command
// would then run twice per trigger.
void connect_main_window_commands(Form4& window) {
    for (const Command& command : commands) {
        // Items that are not in the menus are skipped silently, as the header allows.
        QAction* item = window.menus().item(command.item);
        if (!item)
            continue;
        const std::function<void(Form4&)>& run = command.run;
        // The lambda copies the std::function, not the table reference. Passing &window as the
        // context object drops the connection when the window is destroyed.
        QObject::connect(item, &QAction::triggered, &window, [&window, run] { run(window); });
    }
    // The toolbar reports a button index. Indices 2 and 4 both open like a double click, and index
    // 7 pops up the CD menu instead of running a menu item.
    QObject::connect(window.Sym1, &Toolbar::button_clicked, &window, [&window](int index) {
        // Indices outside 0 to button_count minus 1 are ignored rather than used to index
        // toolbar_actions.
        if (index >= 0 && index < Toolbar::button_count)
            toolbar_actions[index](window);
    });
}

} // namespace zr
