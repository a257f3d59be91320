#pragma once

#include <QList>

#include <functional>

namespace zr {

class DosFs;
struct ProgramState;

// Lists the panes again, in the order given, each from its own folder, and leaves the active
// pane, the current directory and navigate_target as the active pane had them. When the
// active pane was not listed last, show_active shows its listing's title, status line and
// folder names again.
void refill_panes(ProgramState& state, DosFs& fs, const std::function<void()>& list_folder,
                  const QList<int>& panes, const std::function<void()>& show_active = {});

inline void refill_both_panes(ProgramState& state, DosFs& fs,
                              const std::function<void()>& list_folder) {
    refill_panes(state, fs, list_folder, {0, 1});
}

} // namespace zr
