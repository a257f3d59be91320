#pragma once

namespace zr {

class Form4;

// Connects every menu item and toolbar button of the main window to the command it runs.
// Items whose commands are not there yet stay in their menus and do nothing.
void connect_main_window_commands(Form4& window);

} // namespace zr
