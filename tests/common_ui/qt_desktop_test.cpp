#include "common/qt_desktop.h"

#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace zr {

// Enter takes the default button: Yes, or No where a question must not be answered Yes lightly.
TEST(QtDesktopTest, EnterTakesTheDefaultButtonOfAQuestion) {
    test::TempDrives drives;
    QtDesktop desktop(drives.fs());
    const struct {
        MessageButtons buttons;
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::yes_no, MessageAnswer::yes},
        {MessageButtons::yes_no_default_no, MessageAnswer::no},
    };
    for (const auto& c : cases) {
        bool pressed = false;
        QTimer::singleShot(0, [&pressed] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            pressed = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(
            desktop.message_box("Fortfahren ?", "Löschen", c.buttons, MessageIcon::exclamation),
            c.answer);
        EXPECT_TRUE(pressed);
    }
}

} // namespace zr
