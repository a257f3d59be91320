#pragma once

#include "fixed_battery.h"
#include "recording_launcher.h"
#include "scripted_desktop.h"
#include "temp_drives.h"

#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "common/services.h"

#include <QStringList>

#include <memory>

namespace zr {
class Form4;
class PaneList;
class PaneModel;
} // namespace zr

namespace zr::test {

// The main window with its services over temporary drives: a scripted desktop, a recording
// launcher and the program directory C:\Zonderel\. Fill the drives, then show().
class MainWindowHarness {
public:
    // A desktop given here serves the window instead of the scripted one; it must outlive the
    // harness.
    explicit MainWindowHarness(const QString& letters = QStringLiteral("CD"),
                               Desktop* other_desktop = nullptr);
    ~MainWindowHarness();
    MainWindowHarness(const MainWindowHarness&) = delete;
    MainWindowHarness& operator=(const MainWindowHarness&) = delete;

    // Makes the window, shows it and makes it the active window.
    Form4& show();
    Form4& window() { return *m_form; }
    // Lists a folder into a pane as navigation does.
    void list(int pane, const QString& folder);
    // Triggers the menu item of that name; a name the menus lack fails the test.
    void run(const char* item);

    PaneList& pane(int index);
    const PaneModel& model(int index);
    QStringList selected_texts(int index);
    // The row of the item with that text; -1 when there is none.
    int row_of(int index, const QString& text);
    // Makes exactly these items the selected ones, as the program selects an item: the last one
    // becomes the current item. Texts that name no item are passed over.
    void select(int index, const QStringList& texts);

    TempDrives drives;
    ScriptedDesktop desktop;
    RecordingLauncher launcher;
    FixedBattery battery;
    Services services;
    ProgramState state;
    Form8 data;

private:
    std::unique_ptr<Form4> m_form;
};

} // namespace zr::test
