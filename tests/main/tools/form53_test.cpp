/*
 * Tests the battery status window with a fixed battery reading and a scripted desktop: its
 * placement in the work area, how it shows out-of-range readings, a single critical warning whose
 * once-flag lives in ProgramState, and that closing stops the 20-second timer and emits closed.
 * The first reading is taken when the window is built and later ones by calling timer1_timer
 * directly. TearDown flushes deferred deletes between tests.
 */
#include "main/startup/form8.h"
#include "main/startup/program_state.h"
#include "main/tools/form53.h"

#include "tests/support/fixed_battery.h"
#include "tests/support/scripted_desktop.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <vector>

namespace zr {

namespace {

// The two sentences are separated by \r\r, and the comparison is exact.
const QString warning =
    QString::fromUtf8("Der Ladungszustand der Batterie wird kritisch.\r\rBitte schließen Sie alle "
                      "Anwendungen und fahren Sie Windows herunter.");

class Form53Test : public ::testing::Test {
protected:
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    test::FixedBattery m_battery;
    test::ScriptedDesktop m_desktop;
    // Declared after the battery and desktop members because it is built from them.
    SystemInformation m_system{m_battery, m_desktop};
    ProgramState m_state;
};

} // namespace

TEST_F(Form53Test, IsASmallTopmostWindowInTheLowerRightCornerOfTheWorkArea) {
    const struct {
        QSize screen;
        QRect work_area;
        QPoint position;
    } cases[] = {
        {{1280, 800}, {0, 0, 1280, 770}, {1280 - 176 - 8, 770 - 60 - 8}},
        {{1920, 1080}, {0, 32, 1920, 1048}, {1920 - 176 - 8, 1080 - 60 - 8}},
        {{1024, 768}, {64, 0, 960, 768}, {1024 - 176 - 8, 768 - 60 - 8}},
        {{1024, 768}, {0, 0, 960, 768}, {960 - 176 - 8, 768 - 60 - 8}},
    };
    m_battery.charge = 80;
    for (const auto& c : cases) {
        m_desktop.set_screen(c.screen, c.work_area);
        const Form53 form(m_state, m_system, m_desktop);
        EXPECT_EQ(form.windowTitle(), "Batteriestatus");
        EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(form.size(), QSize(176, 60));
        EXPECT_EQ(form.pos(), c.position) << c.work_area.x() << "," << c.work_area.y();
        EXPECT_EQ(form.Label1->text(), "Vorhandene Ladung:");
        EXPECT_EQ(form.ProgressBar1->minimum(), 0);
        EXPECT_EQ(form.ProgressBar1->maximum(), 100);
        EXPECT_EQ(form.Timer1.interval(), 20000);
        EXPECT_TRUE(form.Timer1.isActive());
    }
}

TEST_F(Form53Test, WarnsOnceWhenTheFirstReadingIsCritical) {
    const struct {
        std::vector<int> charges; // the first at opening, then one per tick
        std::vector<int> bars;
        int warnings;
    } cases[] = {
        {{14, 5, 3}, {14, 5, 3}, 1},
        {{15, 5}, {15, 5}, 0},
        {{0}, {0}, 1},
        {{100, 1}, {100, 1}, 0},
        {{255, 10, 3}, {0, 10, 3}, 1},
        {{255, 50, 5}, {0, 50, 5}, 0},
        {{-1, 101, 40, 4}, {0, 0, 40, 4}, 0},
        {{60, 255, 7}, {60, 60, 7}, 0},
    };
    for (const auto& c : cases) {
        // A fresh desktop, SystemInformation and ProgramState per case, so messages and the
        // once-flag from one case do not carry over.
        test::ScriptedDesktop desktop;
        const SystemInformation system(m_battery, desktop);
        ProgramState state;
        m_battery.charge = c.charges.front();
        Form53 form(state, system, desktop);
        for (std::size_t i = 0; i < c.charges.size(); ++i) {
            if (i > 0) {
                m_battery.charge = c.charges[i];
                form.timer1_timer();
            }
            EXPECT_EQ(form.ProgressBar1->value(), c.bars[i]) << c.charges[i];
        }
        ASSERT_EQ(desktop.messages().size(), c.warnings) << c.charges.front();
        if (c.warnings == 1) {
            const test::ScriptedDesktop::Message& shown = desktop.messages().front();
            EXPECT_EQ(shown.text, warning);
            EXPECT_EQ(shown.title, "Zonderel");
            EXPECT_EQ(shown.buttons, MessageButtons::ok);
            EXPECT_EQ(shown.icon, MessageIcon::exclamation);
        }
    }
}

TEST_F(Form53Test, TheCheckBelongsToTheProgramRunNotToTheWindow) {
    m_battery.charge = 20;
    { const Form53 first(m_state, m_system, m_desktop); }
    // The check is marked done after a reading of 20 as well, even though it did not warn.
    EXPECT_EQ(m_state.battery_check_done, 1);
    m_battery.charge = 5;
    const Form53 again(m_state, m_system, m_desktop);
    EXPECT_EQ(again.ProgressBar1->value(), 5);
    EXPECT_TRUE(m_desktop.messages().isEmpty());

    // A new ProgramState stands for a new run, so the low reading of 5 warns again.
    ProgramState next_run;
    const Form53 next(next_run, m_system, m_desktop);
    EXPECT_EQ(m_desktop.messages().size(), 1);
}

TEST_F(Form53Test, ClosingStopsTheRefreshAndTellsTheOwner) {
    m_battery.charge = 50;
    Form53 form(m_state, m_system, m_desktop);
    QSignalSpy closed(&form, &Form53::closed);
    form.show();
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    // Closing must stop the timer too, not only hide the window.
    EXPECT_FALSE(form.Timer1.isActive());
    EXPECT_EQ(closed.count(), 1);
}

} // namespace zr
