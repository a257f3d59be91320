#pragma once

#include "common/data_file.h"

#include <QString>

#include <array>

namespace zr {

// The program-wide state of zrmain, alive from the profile window's load to the end.
struct ProgramState {
    QString program_dir; // always ends in "\"
    QString profile_number = QStringLiteral("0");
    QString profile_name = QStringLiteral("Standard");
    int starting_up = 0;                // 1 until the start-up sequence has finished
    int startup_phase = 0;              // 2 while the start-up sequence runs
    int active_pane = 0;                // 0 or 1
    std::array<QString, 2> pane_folder; // each ends in "\"
    QString navigate_target;            // absolute path, sub-folder, ".." or drive root
    int listing_busy = 0;
    int search_done = 0;
    QString dialog_result; // "#drive", "abbr", an icon key, a search text
    int drop_pane = 0;
    QString rename_old_name;
    int error_choice = 0; // error number in, 1 retry or 0 abort out
    int list_has_focus = 0;
    int main_window_state = 0; // 0 normal, 1 minimised, 2 maximised
    NumberValue run_counter;
    QString lock_password;                 // decoded
    std::array<QString, 4> general_lines;  // lines 3 to 6 of "general.inf"
    std::array<QString, 10> profile_flags; // flags 1 to 10 at [0] to [9]
    QString profile_line29;
    int battery_check_done = 0; // 1 once the battery window has checked for a low charge

    // Set by the pane lists.
    std::array<QString, 2> pointed_item; // the entry last pointed at, by pane
    int modifier_key = 0;                // held in a pane list: 0 none, 1 Shift, 2 Ctrl, 3 Alt
    // Mouse positions in twips of the last tracked move and the one before, for the hover
    // selection and the splitter drag.
    int drag_x = 0;
    int drag_y = 0;
    int drag_prev_x = 0;
    int drag_prev_y = 0;

    // The pane's folder as navigate_target names a folder: "C:\a" or the root "C:\".
    QString pane_target(int pane) const {
        const QString& folder = pane_folder.at(static_cast<std::size_t>(pane));
        return folder.size() > 3 && folder.endsWith(u'\\') ? folder.chopped(1) : folder;
    }

    // Flag n (1 to 10) of the profile.
    QString& profile_flag(int n) { return profile_flags.at(static_cast<std::size_t>(n - 1)); }
    const QString& profile_flag(int n) const {
        return profile_flags.at(static_cast<std::size_t>(n - 1));
    }
};

} // namespace zr
