/*
 * Tests the Form1 window: its layout, the chart drawn into Picture1, and the drive chooser it
 * opens. The timer is stopped, so every tick is an explicit timer1_timer call after
 * test::set_free_units or set_free_bytes has set drive C's free space. The chart is 256 by 82
 * pixels with the newest sample at x = 250, the middle line at y = 40 and one pixel per unit of
 * change from the base.
 */
#include "chart_drives.h"

#include "tests/support/scripted_desktop.h"

#include "diagram/chart_picture.h"
#include "diagram/form1.h"
#include "diagram/form2.h"

#include "common/linux_dos_fs.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace zr {

namespace {

const QRgb black = qRgb(0, 0, 0);
const QRgb green = qRgb(0, 255, 0);
const QRgb dark_green = qRgb(0, 128, 0);
const QRgb red = qRgb(255, 0, 0);

class Form1Test : public testing::Test {
protected:
    // Only explicit timer1_timer calls tick, so the pixel checks do not race with the half-second
    // timer.
    void SetUp() override { m_window.Timer1->stop(); }

    // One tick at each free space, in units of 1,024,000 bytes.
    void tick_at(std::initializer_list<std::int64_t> units) {
        for (const std::int64_t value : units) {
            test::set_free_units(m_drives, 'C', value);
            m_window.timer1_timer();
        }
    }

    QImage picture() const {
        // Converted to RGB32 so pixels compare exactly with the qRgb constants above.
        return m_window.Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Declared before m_window, which is built from the file system of these drives.
    test::TempDrives m_drives{"CD"};
    test::ScriptedDesktop m_desktop;
    Form1 m_window{m_drives.fs(), m_desktop};
};

} // namespace

TEST_F(Form1Test, StartsOnDriveCWithTheHalfSecondTimer) {
    EXPECT_EQ(m_window.windowTitle(), "Speicherdiagramm - Zonderel");
    // Label3 holds the measured drive letter in lower case and is not shown.
    EXPECT_EQ(m_window.Label3->text(), "c");
    EXPECT_TRUE(m_window.Label3->isHidden());
    EXPECT_EQ(m_window.Timer1->interval(), 500);
    EXPECT_EQ(m_window.size(), QSize(363, 105));
    EXPECT_EQ(m_window.Picture1->geometry(), QRect(8, 6, 256, 82));
    EXPECT_EQ(m_window.Command2->text(), "&Ausblenden");
    EXPECT_EQ(m_window.Command3->text(), QString::fromUtf8("Schließen"));
}

TEST_F(Form1Test, DrawsTheGridInDarkGreenEveryTwentyFivePixels) {
    tick_at({1500, 1500, 1500});
    const QImage image = picture();
    // Grid columns sit where (x + 1) % 25 == 0, at x = 24, 49 … 249, and run from y = 10 to 81.
    for (int x = 24; x <= 249; x += 25) {
        EXPECT_EQ(image.pixel(x, 10), dark_green) << x;
        EXPECT_EQ(image.pixel(x, 81), dark_green) << x;
        EXPECT_EQ(image.pixel(x + 1, 10), black) << x;
    }
    EXPECT_EQ(image.pixel(12, 10), black);
    // No change since the base: the curve runs along the middle line.
    EXPECT_EQ(image.pixel(240, 40), green);
    EXPECT_EQ(image.pixel(240, 39), black);
    EXPECT_EQ(m_window.Label2->text(), "1500 MB");
}

TEST_F(Form1Test, ATenUnitDropDrawsTheNewestPointTenPixelsDown) {
    // The base is 1500, so 1490 is 10 units less and sits 10 pixels below the middle line at y =
    // 50; the sample before it is still at y = 40.
    tick_at({1500, 1500, 1490});
    const QImage image = picture();
    EXPECT_EQ(image.pixel(250, 50), green);
    EXPECT_EQ(image.pixel(249, 40), green);
    EXPECT_EQ(image.pixel(251, 50), black);
    // The base marker of the first tick has scrolled two samples to the left.
    EXPECT_EQ(image.pixel(248, 80), red);
    EXPECT_EQ(image.pixel(248, 10), red);
    EXPECT_EQ(m_window.Label2->text(), "1490 MB");
}

TEST_F(Form1Test, ALargeChangeClearsTheChartAndTheNewBaseIsMarkedAtTheRightEdge) {
    // 1450 is 50 units below the base, more than 40, so the chart resets and waits for a new base.
    tick_at({1500, 1500, 1500, 1450});
    EXPECT_TRUE(m_window.chart().base_pending());
    // This tick takes 1450 as the base; every non-grid column shows the curve on the middle line.
    tick_at({1450});
    QImage image = picture();
    for (int x = 2; x < 250; ++x) {
        if ((x + 1) % 25 != 0) {
            ASSERT_EQ(image.pixel(x, 10), black) << x;
            ASSERT_EQ(image.pixel(x, 40), green) << x;
        }
    }
    EXPECT_EQ(m_window.Label2->text(), "1450 MB");
    // The base tick does not draw the marker; it shows one tick later, one pixel in from the right
    // edge.
    tick_at({1450});
    image = picture();
    EXPECT_EQ(image.pixel(249, 10), red);
    EXPECT_EQ(image.pixel(249, 81), red);
    EXPECT_EQ(image.pixel(200, 10), black);
}

TEST_F(Form1Test, ShowsMoreThanTwoGigabytesInLargeDiskMode) {
    // 2.5 GiB is more bytes than an int can hold, so the window switches to large-disk mode and
    // shows 2500.
    test::set_free_bytes(m_drives, 'C', 5 * test::gib / 2);
    m_window.timer1_timer();
    EXPECT_EQ(m_window.Label2->text(), "2500 MB");
    EXPECT_TRUE(m_window.chart().large_disk());
}

TEST_F(Form1Test, ADriveThatCannotBeMeasuredShowsZero) {
    // No drive has the letter q, so both ticks measure 0: the first takes 0 as the base and the
    // second draws 0 on the middle line.
    m_window.Label3->setText("q");
    m_window.timer1_timer();
    m_window.timer1_timer();
    EXPECT_EQ(m_window.Label2->text(), "0 MB");
    EXPECT_EQ(picture().pixel(250, 40), green);
}

TEST_F(Form1Test, TheDriveChooserPutsTheChosenLetterIntoLabel3) {
    // The chooser opens on its first entry; picking D and pressing Command1 with result 1 stores
    // the letter in lower case.
    m_desktop.on_show_modal([](QWidget& window) {
        auto& chooser = dynamic_cast<Form2&>(window);
        EXPECT_EQ(chooser.windowTitle(), QString::fromUtf8("Laufwerk auswählen"));
        EXPECT_EQ(chooser.Drive1->currentIndex(), 0);
        chooser.Drive1->setCurrentIndex(chooser.Drive1->findData("D"));
        chooser.Command1->click();
        return 1;
    });
    m_window.command1_click();
    EXPECT_EQ(m_window.Label3->text(), "d");

    // The chooser now opens on D; changing the choice and pressing Command2 leaves Label3 at "d".
    m_desktop.on_show_modal([](QWidget& window) {
        auto& chooser = dynamic_cast<Form2&>(window);
        EXPECT_EQ(chooser.Drive1->currentData().toString(), "D");
        chooser.Drive1->setCurrentIndex(0);
        chooser.Command2->click();
        return 0;
    });
    m_window.command1_click();
    EXPECT_EQ(m_window.Label3->text(), "d");
}

TEST_F(Form1Test, AnotherDriveIsComparedWithTheOldBase) {
    tick_at({1500});
    test::set_free_units(m_drives, 'D', 100);
    m_window.Label3->setText("d");
    // 100 units against the base of 1500 is a change far beyond 40, so the chart resets instead of
    // drawing it.
    m_window.timer1_timer();
    EXPECT_TRUE(m_window.chart().base_pending());
    m_window.timer1_timer();
    EXPECT_EQ(m_window.chart().base(), 100);
}

TEST_F(Form1Test, HidingMinimisesAndTheTimerGoesOn) {
    // Started so the check below shows that minimising does not stop the timer.
    m_window.Timer1->start();
    m_window.show();
    m_window.Command2->click();
    EXPECT_TRUE(m_window.isMinimized());
    EXPECT_TRUE(m_window.Timer1->isActive());
    // Command3 closes the window.
    m_window.Command3->click();
    EXPECT_FALSE(m_window.isVisible());
}

} // namespace zr
