#pragma once

#include "main/panes/form4.h"
#include "main/panes/pane_list.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "tests/support/fixed_battery.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace zr::test {

// The main window over drives C: and D:, shown, with pane 0 on C:\Daten.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        m_drives.make_folder("C:\\Daten");
        // The program folder keeps its trailing backslash.
        m_state.program_dir = "C:\\Zonderel\\";
        m_state.profile_flags.fill("0");
        // The form is built only after the state it receives is filled in.
        m_form = std::make_unique<Form4>(m_state, m_services, m_data);
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
    }
    void TearDown() override {
        m_form.reset();
        // The form is destroyed first and deferred deletes are flushed, so windows it scheduled
        // for deletion go before the drives and services they use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void list(int pane, const QString& folder) {
        (void)m_drives.fs().change_drive(folder[0]);
        // list_folder reads the active pane and the navigation target, so both are set before it
        // runs; the drive is changed first to the folder's letter.
        m_state.active_pane = pane;
        m_state.navigate_target = folder;
        m_form->list_folder();
    }
    // Actions are found by object name, which is the menu item's name.
    void run(const char* item) { m_form->findChild<QAction*>(QString::fromUtf8(item))->trigger(); }
    PaneList& pane(int index) { return *m_form->ListView1[static_cast<std::size_t>(index)]; }
    const PaneModel& model(int index) {
        return m_form->pane_models[static_cast<std::size_t>(index)];
    }
    QStringList selected_texts(int index) {
        QStringList texts;
        for (const int row : pane(index).selected_rows())
            texts << model(index).text(row);
        return texts;
    }

    TempDrives m_drives{"CD"};
    ScriptedDesktop m_desktop;
    RecordingLauncher m_launcher;
    FixedBattery m_battery;
    Services m_services{m_drives.settings(), m_drives.fs(), m_launcher, m_desktop};
    ProgramState m_state;
    Form8 m_data{m_drives.fs(), m_battery, m_desktop};
    // Declared last, so it is destroyed first of the members.
    std::unique_ptr<Form4> m_form;
};

} // namespace zr::test
