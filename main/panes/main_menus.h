#pragma once

#include <QHash>
#include <QString>

#include <array>

class QAction;
class QMenu;
class QWidget;

namespace zr {

struct MenuRow;

// The main window's menus: ten hidden top-level menus, shown only as pop-ups, with every item
// named, captioned, ticked and hidden as the window starts. The menus carry no behaviour; the
// window connects each item's triggered signal.
//
// Ticks change only through the window's code: a tickable item keeps its tick when it is
// triggered, so a handler reads the state the item had before.
//
// Shortcuts are shown with the items but never fire: the actions sit in pop-up menus alone,
// which Qt gives no shortcut context. The pane lists handle the same keys themselves, so a key
// in the address line never deletes or selects anything.
class MainMenus {
public:
    // The menus are owned by parent.
    explicit MainMenus(QWidget* parent);

    // The item or separator of that name (a submenu's item for ansicht_skins and
    // k2_öffnenmit); null for an unknown name.
    QAction* item(const QString& name) const;
    QAction* item(const char* name) const;
    // The top-level menu or submenu of that name; null for an unknown name.
    QMenu* menu(const QString& name) const;
    QMenu* menu(const char* name) const;
    // Every item and separator, in menu order.
    QList<QAction*> items() const { return m_order; }
    // The menus of the six menu-strip buttons, by button index.
    std::array<QMenu*, 6> strip_menus() const;

    QMenu* menue_datei = nullptr;
    QMenu* menue_ansicht = nullptr;
    QMenu* menue_datenträger = nullptr;
    QMenu* menue_optionen = nullptr;
    QMenu* menue_gehezu = nullptr;
    QMenu* menue_hilfe = nullptr;
    QMenu* menue_k1 = nullptr;
    QMenu* menue_k2 = nullptr;
    QMenu* menue_k3 = nullptr;
    QMenu* menue_k4 = nullptr;
    QMenu* ansicht_skins = nullptr;
    QMenu* k2_öffnenmit = nullptr;

    QAction* symbolleisten_standard = nullptr;
    QAction* symbolleisten_statusleiste = nullptr;
    QAction* nav_ordner = nullptr;
    QAction* ansicht_liste = nullptr;
    QAction* ansicht_details = nullptr;
    QAction* sort_name = nullptr;
    QAction* sort_größe = nullptr;
    QAction* sort_typ = nullptr;
    QAction* sort_datum = nullptr;
    QAction* k1_menüleiste = nullptr;

private:
    void build(QWidget* parent);
    void add_top_menu(const MenuRow& row, QWidget* parent);
    void add_submenu(const MenuRow& row);
    void add_item(const MenuRow& row);
    void find_members();

    QHash<QString, QMenu*> m_menus;
    QHash<QString, QAction*> m_items;
    QList<QAction*> m_order;
};

} // namespace zr
