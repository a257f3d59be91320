/*
 * Drives the start of MainProgram from the profile choice to the main window. With two or more
 * settings.N files in the boot folder it shows the profile window Form39, and the chosen profile
 * fills the program state before the startup window appears. The main window is created only when
 * that startup window emits sequence_due, which the tests emit by hand. The help menu's info item
 * then runs the about box modally through the scripted desktop.
 */
#include "main/panes/form4.h"
#include "main/panes/main_menus.h"
#include "main/startup/form30.h"
#include "main/startup/form39.h"
#include "main/startup/form6.h"
#include "main/startup/main_program.h"

#include "tests/support/fixed_battery.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace zr {

namespace {

class Form39Test : public ::testing::Test {
protected:
    // The boot folder is read from the settings, so profiles are looked for in C:\Zonderel\.
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        m_drives.settings().put("boot", "dir", "C:\\Zonderel\\");
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A profile file holds the display name on its first line, and the number after the dot
    // becomes the profile number.
    void profile(const QString& number, const QByteArray& content) {
        m_drives.make_file("C:\\Zonderel\\settings." + number, content);
    }

    Services services() {
        return Services{m_drives.settings(), m_drives.fs(), m_launcher, m_desktop};
    }

    test::TempDrives m_drives{"C"};
    test::RecordingLauncher m_launcher;
    test::ScriptedDesktop m_desktop;
    test::FixedBattery m_battery;
};

} // namespace

TEST_F(Form39Test, ShowsTwoProfilesAndConfirmsTheDoubleClickedOne) {
    profile("1", "Anna\r\n0\r\n");
    // This file is stored as Latin-1, and its name must come back as the same text.
    profile("2", QString::fromUtf8("Jürgen\r\n0\r\n").toLatin1());
    Services s = services();
    MainProgram program(s, m_battery);
    program.start();

    Form39* form = program.profile_window();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(program.main_window(), nullptr);
    EXPECT_EQ(form->Label2->text(), QString::fromUtf8("Bitte wählen Sie ein Benutzerprofil aus."));
    EXPECT_EQ(form->Command1->text(), "Ok");
    EXPECT_EQ(form->Command2->text(), "Beenden");
    ASSERT_EQ(form->ListView1->count(), 2);
    // The test does not rely on the order of the list items, so the names are sorted before
    // comparing.
    QStringList names{form->ListView1->item(0)->text(), form->ListView1->item(1)->text()};
    names.sort();
    EXPECT_EQ(names, (QStringList{"Anna", QString::fromUtf8("Jürgen")}));
    EXPECT_EQ(form->ListView1->currentRow(), 0);
    EXPECT_FALSE(form->ListView1->item(0)->icon().isNull());

    QListWidgetItem* juergen =
        form->ListView1->findItems(QString::fromUtf8("Jürgen"), Qt::MatchExactly).value(0);
    ASSERT_NE(juergen, nullptr);
    const QRect rect = form->ListView1->visualItemRect(juergen);
    // The single click selects the item first; the double click then confirms it and hides the
    // window.
    QTest::mouseClick(form->ListView1->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(form->ListView1->viewport(), Qt::LeftButton, {}, rect.center());

    EXPECT_EQ(program.state().profile_number, "2");
    EXPECT_EQ(program.state().profile_name, QString::fromUtf8("Jürgen"));
    EXPECT_FALSE(form->isVisible());
    ASSERT_NE(program.startup_window(), nullptr);
    // The main window appears only once the startup window signals that it is due.
    emit program.startup_window()->sequence_due();
    ASSERT_NE(program.main_window(), nullptr);
    EXPECT_TRUE(program.main_window()->isVisible());
}

TEST_F(Form39Test, OkTakesTheCurrentItemAndBeendenEndsWithoutAMainWindow) {
    profile("1", "Anna\r\n0\r\n");
    profile("2", "Bernd\r\n0\r\n");
    Services s = services();
    {
        // This inner scope destroys the first program before a second one starts on the same
        // drives.
        MainProgram program(s, m_battery);
        program.start();
        const QString first = program.profile_window()->ListView1->item(0)->text();
        QTest::mouseClick(program.profile_window()->Command1, Qt::LeftButton);
        EXPECT_EQ(program.state().profile_name, first);
        // Whichever profile sits first, the number must belong to it: Anna is file 1, Bernd file
        // 2.
        EXPECT_EQ(program.state().profile_number, first == "Anna" ? "1" : "2");
    }
    MainProgram program(s, m_battery);
    QSignalSpy quit(&program, &MainProgram::quit_requested);
    program.start();
    QTest::mouseClick(program.profile_window()->Command2, Qt::LeftButton);
    EXPECT_EQ(quit.count(), 1);
    EXPECT_EQ(program.main_window(), nullptr);
    // Quitting at the profile choice writes no general.inf.
    EXPECT_FALSE(m_drives.host_exists("C:\\Zonderel\\general.inf"));
}

TEST_F(Form39Test, WithFewerThanTwoProfilesTheWindowIsNeverShown) {
    // Runs with no profile file and with one; neither shows the choice, yet the window object
    // exists.
    for (const bool with_one : {false, true}) {
        if (with_one)
            profile("7", "Einzig\r\n");
        Services s = services();
        MainProgram program(s, m_battery);
        program.start();
        EXPECT_FALSE(program.profile_window()->isVisible());
        ASSERT_NE(program.startup_window(), nullptr);
        emit program.startup_window()->sequence_due();
        ASSERT_NE(program.main_window(), nullptr);
        EXPECT_TRUE(program.main_window()->isVisible());
        // Without profiles the state falls back to number "0" and name "Standard"; a single
        // profile is taken as it is, with number 7 from its file name.
        EXPECT_EQ(program.state().profile_number, with_one ? "7" : "0");
        EXPECT_EQ(program.state().profile_name, with_one ? "Einzig" : "Standard");
    }
}

TEST_F(Form39Test, TheHelpMenuShowsTheAboutBoxWhoseLinkOpensTheHomePage) {
    Services s = services();
    MainProgram program(s, m_battery);
    program.start();
    emit program.startup_window()->sequence_due();
    ASSERT_NE(program.main_window(), nullptr);
    // The hook clicks the about box's link label while the box is open.
    m_desktop.on_show_modal([](QWidget& window) {
        auto* about = qobject_cast<Form6*>(&window);
        EXPECT_NE(about, nullptr);
        if (about)
            QTest::mouseClick(about->Label12, Qt::LeftButton);
        return 1;
    });
    program.main_window()->menus().item("hilfe_info")->trigger();
    EXPECT_EQ(m_desktop.modal_count(), 1);
    // The launcher records command lines, so following the link shows up as explorer followed by
    // the home page.
    EXPECT_TRUE(m_launcher.command_lines().contains("explorer " + Form6::home_page()));
}

} // namespace zr
