/*
 * Checks Form8, which holds the drive list, a system info source for battery and work area, and a
 * one-second timer watching the screen width. Drive entries show a lower-case letter with a colon
 * and the label in brackets, and the list updates itself when the file system layer refreshes its
 * drives.
 */
#include "main/startup/form8.h"

#include "tests/support/fixed_battery.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace zr {

TEST(Form8, ListsTheDrivesWithTheirLabels) {
    test::TempDrives drives("C");
    drives.add_drive('D', {DriveType::removable, "STICK", "/dev/sdz1"});
    drives.add_drive('E', {DriveType::cdrom, "", ""});
    test::FixedBattery battery;
    test::ScriptedDesktop desktop;
    const Form8 form(drives.fs(), battery, desktop);
    // C comes from the temp drives and D and E were added; C's label is not fixed, so only its
    // letter part is compared.
    ASSERT_EQ(form.Drive1.size(), 3);
    EXPECT_EQ(form.Drive1[0].text.left(2), "c:");
    EXPECT_EQ(form.Drive1[1].text, "d: [STICK]");
    EXPECT_EQ(form.Drive1[1].letter, QChar('D'));
    EXPECT_EQ(form.Drive1[2].text.left(2), "e:");
}

TEST(Form8, ReportsTheBatteryAndTheWorkArea) {
    test::TempDrives drives("C");
    test::FixedBattery battery;
    test::ScriptedDesktop desktop;
    desktop.set_screen({1280, 800}, {0, 0, 1280, 770});
    const Form8 form(drives.fs(), battery, desktop);
    // The fake battery's default charge is 255, and the value is read live, so changing it
    // afterwards shows at once.
    EXPECT_EQ(form.SysInfo1.battery_charge(), 255);
    battery.charge = 14;
    EXPECT_EQ(form.SysInfo1.battery_charge(), 14);
    // The work area height of 770 pixels comes back multiplied by 15, that is 11550.
    EXPECT_EQ(form.SysInfo1.work_area_height(), 770 * 15);
}

TEST(Form8, TheScreenWidthWatchLaysOutOnTheFirstTickAndOnEveryChange) {
    test::TempDrives drives("C");
    test::FixedBattery battery;
    test::ScriptedDesktop desktop;
    Form8 form(drives.fs(), battery, desktop);
    EXPECT_EQ(form.Timer2.interval(), 1000);
    EXPECT_TRUE(form.Timer2.isActive());
    QSignalSpy layouts(&form, &Form8::layout_needed);
    form.timer2_timer();
    form.timer2_timer();
    // Two ticks at the same width lay out once: the first tick always does, and a repeat does not.
    EXPECT_EQ(layouts.count(), 1);
    desktop.set_screen({1920, 1080}, {0, 0, 1920, 1040});
    form.timer2_timer();
    form.timer2_timer();
    // A new screen width triggers exactly one more layout, on the next tick.
    EXPECT_EQ(layouts.count(), 2);
}

TEST(Form8, TheDriveListFollowsTheLayerByItself) {
    test::TempDrives drives("C");
    test::FixedBattery battery;
    test::ScriptedDesktop desktop;
    Form8 form(drives.fs(), battery, desktop);
    QSignalSpy changes(&form, &Form8::drives_changed);
    drives.add_drive('E', {DriveType::removable, "NEU", ""});
    // Refreshing after a new drive appears emits one change and adds it as the second entry.
    drives.fs().refresh_drives();
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(form.Drive1.size(), 2);
    EXPECT_EQ(form.Drive1[1].text, "e: [NEU]");
    drives.fs().refresh_drives();
    EXPECT_EQ(changes.count(), 1) << "nothing changed";
}

} // namespace zr
