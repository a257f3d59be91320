/*
 * Tests for DosFsLaunchEnvironment over a real temporary drive layer: it maps DOS paths to host
 * paths, reports the current and executable folders, and tells executables from other files. The
 * first test also builds a CommandLinePlanner on top of the environment and checks the host
 * arguments, program and working directory it plans for each command line. The second test uses
 * plain host paths and the host PATH rather than drive paths.
 */
#include "common/dos_fs_launch_environment.h"
#include "tests/support/temp_drives.h"

#include "common/command_line_planner.h"
#include "common/linux_dos_fs.h"
#include "common/tool_table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr {

namespace {

TEST(DosFsLaunchEnvironment, PlansLinesOverTheRealDriveLayer) {
    test::TempDrives drives("CD");
    drives.make_folder("C:\\Arbeit");
    // A file literally named "-rf" sits in the current folder, so the planner turns the argument
    // into that file's host path instead of passing it on as a switch.
    drives.make_file("C:\\Arbeit\\-rf", "kein Schalter");
    drives.make_file("D:\\AUTORUN.INF", "[autorun]");
    ASSERT_TRUE(drives.fs().change_directory("C:\\Arbeit"));
    const DosFsLaunchEnvironment environment(drives.fs(), QStringLiteral("/opt/zr"));
    const ToolTable tools(drives.settings());
    const CommandLinePlanner planner(environment, tools);

    // The lower-case DOS name still reaches the file stored as AUTORUN.INF on the host.
    EXPECT_EQ(environment.to_host("D:\\autorun.inf"), drives.host("D:\\AUTORUN.INF"));
    // Q: is not one of the drives in the layer, so there is no host path.
    EXPECT_FALSE(environment.to_host("Q:\\x").has_value());
    EXPECT_EQ(environment.current_folder(), drives.host("C:\\Arbeit"));
    EXPECT_EQ(environment.executable_folder(), "/opt/zr");

    const Result<LaunchPlan> opened = planner.plan("explorer \"D:\\AUTORUN.INF\"");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->arguments, QStringList{drives.host("D:\\AUTORUN.INF")});

    // The plan keeps the layer's current folder as the working directory for a program found by
    // name.
    const Result<LaunchPlan> listed = planner.plan("env -rf");
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->arguments, QStringList{drives.host("C:\\Arbeit\\-rf")});
    EXPECT_EQ(listed->working_directory, drives.host("C:\\Arbeit"));

    // Our own programs start in the folder the line names them in, which is where they look
    // for the program directory.
    drives.make_folder("C:\\Prog");
    drives.make_file("C:\\Prog\\zrtask", "");
    // Only the owner's execute bit makes the empty file count as a program.
    ASSERT_TRUE(
        QFile::setPermissions(drives.host("C:\\Prog\\zrtask"), QFile::ReadOwner | QFile::ExeOwner));
    // The ".exe" in the line is dropped to find the host file, and the working directory becomes
    // the program's own folder rather than C:\Arbeit.
    const Result<LaunchPlan> task = planner.plan("C:\\Prog\\zrtask.exe c");
    ASSERT_TRUE(task);
    EXPECT_EQ(task->program, drives.host("C:\\Prog\\zrtask"));
    EXPECT_EQ(task->arguments, QStringList{"c"});
    EXPECT_EQ(task->working_directory, drives.host("C:\\Prog"));
}

TEST(DosFsLaunchEnvironment, TellsProgramsFromOtherFiles) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("werkzeug"));
    const QString text = folder.filePath(QStringLiteral("notes.txt"));
    for (const QString& path : {program, text}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    test::TempDrives drives("C");
    // Built without an executable folder, because only the file checks are used here.
    const DosFsLaunchEnvironment environment(drives.fs());

    EXPECT_TRUE(environment.is_executable(program));
    EXPECT_FALSE(environment.is_executable(text));
    // A folder is not executable, even though folders carry execute bits on the host.
    EXPECT_FALSE(environment.is_executable(folder.path()));
    EXPECT_TRUE(environment.exists(text));
    EXPECT_TRUE(environment.exists(folder.path()));
    EXPECT_FALSE(environment.exists(folder.filePath(QStringLiteral("fehlt"))));
    EXPECT_FALSE(environment.find_on_path(QStringLiteral("zr-gibt-es-nicht")).has_value());
    // Relies on a program named env being found on the host PATH.
    EXPECT_TRUE(environment.find_on_path(QStringLiteral("env")).has_value());
}

} // namespace

} // namespace zr
