#pragma once

class QRect;

namespace zr {

class Form4;
struct ProfileSettings;
struct ProgramState;
struct Services;
struct WindowPlacement;

// Leaving the program in order: asks about unsaved editor texts, shows the exit dialog when
// the profile wants it, stores the theme, writes the profile and "general.inf" and clears the
// clipboard.
class Leaving {
public:
    Leaving(ProgramState& state, Services& services, Form4& window);

    // Everything but the end of the process itself. False when the person chose to go on
    // working (the close question of an editor window answered with "Abbrechen").
    bool save_profile_and_quit(const ProfileSettings& started_with,
                               const WindowPlacement& placement);

private:
    bool close_editors();
    ProfileSettings captured_profile(const ProfileSettings& started_with,
                                     const WindowPlacement& placement, const QRect& normal_bounds);

    ProgramState& m_state;
    Services& m_services;
    Form4& m_window;
};

} // namespace zr
