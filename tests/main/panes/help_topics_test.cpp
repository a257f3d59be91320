/*
 * Runs show_help_topic over a table of cases on fresh temporary drives and checks the result
 * through a recording launcher and a scripted desktop. The result is either one launch of the
 * guide program with the topic, or no launch and a single critical error box.
 */
#include "main/panes/help_topics.h"

#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <gtest/gtest.h>

#include <optional>

namespace zr {

TEST(HelpTopics, StartsTheViewerOnlyWhenTheHelpFileHasContent) {
    struct Case {
        std::optional<QByteArray> help_file;
        bool check;
        bool starts;
    };
    // An empty help file counts as missing. With the check flag off, the guide starts even when no
    // file exists.
    const Case cases[] = {
        {std::nullopt, true, false},
        {QByteArray(), true, false},
        {QByteArray("Hilfe"), true, true},
        {std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        // New drives, launcher and desktop each round, so records never carry over from one case
        // to the next.
        test::TempDrives drives;
        drives.make_folder("C:\\Zonderel");
        if (c.help_file)
            drives.make_file("C:\\Zonderel\\Zonderel.hlp", *c.help_file);
        test::RecordingLauncher launcher;
        test::ScriptedDesktop desktop;
        show_help_topic(drives.fs(), launcher, desktop, "C:\\Zonderel\\", "03", c.check);
        if (c.starts) {
            EXPECT_EQ(launcher.command_lines(), QStringList{"C:\\Zonderel\\zrguide.exe 03"});
            EXPECT_TRUE(desktop.messages().isEmpty());
        } else {
            EXPECT_TRUE(launcher.command_lines().isEmpty());
            ASSERT_EQ(desktop.messages().size(), 1);
            EXPECT_EQ(desktop.messages()[0].text, "Die Datei Zonderel.HLP wurde nicht gefunden.");
            EXPECT_EQ(desktop.messages()[0].title, "Fehler");
            EXPECT_EQ(desktop.messages()[0].icon, MessageIcon::critical);
        }
    }
}

} // namespace zr
