/*
 * Runs the whole program through its real start-up over temporary drives and lets a test act as a
 * user would. The constructor points the boot setting at the program directory, starts MainProgram
 * and waits for a visible main window with start-up finished. A guard timer then polls for modal
 * windows. when_window_shows lists a window name in m_awaited_windows so the guard spares it,
 * while a polling timer runs the action inside that window's own event loop. The read accessors go
 * straight to the live widgets.
 */
#include "running_program.h"

#include "temp_drives.h"

#include "main/panes/form4.h"
#include "main/panes/pane_list.h"
#include "main/startup/main_program.h"
#include "main/startup/program_state.h"

#include "common/linux_dos_fs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace zr::test {

namespace {

// The longest wait, 10 s, for wait_for and for an armed window alike.
constexpr int longest_wait_ms = 10000;
constexpr int guard_interval_ms = 100;
// At 100 ms a tick, 50 ticks let an unexpected modal window stay open about 5 s before the test
// fails.
constexpr int guard_ticks = 50;

// Reads through the view's own model in column 0, so the text is what the list shows.
QString text_of_row(const PaneList& list, int row) {
    return list.selection()->model()->index(row, 0).data().toString();
}

} // namespace

RunningProgram::RunningProgram(TempDrives& drives)
    : m_drives(drives),
      m_desktop(drives.fs()), m_services{drives.settings(), drives.fs(), m_launcher, m_desktop} {
    if (!drives.host_exists(QStringLiteral("C:\\Zonderel")))
        drives.make_folder(QStringLiteral("C:\\Zonderel"));
    drives.settings().put(QStringLiteral("boot"), QStringLiteral("dir"),
                          QStringLiteral("C:\\Zonderel\\"));
    m_program = std::make_unique<MainProgram>(m_services, m_battery);
    m_program->start();
    // The window counts as ready only once it is visible and starting_up has dropped to 0.
    wait_for([this] {
        return m_program->main_window() && m_program->main_window()->isVisible() &&
               m_program->state().starting_up == 0;
    });
    if (Form4* main = m_program->main_window())
        QApplication::setActiveWindow(main);
    m_guard = std::make_unique<QTimer>();
    QObject::connect(m_guard.get(), &QTimer::timeout, [this] { close_unexpected_window(); });
    m_guard->start(guard_interval_ms);
}

void RunningProgram::close_unexpected_window() {
    QWidget* modal = QApplication::activeModalWidget();
    // No modal window, or one a test action awaits, resets the count.
    if (!modal || m_awaited_windows.contains(modal->objectName())) {
        m_open_window = nullptr;
        return;
    }
    // A different modal window restarts the count, so each gets the full 50 ticks.
    if (modal != m_open_window) {
        m_open_window = modal;
        m_open_ticks = 0;
    }
    if (++m_open_ticks < guard_ticks)
        return;
    ADD_FAILURE() << "an unexpected window stayed open: " << modal->objectName().toStdString()
                  << " \"" << modal->windowTitle().toStdString() << "\"";
    modal->close();
}

RunningProgram::~RunningProgram() {
    // The guard stops before the program goes, so it cannot fire on windows being torn down;
    // deferred deletes are then flushed.
    m_guard.reset();
    m_program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Form4& RunningProgram::window() const {
    return *m_program->main_window();
}

ProgramState& RunningProgram::state() const {
    return m_program->state();
}

void RunningProgram::press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = focus_widget();
    // Without a focus widget the key goes to the active window; with neither, nothing is sent but
    // events still run.
    if (!target)
        target = QApplication::activeWindow();
    if (target)
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::processEvents();
}

void RunningProgram::type(const QString& text) {
    if (QWidget* target = focus_widget())
        QTest::keyClicks(target, text);
}

void RunningProgram::click(QWidget& widget, std::optional<QPoint> at) {
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at.value_or(widget.rect().center()));
    QCoreApplication::processEvents();
}

void RunningProgram::when_window_shows(const QString& object_name,
                                       std::function<void(QWidget&)> act) {
    m_awaited_windows << object_name;
    // The timer is parented to the application, so it lives on after this call returns and keeps
    // firing inside a modal loop; it deletes itself once it acts or gives up.
    auto* watch = new QTimer(QCoreApplication::instance());
    // The deadline counts from arming, not from when the window appears.
    const QDeadlineTimer deadline(longest_wait_ms);
    QObject::connect(
        watch, &QTimer::timeout, watch, [this, watch, object_name, act = std::move(act), deadline] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && modal->objectName() == object_name) {
                watch->stop();
                watch->deleteLater();
                // The name is dropped before act runs, so from then on the guard treats the window
                // like any other and closes it if it is still open about 5 s later.
                m_awaited_windows.removeOne(object_name);
                QApplication::setActiveWindow(modal);
                act(*modal);
            } else if (deadline.hasExpired()) {
                watch->stop();
                watch->deleteLater();
                m_awaited_windows.removeOne(object_name);
                ADD_FAILURE() << "the window " << object_name.toStdString() << " never showed";
            }
        });
    // Polls every 10 ms, well within the guard's 100 ms tick.
    watch->start(10);
}

bool RunningProgram::windows_handled() const {
    return m_awaited_windows.isEmpty();
}

bool RunningProgram::wait_for(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, longest_wait_ms);
}

QWidget* RunningProgram::focus_widget() const {
    return QApplication::focusWidget();
}

QString RunningProgram::current_text(int pane) const {
    const PaneList& list = *window().ListView1[static_cast<std::size_t>(pane)];
    const QModelIndex current = list.selection()->currentIndex();
    // With no current index the text is empty.
    return current.isValid() ? text_of_row(list, current.row()) : QString();
}

QStringList RunningProgram::selected_texts(int pane) const {
    const PaneList& list = *window().ListView1[static_cast<std::size_t>(pane)];
    QStringList texts;
    for (const int row : list.selected_rows())
        texts << text_of_row(list, row);
    return texts;
}

QString RunningProgram::status_line() const {
    return window().Label4->text();
}

QString RunningProgram::caption(int pane) const {
    return window().Label12[static_cast<std::size_t>(pane)]->text();
}

} // namespace zr::test
