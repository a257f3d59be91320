#include "main/internet/form43.h"
#include "main/internet/web_links.h"
#include "main/panes/form4.h"
#include "main/panes/main_menus.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "tests/main/internet/qt_printers.h"
#include "tests/support/fixed_battery.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace zr {

namespace {

class MainWindowInternetTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        m_state.program_dir = "C:\\Zonderel\\";
        m_state.profile_flags.fill("0");
        m_form = std::make_unique<Form4>(m_state, m_services, m_data);
    }
    void TearDown() override {
        m_form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    test::TempDrives m_drives;
    test::ScriptedDesktop m_desktop;
    test::RecordingLauncher m_launcher;
    test::FixedBattery m_battery;
    Services m_services{m_drives.settings(), m_drives.fs(), m_launcher, m_desktop};
    ProgramState m_state;
    Form8 m_data{m_drives.fs(), m_battery, m_desktop};
    std::unique_ptr<Form4> m_form;
};

} // namespace

TEST(WebLinks, HandTheQuotedAddressToTheShell) {
    test::RecordingLauncher launcher;
    test::ScriptedDesktop desktop;
    open_web_link(launcher, desktop, "https://www.zonderel.example/mit Leerzeichen");
    ASSERT_EQ(launcher.records().size(), 1);
    EXPECT_EQ(launcher.records()[0].command_line,
              "explorer \"https://www.zonderel.example/mit Leerzeichen\"");
    EXPECT_EQ(launcher.records()[0].style, WindowStyle::normal_focus);
    EXPECT_EQ(desktop.busy_depth(), 0);
}

TEST_F(MainWindowInternetTest, TheHelpMenuOpensHomePageAndSupportMail) {
    EXPECT_TRUE(maker_home_page().startsWith("https://"));
    EXPECT_TRUE(support_mail_address().startsWith("mailto:"));
    m_form->menus().item("hilfe_quorvane")->trigger();
    m_form->menus().item("hilfe_support")->trigger();
    EXPECT_EQ(m_launcher.command_lines(),
              (QStringList{"explorer \"" + maker_home_page() + "\"",
                           "explorer \"" + support_mail_address() + "\""}));
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

TEST_F(MainWindowInternetTest, UploadMenuItemOpensTheUploadDialog) {
    QStringList shown;
    m_desktop.on_show_modal([&shown](QWidget& window) {
        shown << window.objectName();
        if (auto* form = qobject_cast<Form43*>(&window)) {
            EXPECT_FALSE(form->Command1->isEnabled());
        }
        return 0;
    });
    m_form->menus().item("kopierennach_insinternet")->trigger();
    EXPECT_EQ(shown, QStringList{"Form43"});
}

} // namespace zr
