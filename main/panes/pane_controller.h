#pragma once

#include <QString>

#include <optional>

namespace zr {

class Desktop;
class DosFs;
class PaneHost;
class PaneLists;
struct ProgramState;

// The selection summary of the status line: "" for nothing, "1.234 Bytes in 1 Objekt",
// "1.234 Bytes in  2 Objekten".
QString selection_status_text(qint64 total_bytes, int count);

// How the two file lists behave: the active pane, the selection summary, keys, mouse and
// hover selection, the selection commands, sorting and view modes with their checkmarks.
class PaneController {
public:
    PaneController(ProgramState& state, DosFs& fs, Desktop& desktop, PaneLists& lists,
                   PaneHost& host);

    void got_focus(int pane);
    void lost_focus();
    void caption_clicked(int pane);
    void update_selection_status(int pane);

    void key_down(int pane, int key);
    void key_up(int key);
    void double_click();
    // item: the text of the active pane's item at the pointer, if any.
    void mouse_move(int pane, int x, int y, const std::optional<QString>& item);
    void mouse_up(int pane, int button);
    void hover_tick();

    void select_all();
    void deselect_all();
    void invert_selection();
    // The sort items by column 0 to 3; column 0 clears the sorted flag and lists again.
    void sort_by(int column);
    void set_view_mode(int mode);
    void reread();

    // The text of the pane's selected item; empty when nothing, or no entry, is selected.
    std::optional<QString> selected_text(int pane) const;
    std::optional<QString> active_selected_text() const;

private:
    void show_sort_check(int column);
    // navigate_target = the pane's folder + its selected item, then open_target; nothing
    // when no item is selected.
    void open_selected(int pane);
    void set_all_selected(bool selected);
    // Lists the active pane's own folder again.
    void list_active_folder();

    ProgramState& m_state;
    DosFs& m_fs;
    Desktop& m_desktop;
    PaneLists& m_lists;
    PaneHost& m_host;
};

} // namespace zr
