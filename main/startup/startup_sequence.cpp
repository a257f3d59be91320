/*
 * The start-up runs in one blocking call that keeps the interface alive by pumping events between
 * steps. It applies the general settings, then loads the main window through a hook and sets its
 * theme and profile. Next come the Internet values, the sort order and the bounds, the bars and
 * the pane listings with their views, and finally the window and the battery window are shown.
 * Many Form4 commands act on m_state.active_pane, so each per-pane step sets it first, and the
 * order of the panes matters. startup_phase is 2 while this runs, and starting_up drops to 0 only
 * at the very end.
 */
#include "startup_sequence.h"

#include "main/internet/internet_transfer.h"
#include "main/panes/form4.h"
#include "main/startup/form30.h"
#include "main/startup/general_settings.h"
#include "main/startup/profile_files.h"
#include "main/startup/program_state.h"
#include "main/startup/proxy_settings.h"
#include "main/startup/theme_commands.h"
#include "main/startup/window_bounds.h"

#include "common/desktop.h"
#include "common/services.h"
#include "common/settings_store.h"

#include <QLabel>

#include <array>
#include <cmath>

namespace zr {

namespace {

constexpr int twips_per_pixel = 15;

// The table is indexed by the sort key 0 to 3, and a pane's key ticks the menu item at that
// position.
const std::array<const char*, 4> sort_items = {"sort_name", "sort_größe", "sort_typ", "sort_datum"};

int twips_of(NumberValue value) {
    // This clamps a stored width to between 0 and 1,000,000 twips, and anything not finite gives
    // 0. For example, -5 gives 0 and 2e6 gives 1e6.
    const double twips = number_or_zero(value);
    return std::isfinite(twips) ? static_cast<int>(std::clamp(twips, 0.0, 1e6)) : 0;
}

} // namespace

StartupSequence::StartupSequence(ProgramState& state, Services& services, Form30& window,
                                 Hooks hooks)
    : m_state(state), m_services(services), m_form30(window), m_hooks(std::move(hooks)) {}

void StartupSequence::run() {
    Desktop& desktop = m_services.desktop;
    // Timer1 is stopped first so sequence_due cannot fire again while this run pumps events.
    m_form30.Timer1.stop();
    m_state.startup_phase = 2;
    const ProfileFiles files(m_services.fs, m_state.program_dir);
    // "general.inf" is laid over the current state's values; a missing file leaves them as they
    // are.
    apply_general_settings(m_state, files.read_general(general_settings_of(m_state)));
    m_form30.Label1->setText(QStringLiteral("Einstellungen werden gelesen..."));
    desktop.pump_events();

    Form4& window = m_hooks.load_main_window();
    restore_theme(window,
                  m_services.settings.get(QStringLiteral("themes"), QStringLiteral("current"),
                                          QStringLiteral("standard")));
    window.run_command(QStringLiteral("nav_ordner"));
    read_profile(window);

    desktop.pump_events();
    load_internet_settings(m_services.settings, window.Inet1);
    // This pause waits for the next second of the clock before the sort and bounds are applied.
    wait_for_next_second();
    desktop.pump_events();

    // The ticks of pane 0 stay when pane 1 adds its own.
    apply_sort(window, 0, m_profile.pane0_sort);
    apply_sort(window, 1, m_profile.pane1_sort);
    apply_bounds(window);
    window.run_command(QStringLiteral("nav_ordner"));
    desktop.pump_events();

    m_form30.Label1->setText(QStringLiteral("Software wird initialisiert..."));
    // Any value other than "1", empty included, runs the command.
    if (m_profile.toolbar_shown != QLatin1String("1"))
        window.run_command(QStringLiteral("symbolleisten_standard"));
    if (m_profile.status_bar_shown != QLatin1String("1"))
        window.run_command(QStringLiteral("symbolleisten_statusleiste"));
    const bool second_pane = m_profile.second_pane == QLatin1String("Ordner");
    if (second_pane)
        window.run_command(QStringLiteral("nav_ordner"));
    // Pane 1 is listed before pane 0, and each call blocks until its listing ends.
    list_pane(window, 1);
    list_pane(window, 0);
    apply_view(window, 0, m_profile.pane0_view);
    apply_view(window, 1, m_profile.pane1_view);
    m_form30.hide();

    // A run counter of zero writes "general.inf" at once, so the file exists after a first start.
    if (number_or_zero(m_state.run_counter) == 0) {
        ProfileFiles writer(m_services.fs, m_state.program_dir);
        (void)writer.save_general_settings(general_settings_of(m_state));
    }
    desktop.set_busy(false);
    // The second-pane text, which a new profile's extra toggle made "Ordner" too. Without the
    // second pane, the commands act on the pane the user sees.
    const int first_pane = window.Label2->text() == QLatin1String("Ordner") ? 1 : 0;
    m_state.active_pane = first_pane;
    // The window is shown only when profile flag 1 is "0"; any other value leaves it hidden.
    if (m_state.profile_flag(1) == QLatin1String("0")) {
        window.show();
        window.give_focus(first_pane);
    }
    // The layout runs whether or not the window was shown.
    window.layout_main_window();
    m_state.startup_phase = 0;
    // The battery hook is optional, and it runs only after startup_phase has returned to 0.
    if (m_hooks.show_battery_window)
        m_hooks.show_battery_window();
    m_state.starting_up = 0;
}

void StartupSequence::read_profile(Form4& window) {
    const QSize screen = m_services.desktop.screen_size();
    const QSizeF screen_twips(screen.width() * twips_per_pixel, screen.height() * twips_per_pixel);
    const ProfileFiles files(m_services.fs, m_state.program_dir);
    // Whether the profile is new must be known before it is read, since read_profile turns a
    // missing file into default values.
    const bool new_profile = files.profile_is_new(m_state.profile_number);
    m_profile = files.read_profile(m_state.profile_number, screen_twips);
    m_state.profile_flags = m_profile.flags;
    // A fractional window state is truncated by the cast, so 2.7 gives 2.
    m_state.main_window_state = static_cast<int>(number_or_zero(m_profile.window_state));
    m_state.profile_line29 = m_profile.line29;
    // A new profile shows the second pane: the command runs once more.
    if (new_profile)
        window.run_command(QStringLiteral("nav_ordner"));
}

void StartupSequence::wait_for_next_second() {
    Desktop& desktop = m_services.desktop;
    // The loop ends when the second changes, so starting at 10.3 s it waits until 11.0 s.
    const qint64 second = desktop.now().toSecsSinceEpoch();
    // The two-second deadline ends the wait even if the clock never advances.
    const QDateTime deadline = desktop.now().addSecs(2); // a clock that stands still
    while (desktop.now().toSecsSinceEpoch() == second && desktop.now() < deadline)
        desktop.pump_events();
}

void StartupSequence::apply_sort(Form4& window, int pane, NumberValue column) {
    m_state.active_pane = pane;
    const double value = number_or_zero(column);
    // Only the keys 0 to 3 are applied; any other value leaves the pane's sort and menu ticks
    // untouched.
    if (value != 0 && value != 1 && value != 2 && value != 3)
        return;
    const int key = static_cast<int>(value);
    // Key 0 passes false as the first argument; keys 1 to 3 pass true.
    window.pane_models[static_cast<std::size_t>(pane)].set_sort(key != 0, key);
    window.set_checked(QString::fromUtf8(sort_items[static_cast<std::size_t>(key)]), true);
}

void StartupSequence::apply_bounds(Form4& window) {
    const QRect wanted =
        window_bounds_from_twips(m_profile.left, m_profile.top, m_profile.width, m_profile.height);
    // The stored bounds are fitted into the work area, and the result is kept in the placement for
    // leaving to compare.
    m_placement.shown = visible_window_bounds(wanted, m_services.desktop.work_area());
    window.setGeometry(m_placement.shown);
    // The state set here comes from the profile line read in read_profile.
    switch (m_state.main_window_state) {
    case 1:
        window.setWindowState(Qt::WindowMinimized);
        break;
    case 2:
        window.setWindowState(Qt::WindowMaximized);
        break;
    default:
        window.setWindowState(Qt::WindowNoState);
        break;
    }
    // Panel widths in twips go through twips_of, so invalid or out-of-range values are clamped.
    window.set_panel_widths(twips_of(m_profile.panel_width), twips_of(m_profile.panel2_width));
}

void StartupSequence::list_pane(Form4& window, int pane) {
    m_state.active_pane = pane;
    m_state.listing_busy = 1;
    window.list_folder();
    // This call blocks, pumping events, until something sets listing_busy to a value other than 1.
    while (m_state.listing_busy == 1)
        m_services.desktop.pump_events();
}

void StartupSequence::apply_view(Form4& window, int pane, const QString& view) {
    m_state.active_pane = pane;
    // Any other view value, "1" and empty included, leaves the pane's view as it is.
    if (view == QLatin1String("2"))
        window.run_command(QStringLiteral("ansicht_liste"));
    else if (view == QLatin1String("3"))
        window.run_command(QStringLiteral("ansicht_details"));
}

} // namespace zr
