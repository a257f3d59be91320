/*
 * Colours the main window from the theme menu items and ties each item to that command.
 * apply_theme looks the theme up by item name and ticks only that item among all theme items. It
 * then sets one frame colour on the window, its bars and buttons, and one list colour on the
 * picture, the text panel and both views of every pane list. A colour the theme leaves empty takes
 * the system palette's colour for that role. ticked_theme_key and restore_theme carry the choice
 * from one run to the next through the key functions of the theme table, so a restore runs the
 * same command as a menu click.
 */
#include "theme_commands.h"

#include "main/startup/colour_themes.h"

#include "main/panes/form4.h"
#include "main/panes/main_menus.h"
#include "main/panes/menu_strip.h"
#include "main/panes/pane_list.h"
#include "main/panes/toolbar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPalette>
#include <QTextEdit>
#include <QTreeView>

namespace zr {

namespace {

// An absent colour falls back to the application palette's colour for the given role, so a theme
// can keep a part at the system look; for example, an empty frame colour gives the Button colour.
QColor colour_or(const std::optional<Rgb>& rgb, QPalette::ColorRole system_role) {
    if (!rgb)
        return QApplication::palette().color(system_role);
    return QColor(rgb->red, rgb->green, rgb->blue);
}

// Colours the role the widget fills its background with, and has it filled. Only that role
// changes, so the drive box and the list headers inside keep the system's button colour.
void set_background(QWidget* widget, const QColor& colour) {
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A scroll area shows its background in the viewport, filled with Base.
void set_base(QWidget* widget, const QColor& colour) {
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

// Both views get the colour, so a pane that switches between list and details view keeps the
// theme.
void set_list_background(PaneList* list, const QColor& colour) {
    if (!list)
        return;
    set_base(list->list_view(), colour);
    set_base(list->details_view(), colour);
}

} // namespace

void apply_theme(Form4& window, const QString& item_name) {
    const std::optional<ColourTheme> theme = theme_by_item(item_name);
    if (!theme)
        return;
    MainMenus& menus = window.menus();
    // Every theme item is visited, so choosing one unticks whichever was ticked before; a theme
    // whose item the menus lack is skipped.
    for (const ColourTheme& other : colour_themes())
        if (QAction* item = menus.item(other.item_name))
            item->setChecked(item_name == QLatin1String(other.item_name));

    const QColor frame = colour_or(theme->frame, QPalette::Button);
    const QColor list = colour_or(theme->list, QPalette::Base);
    set_background(window.Sym1, frame);
    set_background(window.Sym2, frame);
    set_background(window.Sym3, frame);
    set_background(&window, frame);
    set_background(window.Additional, frame);
    set_background(window.Picture6, list);
    set_base(window.RichTextBox1, list);
    set_background(window.Statusbar1, frame);
    for (PaneList* pane : window.ListView1)
        set_list_background(pane, list);
    // Sym1 and Sym2 are checked here before their button lists are read; the other widgets' null
    // is caught inside set_background.
    if (window.Sym1)
        for (QWidget* button : window.Sym1->Symb)
            set_background(button, frame);
    if (window.Sym2)
        for (QWidget* button : window.Sym2->menue_1)
            set_background(button, frame);
}

void connect_theme_commands(Form4& window) {
    for (const ColourTheme& theme : colour_themes()) {
        QAction* item = window.menus().item(theme.item_name);
        if (!item)
            continue;
        const QString item_name = QLatin1String(theme.item_name);
        // The lambda holds the window by reference and the name by value; passing the window as
        // context ends the connection when the window is destroyed.
        QObject::connect(item, &QAction::triggered, &window,
                         [&window, item_name] { apply_theme(window, item_name); });
    }
}

QString ticked_theme_key(Form4& window) {
    QStringList ticked;
    // Every ticked item is collected, not just the first, and theme_key_to_save decides what a
    // list of none or several gives.
    for (const ColourTheme& theme : colour_themes()) {
        const QAction* item = window.menus().item(theme.item_name);
        if (item && item->isChecked())
            ticked << QLatin1String(theme.item_name);
    }
    return theme_key_to_save(ticked);
}

void restore_theme(Form4& window, const QString& stored_key) {
    // The key is turned back into an item name, so the restore goes through apply_theme exactly as
    // a menu click does.
    if (const std::optional<ColourTheme> theme = theme_by_key(stored_key))
        apply_theme(window, QLatin1String(theme->item_name));
}

} // namespace zr
