/*
 * Drives the main program through whole runs on a temporary drive C:, with the program directory
 * in C:\Zonderel. start() builds the program with a spy on its quit signal, runs the start-up
 * sequence at once and returns the main window, and leave() ends it through the menu. Tests write
 * settings.0 from a ProfileSettings value, act on the window, menus, editor or dialogs, and then
 * read the written profile back line by line. The scripted desktop supplies the screen, clipboard,
 * message answers and modal dialogs, and the fixed battery supplies the charge.
 */
#include "main/editor/form58.h"
#include "main/panes/form4.h"
#include "main/panes/main_menus.h"
#include "main/panes/pane_list.h"
#include "main/panes/toolbar.h"
#include "main/startup/form30.h"
#include "main/startup/form44.h"
#include "main/startup/main_program.h"
#include "main/startup/profile_settings.h"
#include "main/tools/form53.h"

#include "tests/support/fixed_battery.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/data_file.h"
#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace zr {

namespace {

// A whole run of zrmain through its seams: profile choice, start-up, the main window and
// leaving, with a clock that moves only when events are let run.
class ProgramLifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        m_drives.settings().put("boot", "dir", "C:\\Zonderel\\");
    }
    void TearDown() override {
        // The program goes first and deferred deletions run next, so widgets it scheduled for
        // deletion are gone before the drives and desktop they were built on.
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void write_profile(const ProfileSettings& profile) {
        m_drives.make_file("C:\\Zonderel\\settings.0", profile_file_bytes(profile));
    }
    QByteArray profile_bytes() { return m_drives.content("C:\\Zonderel\\settings.0"); }
    // Splitting on CR LF leaves an empty last item after the final line ending, so lines[i] is the
    // line counted from 0.
    QStringList profile_lines() { return QString::fromLatin1(profile_bytes()).split("\r\n"); }

    // Starts the program and runs the start-up sequence as its timer would.
    Form4& start() {
        m_program = std::make_unique<MainProgram>(m_services, m_battery);
        // The spy exists before start() runs, so a quit requested during start-up is counted too.
        m_quit = std::make_unique<QSignalSpy>(m_program.get(), &MainProgram::quit_requested);
        m_program->start();
        EXPECT_NE(m_program->startup_window(), nullptr);
        emit m_program->startup_window()->sequence_due();
        EXPECT_NE(m_program->main_window(), nullptr);
        return *m_program->main_window();
    }
    void leave() { m_program->main_window()->menus().item("datei_beenden")->trigger(); }

    // A saved profile whose bounds fit the scripted screen.
    static ProfileSettings saved_profile() {
        // Bounds use 15 units per pixel, so on the 1024 by 768 screen 1500, 1500, 9000 and 6000
        // give the window at 100, 100 sized 600 by 400 that a test below checks.
        ProfileSettings p = new_profile_settings("Anna", QSizeF(1024 * 15, 768 * 15));
        p.left = 1500;
        p.top = 1500;
        p.width = 9000;
        p.height = 6000;
        // These views and sort keys are read back by the tests: pane 0 shows view 3 sorted by key
        // 2, and sort 1 leaves pane 1 sorted.
        p.pane0_view = "3";
        p.pane1_view = "2";
        p.panel_width = 2775;
        p.panel2_width = 1500;
        p.second_pane = "Ordner";
        p.status_bar_shown = "0";
        p.menu_bar_ticked = "0";
        // Carries a value that the byte-for-byte test expects to survive a whole run.
        p.line29 = "kept";
        p.pane0_sort = 2;
        p.pane1_sort = 1;
        return p;
    }

    test::TempDrives m_drives{"C"};
    test::RecordingLauncher m_launcher;
    test::ScriptedDesktop m_desktop;
    test::FixedBattery m_battery;
    Services m_services{m_drives.settings(), m_drives.fs(), m_launcher, m_desktop};
    std::unique_ptr<MainProgram> m_program;
    std::unique_ptr<QSignalSpy> m_quit;
};

} // namespace

TEST_F(ProgramLifeTest, ANewProfileStartsWithTheNewLayoutAndWritesGeneralInf) {
    Form4& window = start();
    EXPECT_TRUE(window.isVisible());
    // Both start-up counters are back at zero once the sequence has run.
    EXPECT_EQ(m_program->state().startup_phase, 0);
    EXPECT_EQ(m_program->state().starting_up, 0);
    // A new profile sizes the window to 85 % by 82 % of the 1024 by 768 screen: 870.4 and 629.76
    // round to 870 by 630.
    EXPECT_EQ(window.geometry().size(), QSize(qRound(1024 * 0.85), qRound(768 * 0.82)));
    EXPECT_EQ(window.Label2->text(), "Ordner");
    EXPECT_FALSE(window.Additional->isHidden());
    EXPECT_FALSE(window.Sym1->isHidden());
    EXPECT_FALSE(window.Statusbar1->isHidden());
    EXPECT_EQ(window.Label12[0]->text(), "C:\\");
    EXPECT_EQ(window.Label12[1]->text(), "C:\\");
    // general.inf is written during start-up, while settings.0 appears only on leaving.
    EXPECT_TRUE(m_drives.host_exists("C:\\Zonderel\\general.inf"));
    EXPECT_FALSE(m_drives.host_exists("C:\\Zonderel\\settings.0"));

    leave();
    EXPECT_EQ(m_quit->count(), 1);
    const QStringList lines = profile_lines();
    EXPECT_EQ(lines.size(), 33); // 32 lines, each ended by CR LF
    EXPECT_EQ(lines[0], "Standard");
    EXPECT_EQ(lines[23], "Ordner");
    EXPECT_EQ(m_drives.content("C:\\Zonderel\\general.inf").left(5), " 1 \r\n");
}

TEST_F(ProgramLifeTest, ASavedProfileComesBackByteForByte) {
    write_profile(saved_profile());
    // Proxy setting 3 is expected to give a named proxy with the host and port stored beside it.
    m_drives.settings().put("proxy", "setting", "3");
    m_drives.settings().put("proxy", "remotehost", "proxy.example");
    m_drives.settings().put("proxy", "remoteport", "8080");
    const QByteArray before = profile_bytes();
    Form4& window = start();
    EXPECT_EQ(window.Inet1.access_type(), AccessType::named_proxy);
    EXPECT_EQ(window.Inet1.remote_host(), "proxy.example");
    EXPECT_EQ(window.Inet1.remote_port(), 8080);
    EXPECT_EQ(window.geometry(), QRect(100, 100, 600, 400));
    EXPECT_TRUE(window.Statusbar1->isHidden());
    EXPECT_EQ(window.pane_models[0].view_mode(), 3);
    EXPECT_EQ(window.pane_models[0].sort_key(), 2);
    EXPECT_TRUE(window.pane_models[1].sorted());
    // The clipboard is expected to be emptied on leaving.
    m_desktop.set_clipboard_text("vorher");

    leave();
    EXPECT_EQ(m_quit->count(), 1);
    // Nothing was changed, so every byte comes back, the line the window does not use included.
    EXPECT_EQ(profile_bytes(), before);
    EXPECT_EQ(m_desktop.clipboard_text(), "");
}

TEST_F(ProgramLifeTest, LeavingMaximisedKeepsTheNormalBoundsAndTheViews) {
    ProfileSettings profile = saved_profile();
    profile.pane0_view = "2";
    profile.pane1_view = "2";
    write_profile(profile);
    Form4& window = start();
    // The Details item acts on the active pane, which is set here to pane 1.
    m_program->state().active_pane = 1;
    window.menus().item("ansicht_details")->trigger();
    // After maximising, the normal bounds rather than the maximised ones are written.
    window.showMaximized();

    leave();
    const QStringList lines = profile_lines();
    EXPECT_EQ(lines[11], " 1500 ");
    EXPECT_EQ(lines[12], " 1500 ");
    EXPECT_EQ(lines[13], " 9000 ");
    EXPECT_EQ(lines[14], " 6000 ");
    EXPECT_EQ(lines[15], " 2 ");
    EXPECT_EQ(lines[16], "2");
    EXPECT_EQ(lines[17], "3");
}

TEST_F(ProgramLifeTest, LeavingWritesTheWindowsRealBounds) {
    const struct {
        const char* case_name;
        QMargins change; // pixels added to the left, top, right and bottom edge
        double left, top, width, height;
    } cases[] = {
        {"untouched", {}, 1500, 1500, 9000, 6000},
        {"moved right by 5", {5, 0, 5, 0}, 1575, 1500, 9000, 6000},
        {"moved down by 5", {0, 5, 0, 5}, 1500, 1575, 9000, 6000},
        {"moved by 1", {-1, -1, -1, -1}, 1485, 1485, 9000, 6000},
        {"wider and higher by 5", {0, 0, 5, 5}, 1500, 1500, 9075, 6075},
    };
    for (const auto& c : cases) {
        write_profile(saved_profile());
        Form4& window = start();
        const QRect shown = window.geometry();
        // Equal shifts on opposite edges move the window, while shifts on the right and bottom
        // edges only make it larger.
        window.setGeometry(
            QRect(shown.topLeft() + QPoint(c.change.left(), c.change.top()),
                  shown.bottomRight() + QPoint(c.change.right(), c.change.bottom())));
        leave();
        const QStringList lines = profile_lines();
        EXPECT_EQ(parse_number(lines[11]).value_or(-1), c.left) << c.case_name;
        EXPECT_EQ(parse_number(lines[12]).value_or(-1), c.top) << c.case_name;
        EXPECT_EQ(parse_number(lines[13]).value_or(-1), c.width) << c.case_name;
        EXPECT_EQ(parse_number(lines[14]).value_or(-1), c.height) << c.case_name;
    }
}

TEST_F(ProgramLifeTest, BoundsPulledOntoTheScreenAreRealOnceTheWindowMoves) {
    ProfileSettings profile = saved_profile();
    profile.left = -90000;
    profile.top = 300000;
    write_profile(profile);
    Form4& window = start();
    const QRect shown = window.geometry();
    // -90000 and 300000 would be -6000 and 20000 pixels; the window is expected to be elsewhere,
    // pulled onto the screen.
    ASSERT_NE(shown.topLeft(), QPoint(-6000, 20000));
    window.setGeometry(shown.translated(5, 0));

    leave();
    const QStringList lines = profile_lines();
    // Once moved, the written left is the pulled-in position plus the 5-pixel move, times 15, and
    // the size stays as stored.
    EXPECT_EQ(parse_number(lines[11]).value_or(-1), (shown.left() + 5) * 15);
    EXPECT_EQ(parse_number(lines[12]).value_or(-1), shown.top() * 15);
    EXPECT_EQ(parse_number(lines[13]).value_or(-1), 9000);
    EXPECT_EQ(parse_number(lines[14]).value_or(-1), 6000);
}

// The start-up ticks both panes' sort items; the pane that then takes the focus leaves only its
// own ticked, as every focus change does.
TEST_F(ProgramLifeTest, SortTicksDescribeThePaneThatHasTheFocus) {
    ProfileSettings profile = saved_profile();
    profile.pane0_sort = 3;
    profile.pane1_sort = 0;
    for (const char* second_pane : {"Keine", "Ordner"}) {
        profile.second_pane = second_pane;
        write_profile(profile);
        Form4& window = start();
        const bool pane0 = profile.second_pane == "Keine";
        // Keine leaves pane 0 with the focus, and Ordner gives it to pane 1.
        EXPECT_EQ(m_program->state().active_pane, pane0 ? 0 : 1) << second_pane;
        // Pane 0's sort 3 ticks the date item and pane 1's sort 0 the name item, and only the
        // focused pane's item stays ticked.
        EXPECT_EQ(window.menus().sort_datum->isChecked(), pane0) << second_pane;
        EXPECT_EQ(window.menus().sort_name->isChecked(), !pane0) << second_pane;
        EXPECT_FALSE(window.pane_models[1].sorted());
        m_program.reset();
    }
}

TEST_F(ProgramLifeTest, TheExitDialogLeadsToTheSameEndWithEitherButton) {
    for (const char* button : {"Command1", "Command2"}) {
        ProfileSettings profile = saved_profile();
        profile.flags[6] = "1";
        write_profile(profile);
        start();
        QString chosen;
        // The dialog is answered inside the modal call by clicking the button and reading opt, and
        // 1 is returned as its result.
        m_desktop.on_show_modal([&](QWidget& dialog) {
            auto* exit = qobject_cast<Form44*>(&dialog);
            EXPECT_NE(exit, nullptr);
            if (exit) {
                exit->findChild<QPushButton*>(button)->click();
                chosen = exit->opt->text();
            }
            return 1;
        });
        const int modals = m_desktop.modal_count();
        leave();
        EXPECT_EQ(m_desktop.modal_count(), modals + 1);
        EXPECT_EQ(chosen, QString(button) == "Command1" ? "" : "2");
        EXPECT_EQ(m_quit->count(), 1);
        EXPECT_EQ(profile_lines()[7], "1");
    }
}

TEST_F(ProgramLifeTest, AChangedEditorTextIsAskedForBeforeLeaving) {
    m_drives.make_file("C:\\brief.txt", "alt");
    Form4& window = start();
    window.open_editor("brief.txt", "C:\\");
    Form58* editor = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<Form58*>(top); candidate && candidate->isVisible())
            editor = candidate;
    ASSERT_NE(editor, nullptr);
    editor->RichTextBox1->setPlainText("neu");

    // Cancel at the question about the changed text stops leaving before the profile is written.
    m_desktop.answer_messages({MessageAnswer::cancel});
    leave();
    EXPECT_EQ(m_quit->count(), 0);
    EXPECT_FALSE(m_drives.host_exists("C:\\Zonderel\\settings.0"));
    ASSERT_EQ(m_desktop.messages().size(), 1);
    EXPECT_EQ(m_desktop.messages()[0].title, "Bearbeiten");

    // Yes saves the text, and leaving then goes on to write the profile and quit.
    m_desktop.answer_messages({MessageAnswer::yes});
    leave();
    EXPECT_EQ(m_quit->count(), 1);
    EXPECT_EQ(m_drives.content("C:\\brief.txt"), "neu");
    EXPECT_TRUE(m_drives.host_exists("C:\\Zonderel\\settings.0"));
}

TEST_F(ProgramLifeTest, AProfileOutOfRangeStillGivesAWindowOnTheScreen) {
    struct Bounds {
        double left, top, width, height, state;
    };
    const Bounds cases[] = {
        {-90000, -90000, 9000, 6000, 0},
        {1e12, 1e12, 1e12, 1e12, 7},
        {1500, 1500, 0, 0, 1},
    };
    for (const Bounds& b : cases) {
        ProfileSettings profile = saved_profile();
        profile.left = b.left;
        profile.top = b.top;
        profile.width = b.width;
        profile.height = b.height;
        profile.window_state = b.state;
        // View 9 and sort -1 are outside what is accepted, and the sort falls back to key 0.
        profile.pane0_view = "9";
        profile.pane0_sort = -1;
        write_profile(profile);
        Form4& window = start();
        const QRect screen = m_desktop.work_area();
        EXPECT_TRUE(screen.intersects(window.geometry())) << b.left;
        // The width is kept at 320 pixels or more, even for the zero-size case.
        EXPECT_GE(window.width(), 320) << b.width;
        EXPECT_GE(window.y(), screen.top());
        EXPECT_EQ(window.pane_models[0].sort_key(), 0);

        leave();
        const QStringList lines = profile_lines();
        // Moving the window onto the screen does not change what is written back.
        EXPECT_EQ(parse_number(lines[11]).value_or(-1), b.left);
        EXPECT_EQ(parse_number(lines[12]).value_or(-1), b.top);
        EXPECT_EQ(parse_number(lines[13]).value_or(-1), b.width);
        EXPECT_EQ(parse_number(lines[14]).value_or(-1), b.height);
    }
}

TEST_F(ProgramLifeTest, TheStoredThemeIsAppliedAndStoredAgain) {
    struct Case {
        const char* stored;
        const char* ticked; // null: no theme item ticked
        const char* stored_after;
    };
    const Case cases[] = {
        {"metallic", "themen_metallic", "metallic"},
        {"bunt", "skins_bunt", "bunt"},
        {"Bunt", nullptr, ""},
    };
    for (const Case& c : cases) {
        m_drives.settings().put("themes", "current", c.stored);
        Form4& window = start();
        for (const char* item : {"skins_standard", "skins_bunt", "themen_metallic"})
            EXPECT_EQ(window.menus().item(item)->isChecked(), c.ticked && QString(item) == c.ticked)
                << c.stored << " " << item;
        leave();
        // The default "-" tells a missing key from the empty value expected in the last case.
        EXPECT_EQ(m_drives.settings().get("themes", "current", "-"), c.stored_after);
    }
}

TEST_F(ProgramLifeTest, TheBatteryWindowOpensOnlyWithABatteryReading) {
    // Counts the battery windows that are both present and visible.
    const auto battery_windows = [] {
        int shown = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            shown += qobject_cast<Form53*>(top) && top->isVisible();
        return shown;
    };
    // Without a reading no battery window opens.
    m_battery.charge = no_battery_reading;
    start();
    EXPECT_EQ(battery_windows(), 0);
    m_program.reset();

    m_battery.charge = 14;
    start();
    EXPECT_EQ(battery_windows(), 1);
    ASSERT_EQ(m_desktop.messages().size(), 1); // the one warning below 15 %
    EXPECT_TRUE(m_desktop.messages()[0].text.startsWith("Der Ladungszustand der Batterie"));
}

} // namespace zr
