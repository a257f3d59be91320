/*
 * Opens Form1 and, through its Command1, the Form2 drive chooser. Each modal window is walked for
 * accessibility while it is visible. The test then requires input controls in both windows and no
 * control without an accessible name.
 */
#include "tests/support/accessibility_walk.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "diagram/form1.h"

#include "common/linux_dos_fs.h"

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace zr {

TEST(AccessibleDiagramWindows, EveryControlThatTakesInputHasAName) {
    test::TempDrives drives{"CD"};
    test::ScriptedDesktop desktop;
    test::AccessibilityWalk walk;
    // Stands in for the modal run: shows the window, walks all visible windows, hides it again and
    // reports result 0.
    desktop.on_show_modal([&walk](QWidget& window) {
        window.show();
        walk.walk_visible_windows();
        window.hide();
        return 0;
    });
    Form1 window(drives.fs(), desktop);
    // Stopped so no tick of the chart runs while the windows are walked.
    window.Timer1->stop();
    window.show();
    // Command1 opens Form2 through the scripted desktop, so Form2 is walked inside the callback
    // above.
    window.Command1->click();
    // Form1's three buttons; Form2's drive box and two buttons.
    EXPECT_GE(walk.controls().value(QStringLiteral("Form1")), 3);
    EXPECT_GE(walk.controls().value(QStringLiteral("Form2")), 3);
    EXPECT_TRUE(walk.unnamed().isEmpty()) << "without a name:\n"
                                          << walk.unnamed().join(u'\n').toStdString();
}

} // namespace zr
