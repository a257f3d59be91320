/*
 * Checks that web links go to the shell as an explorer command with the address in double quotes.
 * It also checks that the main window's help and upload menu commands reach those links and the
 * upload dialog.
 */
#include "main/internet/form43.h"
#include "main/internet/web_links.h"

#include "tests/main/internet/qt_printers.h"
#include "tests/support/main_window_harness.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace zr {

namespace {

class MainWindowInternetTest : public ::testing::Test {
protected:
    // The harness window is shown before each test so that its menu commands can run.
    void SetUp() override { m_main.show(); }

    test::MainWindowHarness m_main{"C"};
};

} // namespace

TEST(WebLinks, HandTheQuotedAddressToTheShell) {
    test::RecordingLauncher launcher;
    test::ScriptedDesktop desktop;
    // The address contains a blank, and the quotes keep it one argument.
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
    m_main.run("hilfe_quorvane");
    m_main.run("hilfe_support");
    EXPECT_EQ(m_main.launcher.command_lines(),
              (QStringList{"explorer \"" + maker_home_page() + "\"",
                           "explorer \"" + support_mail_address() + "\""}));
    EXPECT_EQ(m_main.desktop.busy_depth(), 0);
}

TEST_F(MainWindowInternetTest, UploadMenuItemOpensTheUploadDialog) {
    QStringList shown;
    m_main.desktop.on_show_modal([&shown](QWidget& window) {
        shown << window.objectName();
        if (auto* form = qobject_cast<Form43*>(&window)) {
            // Opened from the menu, the dialog starts with Ok disabled because the address field
            // is empty.
            EXPECT_FALSE(form->Command1->isEnabled());
        }
        return 0;
    });
    m_main.run("kopierennach_insinternet");
    EXPECT_EQ(shown, QStringList{"Form43"});
}

} // namespace zr
