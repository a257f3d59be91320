/*
 * Builds the main window's menu tree from one constant table of rows, read in table order. Each
 * row becomes a top-level menu, a submenu, an item or a separator, according to its flag bits. A
 * row finds its parent by name in m_menus, so a parent row must come before its children. While
 * building, every action is recorded under its name in m_items and in sequence in m_order, and
 * every menu is recorded in m_menus. After that, find_members copies the named entries into the
 * public pointers.
 */
#include "main_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace zr {

namespace {

// Bit flags combined per row. build tests top_menu first, then submenu, and anything else becomes
// an item or a separator.
enum Flags : unsigned {
    plain = 0,
    top_menu = 1,
    submenu = 2,
    separator = 4,
    tickable = 8,
    // ticked includes the tickable bit, so a ticked row is always checkable. Because of this, the
    // test for ticked has to compare all its bits and not just test for a nonzero result.
    ticked = 16 | tickable,
    // Hidden actions still exist and keep their shortcut text; they are only not shown. Examples
    // are datei_öffnen and nav_ordner.
    hidden = 32,
};

} // namespace

// One line of the menu tree.
struct MenuRow {
    // Must name a top-level menu or submenu row that appears earlier in the table. This field is
    // not read for top-level rows.
    const char* parent; // empty for a top-level menu
    const char* name;
    const char* caption;
    // An empty string gives an empty QKeySequence, and then no shortcut is set.
    const char* shortcut; // portable text
    unsigned flags;
};

namespace {

// clang-format off
constexpr MenuRow menu_rows[] = {
    {"", "menue_datei", "&Datei", "", top_menu},
    {"menue_datei", "datei_öffnen", "Ö&ffnen...", "Ctrl+O", hidden},
    {"menue_datei", "datei_eigenschaften", "&Dateieigenschaften", "", plain},
    {"menue_datei", "datei_vergleichen", "Dateien &vergleichen", "", plain},
    {"menue_datei", "suchen_nachdateien", "&Datei suchen", "", plain},
    {"menue_datei", "tr1", "", "", separator},
    {"menue_datei", "kopierennach_anderesziel", "&Kopieren...", "", plain},
    {"menue_datei", "kopierennach_insinternet", "&Upload...", "", plain},
    {"menue_datei", "datei_löschen", "&Löschen", "Del", plain},
    {"menue_datei", "datei_umbenennen", "&Umbenennen", "", plain},
    {"menue_datei", "datei_drucken", "D&rucken", "", plain},
    {"menue_datei", "datei_bearbeiten", "&Bearbeiten...", "", plain},
    {"menue_datei", "datei_neu_ordner", "&Neuer Ordner", "", plain},
    {"menue_datei", "tr4", "", "", separator},
    {"menue_datei", "zip_entpacken", "&Entpacken...", "", plain},
    {"menue_datei", "zip_packen", "&Packen...", "", plain},
    {"menue_datei", "trxxx", "", "", separator},
    {"menue_datei", "datei_dos", "&DOS-Eingabeaufforderung", "", plain},
    {"menue_datei", "trxx2", "", "", separator},
    {"menue_datei", "datei_beenden", "&Beenden", "", plain},

    {"", "menue_ansicht", "&Ansicht", "", top_menu},
    {"menue_ansicht", "symbolleisten_standard", "&Standard", "", ticked},
    {"menue_ansicht", "symbolleisten_statusleiste", "S&tatusleiste", "", ticked},
    {"menue_ansicht", "nav_ordner", "&Zweites Dateifenster", "", tickable | hidden},
    {"menue_ansicht", "tr6", "", "", separator},
    {"menue_ansicht", "ansicht_liste", "&Kurz", "", ticked},
    {"menue_ansicht", "ansicht_details", "&Lang", "", tickable},
    {"menue_ansicht", "tr7", "", "", separator},
    {"menue_ansicht", "sort_name", "Sortiert &nach Name", "", tickable},
    {"menue_ansicht", "sort_größe", "Sortiert nach &Größe", "", tickable},
    {"menue_ansicht", "sort_typ", "Sortiert nach Datei&typ", "", tickable},
    {"menue_ansicht", "sort_datum", "Sortiert nach &Datum", "", tickable},
    {"menue_ansicht", "tr8", "", "", separator},
    {"menue_ansicht", "ansicht_gruppeauswählen", "&Auswählen...", "", plain},
    {"menue_ansicht", "ansicht_gruppenauswahlrückgängig", "Auswahl &rückgängig...", "", plain},
    {"menue_ansicht", "auswahl_alles", "&Alles markieren", "Ctrl+A", plain},
    {"menue_ansicht", "auswahl_markierungaufheben", "Mar&kierung aufheben", "", plain},
    {"menue_ansicht", "auswahl_umkehren", "&Markierung umkehren", "", plain},
    {"menue_ansicht", "trxx", "", "", separator},
    {"menue_ansicht", "ansicht_skins", "&Themen", "", submenu},
    {"ansicht_skins", "skins_standard", "&Standard", "", tickable},
    {"ansicht_skins", "skins_bunt", "&Blau", "", tickable},
    {"ansicht_skins", "themen_dezent", "&Dezent", "", tickable},
    {"ansicht_skins", "themen_metallic", "&Metallic", "", tickable},
    {"ansicht_skins", "skins_natur", "&Natur", "", tickable},
    {"ansicht_skins", "skins_orange", "&Orange", "", tickable},
    {"ansicht_skins", "themen_orangeblau", "O&range-Blau", "", tickable},
    {"ansicht_skins", "themen_popart", "&Pop-Art", "", tickable},
    {"menue_ansicht", "tr9", "", "", separator},
    {"menue_ansicht", "ansicht_aktualisieren", "&Neu einlesen", "Ctrl+R", plain},

    {"", "menue_datenträger", "Da&tenträger", "", top_menu},
    {"menue_datenträger", "extras_kopieren", "&Kopieren...", "", plain},
    {"menue_datenträger", "extras_datenträgerformatieren", "&Formatieren...", "", plain},
    {"menue_datenträger", "extras_umbenennen", "&Umbenennen...", "", plain},
    {"menue_datenträger", "extras_prüfen", "&Prüfen...", "", plain},
    {"menue_datenträger", "datenträger_defrag", "&Defragmentieren...", "", plain},

    {"", "menue_gehezu", "&Gehe zu", "", top_menu},
    {"menue_gehezu", "gehezu_einenordnerzurück", "&Einen Ordner zurück", "Alt+Backspace", plain},
    {"menue_gehezu", "trxxx1", "", "", separator},
    {"menue_gehezu", "gehezu_lokaleadresse", "&Lokale Adresse...", "", plain},
    {"menue_gehezu", "gehezu_internetadresse", "&Internetadresse...", "", plain},

    {"", "menue_optionen", "&Optionen", "", top_menu},
    {"menue_optionen", "extras_verzeichnissevergleichen", "&Verzeichnisse vergleichen", "", plain},
    {"menue_optionen", "optionen_volgraph", "&Speicherdiagramm", "", plain},
    {"menue_optionen", "tr9d", "", "", separator},
    {"menue_optionen", "extras_cdromstarten", "&CD-ROM starten", "", plain},
    {"menue_optionen", "tr9c", "", "", separator},
    {"menue_optionen", "extras_optionen", "&Konfigurieren...", "", plain},

    {"", "menue_hilfe", "&?", "", top_menu},
    {"menue_hilfe", "hilfe_zrhilfe", "&Hilfethemen", "F1", plain},
    {"menue_hilfe", "hilfe_quorvane", "&Quorvane im Internet", "", plain},
    {"menue_hilfe", "hilfe_support", "&Benutzer-Support", "", plain},
    {"menue_hilfe", "tr13c", "", "", separator},
    {"menue_hilfe", "hilfe_info", "Ü&ber Zonderel...", "", plain},

    {"", "menue_k1", "", "", top_menu},
    {"menue_k1", "k1_menüleiste", "&Menüleiste einblenden", "", tickable},

    {"", "menue_k2", "", "", top_menu},
    {"menue_k2", "k2_öffnen", "Ö&ffnen", "", plain},
    {"menue_k2", "k2_öffnenmit", "Öffnen als", "", submenu},
    {"k2_öffnenmit", "k2_öffnenmit_intern", "&Binärdatei", "", plain},
    {"menue_k2", "tr20", "", "", separator},
    {"menue_k2", "k2_drucken", "&Drucken", "", plain},
    {"menue_k2", "tr21", "", "", separator},
    {"menue_k2", "k2_kopierennach", "&Kopieren nach...", "", plain},
    {"menue_k2", "k2_löschen", "&Löschen", "", plain},
    {"menue_k2", "k2_umbenennen", "&Umbenennen", "", plain},
    {"menue_k2", "k2_bearbeiten", "&Bearbeiten", "", plain},
    {"menue_k2", "tr22", "", "", separator},
    {"menue_k2", "k2_eigenschaften", "&Dateiattribute ändern", "", plain},

    {"", "menue_k3", "", "", top_menu},
    {"menue_k3", "k3_play", "&Wiedergabe", "", plain},
    {"menue_k3", "k3_stop", "&Stop", "", plain},
    {"menue_k3", "k3_pause", "&Pause", "", plain},
    {"menue_k3", "trk3_1", "", "", separator},
    {"menue_k3", "k3_back", "&Vorheriger Track", "", plain},
    {"menue_k3", "k3_next", "&Nächster Track", "", plain},
    {"menue_k3", "trk3_2", "", "", separator},
    {"menue_k3", "k3_auswerfen", "&Auswerfen", "", plain},
    {"menue_k3", "trk3_3", "", "", separator},
    {"menue_k3", "k3_cdromstarten", "&CD-ROM starten", "", plain},

    {"", "menue_k4", "", "", top_menu},
    {"menue_k4", "k4_kopieren", "&Kopieren", "", plain},
    {"menue_k4", "k4_verschieben", "&Verschieben", "", plain},
    {"menue_k4", "trk4_1", "", "", separator},
    {"menue_k4", "k4_abbrechen", "&Abbrechen", "", plain},
};
// clang-format on

constexpr const char* strip_menu_names[] = {
    "menue_datei",    "menue_ansicht", "menue_datenträger",
    "menue_optionen", "menue_gehezu",  "menue_hilfe",
};

// Applies a row's name, tick, visibility and shortcut to an item or a submenu's action. Top-level
// menus do not go through it, so they never get a tick or a shortcut.
void set_up_item(QAction& action, const MenuRow& row) {
    action.setObjectName(QString::fromUtf8(row.name));
    if (row.flags & tickable) {
        action.setCheckable(true);
        // For example, tickable is 8 and ticked is 24. A row with only tickable gives 8 & 24 = 8,
        // which is not 24, so it starts unchecked. A ticked row gives 24, so it starts checked.
        action.setChecked((row.flags & ticked) == ticked);
        // Undo Qt's own toggle before the window's handler sees the item.
        QObject::connect(&action, &QAction::triggered, &action,
                         [&action](bool checked) { action.setChecked(!checked); });
    }
    if (row.flags & hidden)
        action.setVisible(false);
    const QKeySequence shortcut = QKeySequence::fromString(QString::fromUtf8(row.shortcut));
    if (!shortcut.isEmpty()) {
        action.setShortcut(shortcut);
        // The shortcut is bound to the action's own widget context rather than the window's.
        action.setShortcutContext(Qt::WidgetShortcut);
        // The key text is shown beside the caption even in pop-up use.
        action.setShortcutVisibleInContextMenu(true);
    }
}

} // namespace

// build must run before find_members, because find_members only reads the hashes that build fills.
MainMenus::MainMenus(QWidget* parent) {
    build(parent);
    find_members();
}

void MainMenus::build(QWidget* parent) {
    // One pass in table order. The rows' order is the menus' order, and it is also what lets each
    // child find its parent.
    for (const MenuRow& row : menu_rows) {
        if (row.flags & top_menu)
            add_top_menu(row, parent);
        else if (row.flags & submenu)
            add_submenu(row);
        else
            add_item(row);
    }
}

// Top-level menus are owned by parent. The menu and its menuAction share one name, so
// item("menue_datei") returns that menu's action.
void MainMenus::add_top_menu(const MenuRow& row, QWidget* parent) {
    auto* top = new QMenu(QString::fromUtf8(row.caption), parent);
    const QString name = QString::fromUtf8(row.name);
    top->setObjectName(name);
    top->menuAction()->setObjectName(name);
    // The action is hidden, so wherever it is added as an action it does not show; the menu is
    // reached only as a pop-up.
    top->menuAction()->setVisible(false);
    m_menus.insert(name, top);
    m_items.insert(name, top->menuAction());
    m_order.append(top->menuAction());
}

// Looks up the parent by name; the parent row must already have been built. addMenu gives
// ownership of the new submenu to its parent menu.
void MainMenus::add_submenu(const MenuRow& row) {
    QMenu* parent = m_menus.value(QString::fromUtf8(row.parent));
    auto* sub = parent->addMenu(QString::fromUtf8(row.caption));
    const QString name = QString::fromUtf8(row.name);
    sub->setObjectName(name);
    // set_up_item names the submenu's action as well, so the name is found through both menu() and
    // item().
    set_up_item(*sub->menuAction(), row);
    m_menus.insert(name, sub);
    m_items.insert(name, sub->menuAction());
    m_order.append(sub->menuAction());
}

// Adds an item or a separator to the parent menu named by the row, which must already exist.
void MainMenus::add_item(const MenuRow& row) {
    QMenu* parent = m_menus.value(QString::fromUtf8(row.parent));
    QAction* action =
        (row.flags & separator) ? parent->addSeparator() : parent->addAction(QString());
    if (!(row.flags & separator))
        action->setText(QString::fromUtf8(row.caption));
    set_up_item(*action, row);
    // Keyed by the object name that set_up_item has just set, so this insert has to follow it. A
    // repeated name would replace the earlier hash entry, while m_order would keep both actions.
    m_items.insert(action->objectName(), action);
    m_order.append(action);
}

// A name that no row defines leaves its pointer null.
void MainMenus::find_members() {
    menue_datei = menu("menue_datei");
    menue_ansicht = menu("menue_ansicht");
    menue_datenträger = menu("menue_datenträger");
    menue_optionen = menu("menue_optionen");
    menue_gehezu = menu("menue_gehezu");
    menue_hilfe = menu("menue_hilfe");
    menue_k1 = menu("menue_k1");
    menue_k2 = menu("menue_k2");
    menue_k3 = menu("menue_k3");
    menue_k4 = menu("menue_k4");
    ansicht_skins = menu("ansicht_skins");
    k2_öffnenmit = menu("k2_öffnenmit");

    symbolleisten_standard = item("symbolleisten_standard");
    symbolleisten_statusleiste = item("symbolleisten_statusleiste");
    nav_ordner = item("nav_ordner");
    ansicht_liste = item("ansicht_liste");
    ansicht_details = item("ansicht_details");
    sort_name = item("sort_name");
    sort_größe = item("sort_größe");
    sort_typ = item("sort_typ");
    sort_datum = item("sort_datum");
    k1_menüleiste = item("k1_menüleiste");
}

QAction* MainMenus::item(const QString& name) const {
    return m_items.value(name);
}

// Converts from UTF-8, the same way the table's names were converted when inserted, so names with
// umlauts such as "sort_größe" match.
QAction* MainMenus::item(const char* name) const {
    return item(QString::fromUtf8(name));
}

QMenu* MainMenus::menu(const QString& name) const {
    return m_menus.value(name);
}

QMenu* MainMenus::menu(const char* name) const {
    return menu(QString::fromUtf8(name));
}

// Index order follows strip_menu_names, not the table. For example, index 3 is menue_optionen and
// index 4 is menue_gehezu.
std::array<QMenu*, 6> MainMenus::strip_menus() const {
    // Value-initialised, so any name that is not found stays null.
    std::array<QMenu*, 6> menus{};
    for (std::size_t i = 0; i < menus.size(); ++i)
        menus[i] = menu(strip_menu_names[i]);
    return menus;
}

} // namespace zr
