#pragma once

#include <QString>

namespace zr {

class Form4;

// The menu commands of the eight colour themes: each ticks its own item alone and colours
// the main window's frame, bars and buttons with one colour and its lists and text panel
// with another. An item name that is not a theme's does nothing.
void apply_theme(Form4& window, const QString& item_name);

// Runs apply_theme when one of the eight theme items is chosen.
void connect_theme_commands(Form4& window);

// The key of the ticked theme item, to store when the program ends; empty when none is ticked.
QString ticked_theme_key(Form4& window);

// Runs the command of the theme stored under stored_key; any other key leaves the window as it
// is and ticks nothing.
void restore_theme(Form4& window, const QString& stored_key);

} // namespace zr
