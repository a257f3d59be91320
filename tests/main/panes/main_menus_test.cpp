/*
 * Builds MainMenus on a bare QWidget and checks it against a table that mirrors the menu tree in
 * build order. For each item it checks the object name, caption or separator, portable shortcut
 * text, tick and visibility, the menu that holds it, and the order items() returns. Further tests
 * check lookup of menus and items by name and the order of the six menu-strip menus. They also
 * check that triggering a checkable item leaves its tick unchanged, and that no item shortcut
 * fires while an address line or a focusable list has focus.
 */
#include "main/panes/main_menus.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace zr {

namespace {

// One row per action in the order MainMenus creates them; top-level menus, including the
// captionless menue_k1 to menue_k4, have an empty holder and are not visible.
struct ItemRow {
    const char* menu; // the menu that holds the item; empty for a top-level menu
    const char* name;
    const char* caption; // "-" for a separator
    // The defaults cover the common item: no shortcut, unticked, visible.
    const char* shortcut = "";
    bool checked = false;
    bool visible = true;
};

// clang-format off
const ItemRow menu_tree[] = {
    {"", "menue_datei", "&Datei", "", false, false},
    {"menue_datei", "datei_öffnen", "Ö&ffnen...", "Ctrl+O", false, false},
    {"menue_datei", "datei_eigenschaften", "&Dateieigenschaften"},
    {"menue_datei", "datei_vergleichen", "Dateien &vergleichen"},
    {"menue_datei", "suchen_nachdateien", "&Datei suchen"},
    {"menue_datei", "tr1", "-"},
    {"menue_datei", "kopierennach_anderesziel", "&Kopieren..."},
    {"menue_datei", "kopierennach_insinternet", "&Upload..."},
    {"menue_datei", "datei_löschen", "&Löschen", "Del"},
    {"menue_datei", "datei_umbenennen", "&Umbenennen"},
    {"menue_datei", "datei_drucken", "D&rucken"},
    {"menue_datei", "datei_bearbeiten", "&Bearbeiten..."},
    {"menue_datei", "datei_neu_ordner", "&Neuer Ordner"},
    {"menue_datei", "tr4", "-"},
    {"menue_datei", "zip_entpacken", "&Entpacken..."},
    {"menue_datei", "zip_packen", "&Packen..."},
    {"menue_datei", "trxxx", "-"},
    {"menue_datei", "datei_dos", "&DOS-Eingabeaufforderung"},
    {"menue_datei", "trxx2", "-"},
    {"menue_datei", "datei_beenden", "&Beenden"},
    {"", "menue_ansicht", "&Ansicht", "", false, false},
    {"menue_ansicht", "symbolleisten_standard", "&Standard", "", true},
    {"menue_ansicht", "symbolleisten_statusleiste", "S&tatusleiste", "", true},
    {"menue_ansicht", "nav_ordner", "&Zweites Dateifenster", "", false, false},
    {"menue_ansicht", "tr6", "-"},
    {"menue_ansicht", "ansicht_liste", "&Kurz", "", true},
    {"menue_ansicht", "ansicht_details", "&Lang"},
    {"menue_ansicht", "tr7", "-"},
    {"menue_ansicht", "sort_name", "Sortiert &nach Name"},
    {"menue_ansicht", "sort_größe", "Sortiert nach &Größe"},
    {"menue_ansicht", "sort_typ", "Sortiert nach Datei&typ"},
    {"menue_ansicht", "sort_datum", "Sortiert nach &Datum"},
    {"menue_ansicht", "tr8", "-"},
    {"menue_ansicht", "ansicht_gruppeauswählen", "&Auswählen..."},
    {"menue_ansicht", "ansicht_gruppenauswahlrückgängig", "Auswahl &rückgängig..."},
    {"menue_ansicht", "auswahl_alles", "&Alles markieren", "Ctrl+A"},
    {"menue_ansicht", "auswahl_markierungaufheben", "Mar&kierung aufheben"},
    {"menue_ansicht", "auswahl_umkehren", "&Markierung umkehren"},
    {"menue_ansicht", "trxx", "-"},
    {"menue_ansicht", "ansicht_skins", "&Themen"},
    {"ansicht_skins", "skins_standard", "&Standard"},
    {"ansicht_skins", "skins_bunt", "&Blau"},
    {"ansicht_skins", "themen_dezent", "&Dezent"},
    {"ansicht_skins", "themen_metallic", "&Metallic"},
    {"ansicht_skins", "skins_natur", "&Natur"},
    {"ansicht_skins", "skins_orange", "&Orange"},
    {"ansicht_skins", "themen_orangeblau", "O&range-Blau"},
    {"ansicht_skins", "themen_popart", "&Pop-Art"},
    {"menue_ansicht", "tr9", "-"},
    {"menue_ansicht", "ansicht_aktualisieren", "&Neu einlesen", "Ctrl+R"},
    {"", "menue_datenträger", "Da&tenträger", "", false, false},
    {"menue_datenträger", "extras_kopieren", "&Kopieren..."},
    {"menue_datenträger", "extras_datenträgerformatieren", "&Formatieren..."},
    {"menue_datenträger", "extras_umbenennen", "&Umbenennen..."},
    {"menue_datenträger", "extras_prüfen", "&Prüfen..."},
    {"menue_datenträger", "datenträger_defrag", "&Defragmentieren..."},
    {"", "menue_gehezu", "&Gehe zu", "", false, false},
    {"menue_gehezu", "gehezu_einenordnerzurück", "&Einen Ordner zurück", "Alt+Backspace"},
    {"menue_gehezu", "trxxx1", "-"},
    {"menue_gehezu", "gehezu_lokaleadresse", "&Lokale Adresse..."},
    {"menue_gehezu", "gehezu_internetadresse", "&Internetadresse..."},
    {"", "menue_optionen", "&Optionen", "", false, false},
    {"menue_optionen", "extras_verzeichnissevergleichen", "&Verzeichnisse vergleichen"},
    {"menue_optionen", "optionen_volgraph", "&Speicherdiagramm"},
    {"menue_optionen", "tr9d", "-"},
    {"menue_optionen", "extras_cdromstarten", "&CD-ROM starten"},
    {"menue_optionen", "tr9c", "-"},
    {"menue_optionen", "extras_optionen", "&Konfigurieren..."},
    {"", "menue_hilfe", "&?", "", false, false},
    {"menue_hilfe", "hilfe_zrhilfe", "&Hilfethemen", "F1"},
    {"menue_hilfe", "hilfe_quorvane", "&Quorvane im Internet"},
    {"menue_hilfe", "hilfe_support", "&Benutzer-Support"},
    {"menue_hilfe", "tr13c", "-"},
    {"menue_hilfe", "hilfe_info", "Ü&ber Zonderel..."},
    {"", "menue_k1", "", "", false, false},
    {"menue_k1", "k1_menüleiste", "&Menüleiste einblenden"},
    {"", "menue_k2", "", "", false, false},
    {"menue_k2", "k2_öffnen", "Ö&ffnen"},
    {"menue_k2", "k2_öffnenmit", "Öffnen als"},
    {"k2_öffnenmit", "k2_öffnenmit_intern", "&Binärdatei"},
    {"menue_k2", "tr20", "-"},
    {"menue_k2", "k2_drucken", "&Drucken"},
    {"menue_k2", "tr21", "-"},
    {"menue_k2", "k2_kopierennach", "&Kopieren nach..."},
    {"menue_k2", "k2_löschen", "&Löschen"},
    {"menue_k2", "k2_umbenennen", "&Umbenennen"},
    {"menue_k2", "k2_bearbeiten", "&Bearbeiten"},
    {"menue_k2", "tr22", "-"},
    {"menue_k2", "k2_eigenschaften", "&Dateiattribute ändern"},
    {"", "menue_k3", "", "", false, false},
    {"menue_k3", "k3_play", "&Wiedergabe"},
    {"menue_k3", "k3_stop", "&Stop"},
    {"menue_k3", "k3_pause", "&Pause"},
    {"menue_k3", "trk3_1", "-"},
    {"menue_k3", "k3_back", "&Vorheriger Track"},
    {"menue_k3", "k3_next", "&Nächster Track"},
    {"menue_k3", "trk3_2", "-"},
    {"menue_k3", "k3_auswerfen", "&Auswerfen"},
    {"menue_k3", "trk3_3", "-"},
    {"menue_k3", "k3_cdromstarten", "&CD-ROM starten"},
    {"", "menue_k4", "", "", false, false},
    {"menue_k4", "k4_kopieren", "&Kopieren"},
    {"menue_k4", "k4_verschieben", "&Verschieben"},
    {"menue_k4", "trk4_1", "-"},
    {"menue_k4", "k4_abbrechen", "&Abbrechen"},
};
// clang-format on

QString text(const char* utf8) {
    // Names and captions hold umlauts, so the char literals are read as UTF-8 before being
    // compared with QString.
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(MainMenusTest, EveryItemHasItsNameCaptionShortcutTickAndVisibility) {
    QWidget window;
    MainMenus menus(&window);
    QStringList names_in_order;
    for (const ItemRow& row : menu_tree) {
        // Tags every failure with the row's name.
        SCOPED_TRACE(row.name);
        names_in_order << text(row.name);
        QAction* action = menus.item(row.name);
        // Stops this row if the item is missing, since the later checks dereference it.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->objectName(), text(row.name));
        // Separators are recognised by the caption "-" alone; their text is not compared.
        if (text(row.caption) == "-") {
            EXPECT_TRUE(action->isSeparator());
        } else {
            EXPECT_FALSE(action->isSeparator());
            EXPECT_EQ(action->text(), text(row.caption));
        }
        // PortableText gives the same spelling, such as "Ctrl+O" or "Alt+Backspace", on every
        // platform, and an item without a shortcut yields an empty string.
        EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), text(row.shortcut));
        EXPECT_EQ(action->isChecked(), row.checked);
        EXPECT_EQ(action->isVisible(), row.visible);
        // Top-level rows have an empty holder, so only nested rows are checked for membership.
        if (*row.menu) {
            QMenu* holder = menus.menu(row.menu);
            ASSERT_NE(holder, nullptr);
            EXPECT_TRUE(holder->actions().contains(action));
        }
    }
    QStringList built;
    for (QAction* action : menus.items())
        built << action->objectName();
    // items() must list exactly the table's names in the same order, so a row missing from the
    // table or an extra action fails here.
    EXPECT_EQ(built, names_in_order);
}

// Menus and items are also exposed as named members, which must be the same objects the name
// lookups return.
TEST(MainMenusTest, MenusAreFoundByNameAndInStripOrder) {
    QWidget window;
    MainMenus menus(&window);
    EXPECT_EQ(menus.menu("ansicht_skins"), menus.ansicht_skins);
    // A submenu is reachable as an item through its menuAction, so item and menu lookups agree.
    EXPECT_EQ(menus.ansicht_skins->menuAction(), menus.item("ansicht_skins"));
    EXPECT_EQ(menus.k2_öffnenmit->title(), text("Öffnen als"));
    EXPECT_EQ(menus.sort_größe, menus.item("sort_größe"));
    // An unknown name yields nullptr.
    EXPECT_EQ(menus.item("gibt_es_nicht"), nullptr);
    // The strip order puts Optionen before Gehe zu, unlike the order in which the table builds
    // them.
    const std::array<QMenu*, 6> expected{menus.menue_datei,       menus.menue_ansicht,
                                         menus.menue_datenträger, menus.menue_optionen,
                                         menus.menue_gehezu,      menus.menue_hilfe};
    EXPECT_EQ(menus.strip_menus(), expected);
    // Each strip menu has the window passed to MainMenus as its parent.
    for (QMenu* menu : expected)
        EXPECT_EQ(menu->parent(), &window);
}

TEST(MainMenusTest, TriggeringATickableItemLeavesTheTickToTheWindow) {
    QWidget window;
    MainMenus menus(&window);
    for (QAction* item : {menus.symbolleisten_standard, menus.sort_typ, menus.nav_ordner}) {
        const bool before = item->isChecked();
        // Starts as the opposite of the expected value, so the check fails if the slot never runs.
        bool seen = !before;
        QObject::connect(item, &QAction::triggered, [&seen, item] { seen = item->isChecked(); });
        item->trigger();
        // The tick is still the old one while triggered is emitted and after it returns, so any
        // tick change is left to whoever handles the signal.
        EXPECT_EQ(seen, before) << item->objectName().toStdString();
        EXPECT_EQ(item->isChecked(), before);
    }
}

// The pane lists handle these keys themselves, so the items' shortcuts must not fire there either.
TEST(MainMenusTest, ShortcutsFireNeitherInTheAddressLineNorInAList) {
    QWidget window;
    MainMenus menus(&window);
    auto* address_line = new QLineEdit(&window);
    auto* list = new QWidget(&window);
    // Without a focus policy the plain widget could not take focus, and the second round would
    // test nothing.
    list->setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(address_line);
    layout->addWidget(list);
    // A control action on the window proves that key presses reach window shortcuts in this setup,
    // so a zero count later is meaningful.
    QAction control(&window);
    control.setShortcut(Qt::Key_F5);
    window.addAction(&control);
    window.show();
    window.activateWindow();
    // Window shortcuts are matched against the active window, so the test waits for activation
    // before pressing keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    address_line->setFocus();

    int fired = 0;
    for (QAction* action : menus.items())
        QObject::connect(action, &QAction::triggered, [&fired] { ++fired; });
    int control_fired = 0;
    QObject::connect(&control, &QAction::triggered, [&control_fired] { ++control_fired; });

    // F5 pressed in the address line must reach the control action exactly once before the menu
    // keys are tried.
    QTest::keyClick(address_line, Qt::Key_F5);
    ASSERT_EQ(control_fired, 1);
    // These are the shortcuts from the table: Ctrl+O, Del, Ctrl+A, Ctrl+R, Alt+Backspace and F1.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_O, Qt::ControlModifier},     {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_A, Qt::ControlModifier},     {Qt::Key_R, Qt::ControlModifier},
        {Qt::Key_Backspace, Qt::AltModifier}, {Qt::Key_F1, Qt::NoModifier},
    };
    // Each key is pressed once with the line edit focused and once with the list focused.
    for (QWidget* focused : {static_cast<QWidget*>(address_line), list}) {
        focused->setFocus();
        ASSERT_TRUE(focused->hasFocus());
        for (const auto& [key, modifiers] : keys)
            QTest::keyClick(focused, key, modifiers);
    }
    // None of the twelve presses may trigger any menu item.
    EXPECT_EQ(fired, 0);
}

} // namespace zr
