#include "keyed_copy.h"

#include "tests/support/running_program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace zr::test {

QString copy_by_keys(RunningProgram& program, const QString& name, const QString& destination,
                     const std::optional<QString>& window, bool move) {
    // Arrows, not type-ahead: typed letters join the last ones for a while.
    program.press(Qt::Key_Home);
    for (int step = 0; step < 100 && program.current_text(1) != name; ++step)
        program.press(Qt::Key_Down);
    EXPECT_EQ(program.current_text(1), name);
    program.when_window_shows("Form10", [&](QWidget& dialog) {
        if (move) {
            auto* check = dialog.findChild<QCheckBox*>("Check1");
            program.click(*check);
            EXPECT_TRUE(check->isChecked());
        }
        dialog.findChild<QComboBox*>("Combo1")->setFocus();
        program.type(destination);
        program.press(Qt::Key_Return);
    });
    QString said;
    if (window)
        program.when_window_shows(*window, [&](QWidget& shown) {
            if (auto* box = qobject_cast<QMessageBox*>(&shown)) {
                said = box->text();
                program.press(Qt::Key_Return);
            } else {
                said = shown.findChild<QLabel*>("Label2")->text();
                program.press(Qt::Key_Escape);
            }
        });
    program.press(Qt::Key_F5);
    EXPECT_TRUE(program.windows_handled());
    return said;
}

} // namespace zr::test
