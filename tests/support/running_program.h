#pragma once

#include "fixed_battery.h"
#include "recording_launcher.h"

#include "common/qt_desktop.h"
#include "common/services.h"

#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QTimer;
class QWidget;

namespace zr {
class Form4;
class MainProgram;
struct ProgramState;
} // namespace zr

namespace zr::test {

class TempDrives;

// zrmain as a user starts it, over temporary drives: the real start-up sequence, the real file
// layer and the real Qt desktop, whose dialogs are real modal windows. Only the launcher
// records instead of starting programs. Keys and clicks go where a user's would: to the widget
// that has the focus, or to the point of a widget.
class RunningProgram {
public:
    // Starts with the program directory C:\Zonderel\ and waits for the main window.
    explicit RunningProgram(TempDrives& drives);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    Form4& window() const;
    ProgramState& state() const;
    RecordingLauncher& launcher() { return m_launcher; }

    // A key pressed and released on the widget that has the focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    // A left click on the widget, at its centre unless a point is given.
    void click(QWidget& widget, std::optional<QPoint> at = std::nullopt);
    // Runs act on the modal window of that object name as soon as it shows. Arm it before the
    // key that opens the window: the window's own event loop runs the action.
    void when_window_shows(const QString& object_name, std::function<void(QWidget&)> act);
    // Whether every armed action has run.
    bool windows_handled() const;
    // Lets events run until the condition holds or a few seconds have passed.
    bool wait_for(const std::function<bool()>& condition);

    // What the user sees.
    QWidget* focus_widget() const;
    QString current_text(int pane) const;
    QStringList selected_texts(int pane) const;
    QString status_line() const;
    QString caption(int pane) const;

private:
    // A modal window that no test action waits for would wait for a user for ever: it fails
    // the test and is closed.
    void close_unexpected_window();

    TempDrives& m_drives;
    RecordingLauncher m_launcher;
    QtDesktop m_desktop;
    FixedBattery m_battery;
    Services m_services;
    std::unique_ptr<MainProgram> m_program;
    QStringList m_awaited_windows;
    std::unique_ptr<QTimer> m_guard;
    QWidget* m_open_window = nullptr;
    int m_open_ticks = 0;
};

} // namespace zr::test
