/*
 * Checks how CommandLinePlanner turns a DOS-style command line into a host program, its arguments
 * and the working folder. Every case runs against one fake environment of drives, programs, files
 * and PATH entries. Parameterised cases cover quoting, drive-letter paths, and the host
 * replacements for explorer, FORMAT, LABEL, scandskw, the shell and the uninstaller. They also
 * cover the errors for missing programs and for drives that cannot be touched. Two single tests
 * cover a tool template from settings and the rule that the shortest existing path prefix names
 * the program.
 */
#include "common/command_line_planner.h"
#include "common/tool_table.h"
#include "tests/support/fake_launch_environment.h"
#include "tests/support/memory_settings_store.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

// Drive C: and a removable A: with a device; D: fixed and E: removable, both without one.
test::FakeLaunchEnvironment make_environment() {
    test::FakeLaunchEnvironment environment;
    environment.add_drive({u'C', QStringLiteral("/host/c"), DriveType::fixed, {}, {}});
    // A: is the only drive with a device node, so only A: can be formatted, labelled or checked;
    // the FORMAT and label cases on d: and e: fail.
    environment.add_drive({u'A', QStringLiteral("/media/a"), DriveType::removable,
                           QStringLiteral("ALT"), QStringLiteral("/dev/sdz1")});
    environment.add_drive({u'D', QStringLiteral("/host/d"), DriveType::fixed, {}, {}});
    environment.add_drive({u'E', QStringLiteral("/media/e"), DriveType::removable, {}, {}});
    // Every plan expects this as its working directory, and relative arguments such as notes.txt
    // resolve against it.
    environment.set_current_folder(QStringLiteral("/host/c/work"));
    environment.set_executable_folder(QStringLiteral("/opt/zr"));
    // The own tools sit in the executable folder; a line naming zrguide.exe in another folder
    // still plans /opt/zr/zrguide.
    for (const char* program :
         {"/opt/zr/zrtask", "/opt/zr/zrguide", "/opt/zr/volgraph",
          "/host/c/Programme/Mein Tool/x.exe", "/host/c/bin/viewer", "/host/c/Tools/FORMAT.COM"})
        environment.add_program(QString::fromUtf8(program));
    // A file named -rf exists so the cat case shows an existing dash name becoming a full path
    // instead of staying an option.
    for (const char* file :
         {"/host/c/work/-rf", "/host/c/work/notes.txt", "/host/c/Mein Ordner/x.txt"})
        environment.add_file(QString::fromUtf8(file));
    // The format and label tools are found through PATH under /usr/sbin; cat and the terminal are
    // found under /usr/bin.
    for (const char* name : {"mkfs.vfat", "fatlabel"})
        environment.add_to_path(QString::fromUtf8(name),
                                QStringLiteral("/usr/sbin/") + QString::fromUtf8(name));
    for (const char* name : {"cat", "x-terminal-emulator"})
        environment.add_to_path(QString::fromUtf8(name),
                                QStringLiteral("/usr/bin/") + QString::fromUtf8(name));
    return environment;
}

struct PlanCase {
    const char* line;
    const char* program;
    QStringList arguments;
};

// Lets gtest name a failing case by its command line.
void PrintTo(const PlanCase& c, std::ostream* out) {
    *out << c.line;
}

class PlannedLine : public testing::TestWithParam<PlanCase> {};

TEST_P(PlannedLine, GivesProgramAndArguments) {
    const test::FakeLaunchEnvironment environment = make_environment();
    const test::MemorySettingsStore settings;
    const ToolTable tools(settings);
    const Result<LaunchPlan> plan =
        CommandLinePlanner(environment, tools).plan(QString::fromUtf8(GetParam().line));
    // On failure the error's code number is printed.
    ASSERT_TRUE(plan.ok()) << code_number(plan.error());
    EXPECT_EQ(plan->program, QString::fromUtf8(GetParam().program));
    EXPECT_EQ(plan->arguments, GetParam().arguments);
    EXPECT_EQ(plan->working_directory, QStringLiteral("/host/c/work"));
}

QString s(const char* text) {
    return QString::fromUtf8(text);
}

// An unquoted path with spaces is split where an existing program ends. Arguments naming existing
// files become host paths, while "fehlt" stays text. FORMAT with /Q gets no -c, and without it
// gets -c. label puts "--" before the device so a label starting with a dash stays one argument.
// After zrtask.exe one separator is dropped and the rest is kept as is: "zrtask.exe  c:\\x  "
// gives " c:\\x  ". A FORMAT.COM named by full path runs that file with A:'s mount folder.
// scandskw passes the device as $1 after "zr-check" fills $0, and on a drive without a device only
// a message box is shown.
INSTANTIATE_TEST_SUITE_P(
    Grammar, PlannedLine,
    testing::Values(
        PlanCase{R"("C:\Programme\Mein Tool\x.exe" "a b" c)",
                 "/host/c/Programme/Mein Tool/x.exe",
                 {s("a b"), s("c")}},
        PlanCase{R"(C:\Programme\Mein Tool\x.exe /s notes.txt)",
                 "/host/c/Programme/Mein Tool/x.exe",
                 {s("/s"), s("/host/c/work/notes.txt")}},
        PlanCase{
            R"(explorer "C:\Mein Ordner\x.txt")", "xdg-open", {s("/host/c/Mein Ordner/x.txt")}},
        PlanCase{R"(EXPLORER https://www.example.de/hilfe?a=1)",
                 "xdg-open",
                 {s("https://www.example.de/hilfe?a=1")}},
        PlanCase{R"(explorer mailto:info@example.de)", "xdg-open", {s("mailto:info@example.de")}},
        PlanCase{R"(cat -rf notes.txt fehlt)",
                 "/usr/bin/cat",
                 {s("/host/c/work/-rf"), s("/host/c/work/notes.txt"), s("fehlt")}},
        PlanCase{
            R"(COMMAND.COM /C FORMAT.COM /Q/Autotest a:)", "/usr/sbin/mkfs.vfat", {s("/dev/sdz1")}},
        PlanCase{R"(FORMAT.COM a:)", "/usr/sbin/mkfs.vfat", {s("-c"), s("/dev/sdz1")}},
        PlanCase{R"(label.exe a: -Mein Etikett)",
                 "/usr/sbin/fatlabel",
                 {s("--"), s("/dev/sdz1"), s("-Mein Etikett")}},
        PlanCase{R"(zrtask.exe /setdatetime)", "/opt/zr/zrtask", {s("/setdatetime")}},
        PlanCase{"zrtask.exe  c:\\x  ", "/opt/zr/zrtask", {s(" c:\\x  ")}},
        PlanCase{R"(zrtask.exe)", "/opt/zr/zrtask", {}},
        PlanCase{R"("C:\Programme\Zonderel\zrguide.exe" 03)", "/opt/zr/zrguide", {s("03")}},
        PlanCase{R"(C:\bin\viewer.exe "C:\Mein Ordner\x.txt")",
                 "/host/c/bin/viewer",
                 {s("/host/c/Mein Ordner/x.txt")}},
        PlanCase{R"(C:\Tools\FORMAT.COM a:)", "/host/c/Tools/FORMAT.COM", {s("/media/a")}},
        PlanCase{R"(scandskw.exe a:)",
                 "/usr/bin/x-terminal-emulator",
                 {s("-e"), s("sh"), s("-c"),
                  s("IFS=; set -f; if [ -r $1 ]; then fsck -n $1; else pkexec fsck -n $1; fi; "
                    "echo; echo Weiter mit der Eingabetaste.; read weiter"),
                  s("zr-check"), s("/dev/sdz1")}},
        PlanCase{R"(scandskw.exe d:)",
                 "/usr/bin/x-terminal-emulator",
                 {s("-e"), s("whiptail"), s("--title"), s("Prüfen"), s("--msgbox"),
                  s("Das Laufwerk d: kann nicht geprüft werden."), s("10"), s("60")}},
        PlanCase{R"(dos.exe)", "/usr/bin/x-terminal-emulator", {}},
        PlanCase{R"(COMMAND.COM)", "/usr/bin/x-terminal-emulator", {}},
        PlanCase{R"(ST5UNST.EXE C:\Programme\Zonderel\ST6UNST.LOG)",
                 "/opt/zr/uninstall-tool",
                 {s("/host/c/Programme/Zonderel/ST6UNST.LOG")}}));

struct RefusedCase {
    const char* line;
    ErrorCode error;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.line;
}

class RefusedLine : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedLine, FailsWithTheSystemsError) {
    const test::FakeLaunchEnvironment environment = make_environment();
    const test::MemorySettingsStore settings;
    const ToolTable tools(settings);
    const Result<LaunchPlan> plan =
        CommandLinePlanner(environment, tools).plan(QString::fromUtf8(GetParam().line));
    EXPECT_EQ(plan.error(), GetParam().error);
}

// A missing program and an empty line give file_not_found, a drive without a device gives
// path_access, and an unknown or absent drive gives bad_drive.
INSTANTIATE_TEST_SUITE_P(
    Grammar, RefusedLine,
    testing::Values(RefusedCase{"notepad.exe notes.txt", ErrorCode::file_not_found},
                    RefusedCase{"C:\\Programme\\Mein x.exe", ErrorCode::file_not_found},
                    RefusedCase{"", ErrorCode::file_not_found},
                    RefusedCase{"FORMAT.COM /Q d:", ErrorCode::path_access},
                    RefusedCase{"FORMAT.COM /Q e:", ErrorCode::path_access},
                    RefusedCase{"FORMAT.COM /Q q:", ErrorCode::bad_drive},
                    RefusedCase{"FORMAT.COM /Q", ErrorCode::bad_drive},
                    RefusedCase{"label.exe d: Neu", ErrorCode::path_access}));

// The settings template replaces LABEL.EXE's own. {device} becomes A:'s device, and {label} the
// rest after "a:", taken literally, so "{cwd}" is not expanded and the label stays one argument
// behind "::".
TEST(CommandLinePlanner, ToolTemplateFromSettingsKeepsTheLabelOneWord) {
    const test::FakeLaunchEnvironment environment = make_environment();
    test::MemorySettingsStore settings;
    settings.put(QStringLiteral("Tools"), QStringLiteral("LABEL.EXE"),
                 QStringLiteral(R"(mlabel -i {device} "::{label}")"));
    const ToolTable tools(settings);
    const Result<LaunchPlan> plan =
        CommandLinePlanner(environment, tools).plan(QStringLiteral("LABEL.EXE a:-x {cwd}"));
    ASSERT_TRUE(plan.ok());
    EXPECT_EQ(plan->program, QStringLiteral("mlabel"));
    EXPECT_EQ(plan->arguments, (QStringList{s("-i"), s("/dev/sdz1"), s("::-x {cwd}")}));
}

// Both /host/c/Programme/Mein and the x.exe below it exist, and the shorter is taken; the rest,
// Tool\x.exe, becomes an argument resolved against the working folder.
TEST(CommandLinePlanner, ShortestExistingPrefixWinsOverALongerOne) {
    test::FakeLaunchEnvironment environment = make_environment();
    environment.add_program(QStringLiteral("/host/c/Programme/Mein"));
    const test::MemorySettingsStore settings;
    const ToolTable tools(settings);
    const Result<LaunchPlan> plan = CommandLinePlanner(environment, tools)
                                        .plan(QStringLiteral(R"(C:\Programme\Mein Tool\x.exe)"));
    ASSERT_TRUE(plan.ok());
    EXPECT_EQ(plan->program, QStringLiteral("/host/c/Programme/Mein"));
    EXPECT_EQ(plan->arguments, QStringList{s("/host/c/work/Tool/x.exe")});
}

} // namespace

} // namespace zr
