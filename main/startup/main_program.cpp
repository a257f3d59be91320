/*
 * This class drives zrmain from its first window to its end through a chain of signals. start
 * loads Form39, and Form39's confirmed signal calls hand_over, which centres Form30 and sets the
 * busy cursor. Form30's sequence_due then runs StartupSequence, which calls back into
 * load_main_window and show_battery_window through its hooks. Form8 is made lazily by data_window,
 * whichever caller reaches it first. The profile and placement that start-up produced are kept for
 * save_profile_and_quit, which emits quit_requested only when Leaving returns true.
 */
#include "main_program.h"

#include "main/panes/form4.h"
#include "main/panes/main_menus.h"
#include "main/panes/navigation.h"
#include "main/startup/form3.h"
#include "main/startup/form30.h"
#include "main/startup/form39.h"
#include "main/startup/form6.h"
#include "main/startup/form8.h"
#include "main/startup/leaving.h"
#include "main/startup/theme_commands.h"
#include "main/tools/form53.h"

#include "common/battery_source.h"

#include "common/desktop.h"
#include "common/services.h"

#include <QAction>
#include <QTimer>

namespace zr {

MainProgram::MainProgram(Services& services, const BatterySource& battery)
    : m_services(services), m_battery(battery) {}

MainProgram::~MainProgram() = default;

void MainProgram::start() {
    m_form39 = std::make_unique<Form39>(m_state, m_services);
    // confirmed leads to hand_over; quit_requested is passed straight through to this object's own
    // signal.
    connect(m_form39.get(), &Form39::confirmed, this, &MainProgram::hand_over);
    connect(m_form39.get(), &Form39::quit_requested, this, &MainProgram::quit_requested);
    if (!m_form39->load())
        m_form39->show();
}

Form8& MainProgram::data_window() {
    // Both load_main_window and show_battery_window may reach this first, so whichever does
    // creates the single Form8.
    if (!m_form8)
        m_form8 = std::make_unique<Form8>(m_services.fs, m_battery, m_services.desktop);
    return *m_form8;
}

// The profile window stays loaded, hidden; the start-up window takes over.
void MainProgram::hand_over() {
    m_form30 = std::make_unique<Form30>();
    const QRect area = m_services.desktop.work_area();
    // The window is centred on the work area, not on the full screen.
    m_form30->move(area.center() - m_form30->rect().center());
    connect(m_form30.get(), &Form30::sequence_due, this, &MainProgram::run_startup);
    m_form30->show();
    // The busy cursor stays until the start-up sequence clears it near its end.
    m_services.desktop.set_busy(true);
}

void MainProgram::run_startup() {
    StartupSequence sequence(
        m_state, m_services, *m_form30,
        {[this]() -> Form4& { return load_main_window(); }, [this] { show_battery_window(); }});
    sequence.run();
    // The profile and placement are kept here because Leaving needs them at the end to decide
    // which bounds to write back.
    m_started_with = sequence.profile();
    m_placement = sequence.placement();
    // The window system may have fitted the shown window to the screen once more.
    if (m_form4)
        m_placement.shown =
            m_form4->isMaximized() ? m_form4->normalGeometry() : m_form4->geometry();
    // The start-up window goes once its timer's signal has returned.
    QTimer::singleShot(0, this, [this] { m_form30.reset(); });
}

Form4& MainProgram::load_main_window() {
    // Form4 receives the data window, which is created here if nothing has needed it yet.
    m_form4 = std::make_unique<Form4>(m_state, m_services, data_window());
    Form4* window = m_form4.get();
    connect(window, &Form4::about_requested, this, &MainProgram::show_about_box);
    // Form8's screen-width watch emits layout_needed, which re-lays out the main window.
    connect(&data_window(), &Form8::layout_needed, window, &Form4::layout_main_window);
    // The datei_beenden menu item ends the program through the save path.
    connect(window->menus().item("datei_beenden"), &QAction::triggered, this,
            &MainProgram::save_profile_and_quit);
    connect(window->menus().item("extras_optionen"), &QAction::triggered, this,
            [this] { show_configuration(m_state, m_services, m_form4->Inet1, m_form4.get()); });
    connect_theme_commands(*window);
    return *window;
}

void MainProgram::show_battery_window() {
    const SystemInformation& system = data_window().SysInfo1;
    // When there is no battery reading (255), no battery window is made and m_form53 stays empty.
    if (system.battery_charge() == no_battery_reading)
        return;
    m_form53 = std::make_unique<Form53>(m_state, system, m_services.desktop);
    // The reset is deferred to the event loop because destroying Form53 inside its own closed
    // signal would delete the sender while it is still emitting.
    connect(m_form53.get(), &Form53::closed, this,
            [this] { QTimer::singleShot(0, this, [this] { m_form53.reset(); }); });
    m_form53->show();
}

void MainProgram::save_profile_and_quit() {
    // A second request while the exit dialog or an editor's question is open is the same one.
    if (m_leaving || !m_form4)
        return;
    // The flag is held across Leaving because its modal dialogs run nested event loops in which
    // datei_beenden can fire again.
    m_leaving = true;
    const bool leave =
        Leaving(m_state, m_services, *m_form4).save_profile_and_quit(m_started_with, m_placement);
    m_leaving = false;
    // quit_requested is emitted only when every editor agreed and the files were written.
    if (leave)
        emit quit_requested();
}

void MainProgram::show_about_box() {
    // Form6 lives on the stack for the duration of the modal call, so its connection ends with it.
    Form6 about(m_form4.get());
    connect(&about, &Form6::home_page_clicked, this,
            [this](QString address) { m_form4->navigation().open_web_address(address); });
    m_services.desktop.show_modal(about);
}

} // namespace zr
