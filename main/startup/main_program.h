#pragma once

#include "main/startup/profile_settings.h"
#include "main/startup/program_state.h"
#include "main/startup/startup_sequence.h"

#include <QObject>

#include <memory>

namespace zr {

class BatterySource;
class Form30;
class Form39;
class Form4;
class Form53;
class Form8;
struct Services;

// zrmain's life: the program state and its windows, each made on first use: the profile
// window, the start-up window that loads the main window, and leaving.
class MainProgram final : public QObject {
    Q_OBJECT
public:
    MainProgram(Services& services, const BatterySource& battery);
    ~MainProgram() override;

    // Loads the profile window; shows it only when there is a choice to make.
    void start();

    ProgramState& state() { return m_state; }
    Form39* profile_window() const { return m_form39.get(); }
    // The start-up window while the start-up runs.
    Form30* startup_window() const { return m_form30.get(); }
    Form4* main_window() const { return m_form4.get(); }
    // The hidden data window, made on first use.
    Form8& data_window();

    // datei_beenden: saves the profile and ends the program, unless an editor window with
    // unsaved changes keeps it.
    void save_profile_and_quit();

signals:
    // The program is to end now.
    void quit_requested();

private:
    void hand_over();
    void run_startup();
    Form4& load_main_window();
    void show_battery_window();
    // hilfe_info: the about box, modal.
    void show_about_box();

    Services& m_services;
    const BatterySource& m_battery;
    ProgramState m_state;
    std::unique_ptr<Form39> m_form39;
    std::unique_ptr<Form30> m_form30;
    std::unique_ptr<Form4> m_form4;
    std::unique_ptr<Form8> m_form8;
    std::unique_ptr<Form53> m_form53;
    ProfileSettings m_started_with;
    WindowPlacement m_placement;
    bool m_leaving = false;
};

} // namespace zr
