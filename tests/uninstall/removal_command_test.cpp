/*
 * Tests removal_command_line over settings with and without dir and windir, and follows its line
 * into a launcher and into the command-line planner. The cases expect the tool path to come from
 * windir and the quoted log path from dir, with or without a trailing backslash. When either
 * setting is missing, the given folder E:\Setup is used instead. The start tests check the
 * recorded window style and the host paths the planner produces.
 */
#include "tests/support/fake_launch_environment.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/temp_drives.h"

#include "uninstall/removal_command.h"

#include "common/command_line_planner.h"
#include "common/linux_dos_fs.h"
#include "common/tool_table.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

// One combination of settings and the exact command line expected for it. name labels the
// instantiated case.
struct CommandCase {
    const char* name;
    const char* dir;    // nullptr: not in the settings
    const char* windir; // nullptr: not in the settings
    const char* line;
};

// Lets gtest print a parameter by its case name in test names and failure messages, instead of
// printing raw bytes.
void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

class RemovalCommandLine : public testing::TestWithParam<CommandCase> {};

} // namespace

TEST_P(RemovalCommandLine, NamesTheToolAndTheQuotedLog) {
    test::MemorySettingsStore settings;
    if (GetParam().dir)
        settings.put("boot", "dir", QString::fromUtf8(GetParam().dir));
    if (GetParam().windir)
        settings.put("boot", "windir", QString::fromUtf8(GetParam().windir));
    // E:\Setup is the fallback folder; in NoSettings both the tool and the log end up in it.
    EXPECT_EQ(removal_command_line(settings, "E:\\Setup"), QString::fromUtf8(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RemovalCommandLine,
    testing::Values(
        CommandCase{"EndingInBackslash", "D:\\Tools\\", "C:\\WINDOWS\\",
                    R"(C:\WINDOWS\ST5UNST.EXE -n "D:\Tools\ST5UNST.LOG")"},
        CommandCase{"WithoutBackslash", "D:\\Tools", "C:\\WINDOWS",
                    R"(C:\WINDOWS\ST5UNST.EXE -n "D:\Tools\ST5UNST.LOG")"},
        CommandCase{"NoSettings", nullptr, nullptr,
                    R"(E:\Setup\ST5UNST.EXE -n "E:\Setup\ST5UNST.LOG")"},
        CommandCase{"DirOnly", "C:\\home\\anna\\.local\\share\\Zonderel", nullptr,
                    R"(E:\Setup\ST5UNST.EXE -n "C:\home\anna\.local\share\Zonderel\ST5UNST.LOG")"},
        CommandCase{"WindirOnly", nullptr, "C:\\WINDOWS\\",
                    R"(C:\WINDOWS\ST5UNST.EXE -n "E:\Setup\ST5UNST.LOG")"}));

// The expected line uses the layer's current directory, C:\Zonderel, for both the tool and the
// log. NoSettings does the same with its fallback folder.
TEST(RemovalStart, StartsTheLineOfTheCurrentFolderInANormalWindow) {
    test::TempDrives drives("C");
    drives.make_folder("C:\\Zonderel");
    ASSERT_TRUE(drives.fs().change_directory("C:\\Zonderel").ok());
    test::RecordingLauncher launcher;
    start_removal_tool(drives.settings(), drives.fs(), launcher);
    ASSERT_EQ(launcher.records().size(), 1);
    EXPECT_EQ(launcher.records()[0].command_line,
              R"(C:\Zonderel\ST5UNST.EXE -n "C:\Zonderel\ST5UNST.LOG")");
    EXPECT_EQ(launcher.records()[0].style, WindowStyle::normal_focus);
}

// Our own removal tool stands in for the system's, beside the running program.
TEST(RemovalStart, TheLineReachesOurRemovalToolWithTheLogAsOneHostPath) {
    test::FakeLaunchEnvironment environment;
    // Drive C maps to the host root, so C:\home\... becomes /home/... in the plan.
    environment.add_drive({u'C', QStringLiteral("/"), DriveType::fixed, {}, {}});
    environment.set_current_folder("/home/anna/.local/share/Zonderel");
    environment.set_executable_folder("/usr/lib/zonderel");
    test::MemorySettingsStore settings;
    // The dir value contains a space, and the expectation checks that the log stays a single
    // argument. windir is unset, so the tool would come from the fallback folder. The plan instead
    // shows uninstall-tool in the executable folder.
    settings.put("boot", "dir", "C:\\home\\anna\\Eigene Programme\\Zonderel");
    const ToolTable tools(settings);
    const Result<LaunchPlan> plan =
        CommandLinePlanner(environment, tools)
            .plan(removal_command_line(settings, "C:\\home\\anna\\.local\\share\\Zonderel"));
    ASSERT_TRUE(plan.ok()) << code_number(plan.error());
    EXPECT_EQ(plan->program, "/usr/lib/zonderel/uninstall-tool");
    EXPECT_EQ(plan->arguments,
              QStringList({"-n", "/home/anna/Eigene Programme/Zonderel/ST5UNST.LOG"}));
}

} // namespace zr
