#pragma once

#include "main/startup/profile_settings.h"

#include <QRect>

#include <functional>

namespace zr {

class Form30;
class Form4;
class Form8;
struct ProgramState;
struct Services;

// Where the start-up put the main window for the profile's bounds, in pixels, so that leaving
// writes back what the profile said unless the person moved or sized the window.
struct WindowPlacement {
    QRect shown;
};

// The start-up after the profile choice: reads the settings and the profile, loads the main
// window and gives it theme, Internet access, sort orders, bounds, bars, second pane and
// views, lists both panes and shows it.
class StartupSequence {
public:
    struct Hooks {
        std::function<Form4&()> load_main_window;
        std::function<void()> show_battery_window;
    };

    StartupSequence(ProgramState& state, Services& services, Form30& window, Hooks hooks);

    // Runs the sequence once; the start-up window is hidden when it returns.
    void run();

    const ProfileSettings& profile() const { return m_profile; }
    const WindowPlacement& placement() const { return m_placement; }

private:
    void read_profile(Form4& window);
    void wait_for_next_second();
    void apply_sort(Form4& window, int pane, NumberValue column);
    void apply_bounds(Form4& window);
    void list_pane(Form4& window, int pane);
    void apply_view(Form4& window, int pane, const QString& view);

    ProgramState& m_state;
    Services& m_services;
    Form30& m_form30;
    Hooks m_hooks;
    ProfileSettings m_profile;
    WindowPlacement m_placement;
};

} // namespace zr
