#include "main_program.h"

#include "main/panes/form4.h"
#include "main/startup/form39.h"
#include "main/startup/form6.h"
#include "main/startup/form8.h"

#include "main/panes/navigation.h"

#include "common/desktop.h"
#include "common/services.h"

namespace zr {

MainProgram::MainProgram(Services& services, const BatterySource& battery)
    : m_services(services), m_battery(battery) {}

MainProgram::~MainProgram() = default;

void MainProgram::start() {
    m_form39 = std::make_unique<Form39>(m_state, m_services);
    connect(m_form39.get(), &Form39::confirmed, this, &MainProgram::hand_over);
    connect(m_form39.get(), &Form39::quit_requested, this, &MainProgram::quit_requested);
    if (!m_form39->load())
        m_form39->show();
}

Form8& MainProgram::data_window() {
    if (!m_form8)
        m_form8 = std::make_unique<Form8>(m_services.fs, m_battery, m_services.desktop);
    return *m_form8;
}

void MainProgram::hand_over() {
    // The profile window stays loaded, hidden; the main window shows both panes at the root
    // of the program directory's drive.
    m_form4 = std::make_unique<Form4>(m_state, m_services, data_window());
    connect(m_form4.get(), &Form4::about_requested, this, &MainProgram::show_about_box);
    connect(&data_window(), &Form8::layout_needed, m_form4.get(), &Form4::layout_main_window);
    m_form4->show();
    // Until the start-up sequence restores the profile's window parts, both panes show.
    m_state.starting_up = 1;
    m_form4->toggle_second_pane();
    list_pane(1);
    list_pane(0);
    m_form4->give_focus(0);
    m_state.starting_up = 0;
}

void MainProgram::show_about_box() {
    Form6 about(m_form4.get());
    connect(&about, &Form6::home_page_clicked, this,
            [this](QString address) { m_form4->navigation().open_web_address(address); });
    m_services.desktop.show_modal(about);
}

void MainProgram::list_pane(int pane) {
    m_state.active_pane = pane;
    m_form4->list_folder();
}

} // namespace zr
