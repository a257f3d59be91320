#pragma once

#include <QString>

namespace zr {

// What the pane behaviour asks of the main window around the lists.
class PaneHost {
public:
    virtual ~PaneHost() = default;

    // Opens navigate_target.
    virtual void open_target() = 0;
    // Lists navigate_target into the active pane.
    virtual void list_folder() = 0;
    // Runs the command of the menu item with that name.
    virtual void run_command(const QString& item_name) = 0;
    virtual void pop_up_file_menu() = 0;
    virtual void set_hover_timer(bool on) = 0;
    virtual void set_checked(const QString& item_name, bool checked) = 0;
    // Shows the drive ("c:") in the drive box; the box's change handling sees "#drive".
    virtual void show_drive(const QString& drive) = 0;
    virtual void set_caption_active(int pane, bool active) = 0;
    virtual void set_status_text(const QString& text) = 0;
};

} // namespace zr
