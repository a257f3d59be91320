/*
 * Leaving runs in a fixed order. First every visible editor window must agree to close and the
 * main window must settle its copies; until both agree, nothing is written. The window's state and
 * normal bounds are read before its state is reset and the window is hidden. captured_profile
 * turns those values into the profile record, and ProfileFiles writes the profile and then
 * "general.inf" with a raised run counter. A false return means the person chose to keep working,
 * so nothing was saved and the program keeps running.
 */
#include "leaving.h"

#include "main/editor/form58.h"
#include "main/panes/form4.h"
#include "main/panes/main_menus.h"
#include "main/startup/form44.h"
#include "main/startup/general_settings.h"
#include "main/startup/profile_files.h"
#include "main/startup/profile_settings.h"
#include "main/startup/program_state.h"
#include "main/startup/startup_sequence.h"
#include "main/startup/theme_commands.h"
#include "main/startup/window_bounds.h"

#include "common/desktop.h"
#include "common/services.h"
#include "common/settings_store.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

namespace zr {

namespace {

// The pixel bounds are multiplied by this factor, so a window 800 pixels wide is stored as 12000
// twips.
constexpr int twips_per_pixel = 15;

// Bounds the start-up had to pull onto the screen are written back as the profile gave them,
// as long as the window still stands where the start-up put it: another screen may hold them.
bool keeps_stored_bounds(const ProfileSettings& started_with, const WindowPlacement& placement,
                         const QRect& normal_bounds) {
    // The profile's own bounds are converted back to pixels, so they can be compared with what
    // start-up actually showed.
    const QRect stored = window_bounds_from_twips(started_with.left, started_with.top,
                                                  started_with.width, started_with.height);
    // This is true only when start-up had to move the stored bounds and the window has not moved
    // since. Once the person drags or resizes it, normal_bounds no longer equals placement.shown,
    // and the new bounds are written.
    return placement.shown != stored && normal_bounds == placement.shown;
}

QString tick_line(const QAction* item) {
    // A missing menu item counts as unticked and gives "0".
    return item && item->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

Leaving::Leaving(ProgramState& state, Services& services, Form4& window)
    : m_state(state), m_services(services), m_window(window) {}

bool Leaving::save_profile_and_quit(const ProfileSettings& started_with,
                                    const WindowPlacement& placement) {
    // An editor that keeps its text, or copies that cannot be settled, stop everything here before
    // any file or setting is touched.
    if (!close_editors() || !m_window.settle_copies_before_leaving())
        return false;
    Desktop& desktop = m_services.desktop;
    // When profile flag 7 is "1", the exit dialog Form44 is shown modally before anything is
    // saved.
    if (m_state.profile_flag(7) == QLatin1String("1")) {
        Form44 dialog(&m_window);
        desktop.show_modal(dialog);
    }
    m_services.settings.put(QStringLiteral("themes"), QStringLiteral("current"),
                            ticked_theme_key(m_window));
    // Minimised is tested before maximised, giving 1 minimised, 2 maximised and 0 normal.
    m_state.main_window_state = m_window.isMinimized() ? 1 : m_window.isMaximized() ? 2 : 0;
    // A maximised window's geometry() is the maximised frame, so normalGeometry() supplies the
    // bounds it returns to; other states use geometry().
    const QRect normal_bounds =
        m_state.main_window_state == 2 ? m_window.normalGeometry() : m_window.geometry();
    // This reset must come after the state and bounds were taken, since afterwards the window
    // state no longer tells what the person left.
    m_window.setWindowState(Qt::WindowNoState);
    // The profile is captured while the window still exists on screen, because it reads labels,
    // menus and pane models from it.
    const ProfileSettings profile = captured_profile(started_with, placement, normal_bounds);
    m_window.hide();
    // Pending events are handled so the hide is carried out before the files are written.
    desktop.pump_events();

    // The result of save_profile is not checked. It raises general.run_counter in place, and the
    // next line hands the raised counter back to the program state.
    ProfileFiles files(m_services.fs, m_state.program_dir);
    GeneralSettings general = general_settings_of(m_state);
    (void)files.save_profile(m_state.profile_number, profile, general);
    apply_general_settings(m_state, general);
    desktop.clear_clipboard();
    return true;
}

// Unsaved texts would be lost with the program: each changed editor window asks first.
// The windows are closed afterwards without asking again.
bool Leaving::close_editors() {
    // All windows are collected first, then asked. A Cancel from any of them returns false before
    // any window is deleted, so windows that already said yes stay open too.
    QList<Form58*> editors;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<Form58*>(window); editor && editor->isVisible())
            editors << editor;
    for (Form58* editor : editors)
        if (!editor->close_check())
            return false;
    // The deletion happens in a separate pass after every window has answered, so no window is
    // destroyed while the others are still being asked.
    for (Form58* editor : editors)
        delete editor;
    return true;
}

ProfileSettings Leaving::captured_profile(const ProfileSettings& started_with,
                                          const WindowPlacement& placement,
                                          const QRect& normal_bounds) {
    // The copy starts from the profile read at start-up, so fields not set below, such as
    // reserved21 and reserved22, are written back unchanged.
    ProfileSettings profile = started_with;
    profile.name = m_state.profile_name;
    profile.flags = m_state.profile_flags;
    // Pixels become twips here, for example a left edge at 100 pixels is stored as 1500.
    if (!keeps_stored_bounds(started_with, placement, normal_bounds)) {
        profile.left = normal_bounds.left() * twips_per_pixel;
        profile.top = normal_bounds.top() * twips_per_pixel;
        profile.width = normal_bounds.width() * twips_per_pixel;
        profile.height = normal_bounds.height() * twips_per_pixel;
    }
    // This is the state that save_profile_and_quit computed before it reset the window.
    profile.window_state = m_state.main_window_state;
    profile.pane0_view = view_line(m_window.pane_models[0].view_mode());
    profile.pane1_view = view_line(m_window.pane_models[1].view_mode());
    profile.panel_width = m_window.additional_width();
    profile.panel2_width = m_window.additional2_width();
    // The label text is stored as it is; start-up later compares it with "Ordner".
    profile.second_pane = m_window.Label2->text();
    MainMenus& menus = m_window.menus();
    profile.toolbar_shown = tick_line(menus.symbolleisten_standard);
    profile.status_bar_shown = tick_line(menus.symbolleisten_statusleiste);
    profile.menu_bar_ticked = tick_line(menus.k1_menüleiste);
    profile.line29 = m_state.profile_line29;
    // The sort keys are taken from the pane models, not from the menu ticks.
    profile.pane0_sort = sort_line(m_window.pane_models[0].sort_key());
    profile.pane1_sort = sort_line(m_window.pane_models[1].sort_key());
    return profile;
}

} // namespace zr
