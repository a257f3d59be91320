#include "pane_refill.h"

#include "main/startup/program_state.h"

#include "common/dos_fs.h"

namespace zr {

namespace {

QString without_trailing_backslash(const QString& folder) {
    return folder.size() > 3 && folder.endsWith(u'\\') ? folder.chopped(1) : folder;
}

} // namespace

void refill_panes(ProgramState& state, DosFs& fs, const std::function<void()>& list_folder,
                  const QList<int>& panes, const std::function<void()>& show_active) {
    const auto enter = [&](int pane) {
        state.active_pane = pane;
        const QString& folder = state.pane_folder.at(static_cast<std::size_t>(pane));
        if (!folder.isEmpty())
            (void)fs.change_drive(folder[0]);
        (void)fs.change_directory(folder);
        state.navigate_target = without_trailing_backslash(folder);
    };
    const int active = state.active_pane;
    for (const int pane : panes) {
        enter(pane);
        list_folder();
    }
    // Bare names and a re-read act on the current directory and navigate_target, so both
    // must name the active pane's folder again, not the one listed last.
    enter(active);
    if (show_active && !panes.isEmpty() && panes.constLast() != active)
        show_active();
}

} // namespace zr
