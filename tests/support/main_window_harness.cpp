/*
 * Builds the main window over temporary drives for tests that drive it directly, without the
 * start-up sequence. The constructor wires the services and the window's data to the same file
 * layer and desktop. show() then creates the window from that state. Every method after show()
 * reaches the window through m_form, so none may run before it.
 */
#include "main_window_harness.h"

#include "main/panes/form4.h"
#include "main/panes/main_menus.h"
#include "main/panes/pane_list.h"

#include "common/linux_dos_fs.h"

#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

namespace zr::test {

// The desktop the caller passes wins over the scripted one. data is built from services.desktop,
// so both always use the same desktop.
MainWindowHarness::MainWindowHarness(const QString& letters, Desktop* other_desktop)
    : drives(letters), services{drives.settings(), drives.fs(), launcher,
                                other_desktop ? *other_desktop : desktop},
      data(drives.fs(), battery, services.desktop) {
    drives.make_folder(QStringLiteral("C:\\Zonderel"));
    state.program_dir = QStringLiteral("C:\\Zonderel\\");
    // Every profile flag starts as the string "0".
    state.profile_flags.fill(QStringLiteral("0"));
}

MainWindowHarness::~MainWindowHarness() {
    // The window goes first, then the deferred deletes it posted are flushed while the drives and
    // services they may touch still exist.
    m_form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Form4& MainWindowHarness::show() {
    m_form = std::make_unique<Form4>(state, services, data);
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    return *m_form;
}

void MainWindowHarness::list(int pane, const QString& folder) {
    (void)drives.fs().change_drive(folder[0]);
    state.active_pane = pane;
    state.navigate_target = folder;
    m_form->list_folder();
}

void MainWindowHarness::run(const char* item) {
    QAction* action = m_form->menus().item(QString::fromUtf8(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}

PaneList& MainWindowHarness::pane(int index) {
    return *m_form->ListView1[static_cast<std::size_t>(index)];
}

const PaneModel& MainWindowHarness::model(int index) {
    return m_form->pane_models[static_cast<std::size_t>(index)];
}

QStringList MainWindowHarness::selected_texts(int index) {
    QStringList texts;
    for (const int row : pane(index).selected_rows())
        texts << model(index).text(row);
    return texts;
}

int MainWindowHarness::row_of(int index, const QString& text) {
    const PaneModel& items = model(index);
    for (int row = 0; row < items.rowCount(); ++row)
        if (items.text(row) == text)
            return row;
    return -1;
}

void MainWindowHarness::select(int index, const QStringList& texts) {
    pane(index).select_all(false);
    for (const QString& text : texts)
        if (const int row = row_of(index, text); row >= 0)
            pane(index).make_selected_item(row);
}

} // namespace zr::test
