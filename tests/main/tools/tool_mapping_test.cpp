/*
 * Runs DOS-style tool lines through the Linux launcher and command-line planner against disk
 * images made with mkfs.vfat and mkfs.ext4, then reads labels and serial numbers back with
 * fatlabel and e2label. SetUp makes the images and maps drive letters onto them. start_and_wait
 * builds a new launch environment and launcher for each line, so a changed setting or programs
 * folder takes effect on the next start. The last test only plans a format of the block device
 * holding the sources and checks the planned words.
 */
#include "tests/support/temp_drives.h"

#include "tests/support/fake_launch_environment.h"
#include "tests/support/memory_settings_store.h"

#include "common/command_line_planner.h"
#include "common/dos_fs_launch_environment.h"
#include "common/linux_dos_fs.h"
#include "common/linux_launcher.h"
#include "common/linux_volume_source.h"
#include "common/tool_table.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace zr {

namespace {

// Searches PATH first, then /usr/sbin and /sbin, where mkfs tools may live outside a normal user's
// PATH; the result is empty when the tool is not found.
QString system_program(const QString& name) {
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(
            name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return found;
}

// What the program printed, trimmed; empty when it could not run.
QString output_of(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(system_program(program), arguments);
    // A program that fails to start or runs longer than 60 seconds yields an empty string.
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(system_program(program), arguments);
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

// 6000 polls of 10 ms give up after about 60 seconds and return false while the process is still
// running.
bool wait_until_ended(const LaunchHandle& handle) {
    for (int poll = 0; poll < 6000; ++poll) {
        if (!handle.running())
            return true;
        QThread::msleep(10);
    }
    return false;
}

// A removable A: whose device is a FAT image, B: removable without a device, D: fixed with a
// device of its own, E: removable over an ext4 image; the program directory on C:.
class ToolMappingTest : public testing::Test {
protected:
    void SetUp() override {
        m_fat = m_drives.base() + QStringLiteral("/stick.img");
        m_ext = m_drives.base() + QStringLiteral("/platte.img");
        ASSERT_TRUE(run(QStringLiteral("mkfs.vfat"),
                        {QStringLiteral("-C"), m_fat, QStringLiteral("1440")}));
        ASSERT_TRUE(run(QStringLiteral("fatlabel"), {m_fat, QStringLiteral("ALT")}));
        // A 2 MiB file; -F makes mkfs.ext4 accept a regular file and -q keeps it quiet.
        ASSERT_TRUE(run(QStringLiteral("truncate"), {QStringLiteral("-s2M"), m_ext}));
        ASSERT_TRUE(
            run(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F"), m_ext}));
        m_drives.add_drive(u'A', {DriveType::removable, {}, m_fat});
        m_drives.add_drive(u'B', {DriveType::removable, {}, {}});
        // D: is fixed but shares A:'s image, so a refused format of d: shows as an unchanged
        // serial and label.
        m_drives.add_drive(u'D', {DriveType::fixed, {}, m_fat});
        m_drives.add_drive(u'E', {DriveType::removable, {}, m_ext});
        m_drives.make_folder("C:\\Zonderel");
        // The program directory is set through the boot/dir setting, not through a ProgramState.
        m_drives.settings().put(QStringLiteral("boot"), QStringLiteral("dir"),
                                QStringLiteral("C:\\Zonderel\\"));
        m_programs = m_drives.base() + QStringLiteral("/programme");
    }

    // Starts the line as the program does and waits for it; false when it never started.
    bool start_and_wait(const QString& line) {
        const DosFsLaunchEnvironment environment(m_drives.fs(), m_programs);
        LinuxLauncher launcher(environment, m_drives.settings());
        const auto handle = launcher.start(line, WindowStyle::hidden);
        // The exit code is not checked, so a line only counts as refused when the launcher does
        // not start it.
        return handle->started() && wait_until_ended(*handle);
    }
    QString fat_label() { return output_of(QStringLiteral("fatlabel"), {m_fat}); }
    QString fat_serial() {
        return output_of(QStringLiteral("fatlabel"), {QStringLiteral("-i"), m_fat});
    }

    test::TempDrives m_drives{QStringLiteral("C")};
    QString m_fat;
    QString m_ext;
    QString m_programs;
};

} // namespace

TEST_F(ToolMappingTest, FormatsTheImageAndSetsAndRemovesItsLabel) {
    const QString serial = fat_serial();
    ASSERT_EQ(fat_label(), "ALT");

    ASSERT_TRUE(start_and_wait(QStringLiteral("COMMAND.COM /C FORMAT.COM /Q/Autotest a:")));
    EXPECT_EQ(fat_label(), "");
    const QString quick_serial = fat_serial();
    // A quick format still writes a new serial number, which is how the test sees that it ran.
    EXPECT_NE(quick_serial, serial);

    ASSERT_TRUE(start_and_wait(QStringLiteral("label.exe a: ZONDEREL")));
    EXPECT_EQ(fat_label(), "ZONDEREL");
    // An empty label through the COMMAND.COM form removes the label just set.
    ASSERT_TRUE(start_and_wait(QStringLiteral("COMMAND.COM /C LABEL.EXE a: ")));
    EXPECT_EQ(fat_label(), "");

    // Without /Q the blocks are checked first, and the disk is formatted all the same.
    ASSERT_TRUE(start_and_wait(QStringLiteral("COMMAND.COM /C FORMAT.COM /Autotest a:")));
    // The full format is recognised by a serial that differs again from the quick format's one.
    EXPECT_NE(fat_serial(), quick_serial);
}

TEST_F(ToolMappingTest, TheLabelToolFollowsTheFileSystem) {
    // On the ext4 image the label is set and cleared through e2label's view of the file system.
    ASSERT_TRUE(start_and_wait(QStringLiteral("label.exe e: Daten")));
    EXPECT_EQ(output_of(QStringLiteral("e2label"), {m_ext}), "Daten");
    ASSERT_TRUE(start_and_wait(QStringLiteral("label.exe e: ")));
    EXPECT_EQ(output_of(QStringLiteral("e2label"), {m_ext}), "");
}

TEST_F(ToolMappingTest, FormatRefusesEveryDriveItMustNotTouch) {
    const QString serial = fat_serial();
    // In order: a fixed drive, a drive without a device, the program directory's drive, no drive
    // at all, and a letter that is not mapped.
    for (const char* line :
         {"COMMAND.COM /C FORMAT.COM /Q/Autotest d:", "COMMAND.COM /C FORMAT.COM /Q/Autotest b:",
          "COMMAND.COM /C FORMAT.COM /Q/Autotest c:", "COMMAND.COM /C FORMAT.COM /Q/Autotest ",
          "COMMAND.COM /C FORMAT.COM /Q/Autotest q:"})
        EXPECT_FALSE(start_and_wait(QString::fromUtf8(line))) << line;

    // The drive that holds the program directory, named by the settings or by the folder
    // the programs run from.
    m_drives.settings().put(QStringLiteral("boot"), QStringLiteral("dir"),
                            QStringLiteral("a:\\Zonderel\\"));
    EXPECT_FALSE(start_and_wait(QStringLiteral("COMMAND.COM /C FORMAT.COM /Q/Autotest a:")));
    m_drives.settings().put(QStringLiteral("boot"), QStringLiteral("dir"),
                            QStringLiteral("C:\\Zonderel\\"));
    // Now the programs run from a folder on A:, while the setting points back to C:.
    m_programs = m_drives.root(u'A') + QStringLiteral("/Zonderel");
    EXPECT_FALSE(start_and_wait(QStringLiteral("COMMAND.COM /C FORMAT.COM /Q/Autotest a:")));

    // None of the refused lines touched the image: serial and label are still the ones from SetUp.
    EXPECT_EQ(fat_serial(), serial);
    EXPECT_EQ(fat_label(), "ALT");
}

// The label always follows "--" as a single argument, so "-r x" is not read as options and
// "{device}" stays literal. An empty label becomes --reset before "--" with only the image path
// after it.
TEST_F(ToolMappingTest, ALabelIsOneArgumentWhateverItHolds) {
    const DosFsLaunchEnvironment environment(m_drives.fs(), m_programs);
    const ToolTable tools(m_drives.settings());
    const CommandLinePlanner planner(environment, tools);
    for (const QString& label :
         {QString::fromUtf8("ÄÄÄÄÄÄÄÄÄÄÄ"), QStringLiteral("-r x"), QStringLiteral("{device}")}) {
        const Result<LaunchPlan> plan = planner.plan(QStringLiteral("label.exe a: ") + label);
        ASSERT_TRUE(plan.ok()) << label.toStdString();
        EXPECT_EQ(plan->program, system_program(QStringLiteral("fatlabel")));
        EXPECT_EQ(plan->arguments, (QStringList{QStringLiteral("--"), m_fat, label}));
    }
    const Result<LaunchPlan> reset = planner.plan(QStringLiteral("label.exe a: "));
    ASSERT_TRUE(reset.ok());
    EXPECT_EQ(reset->arguments,
              (QStringList{QStringLiteral("--reset"), QStringLiteral("--"), m_fat}));
}

// Only planned, never started: the device is the one this test runs from.
TEST(FormatPlan, AMountedDeviceIsUnmountedFirstAndTheProgramDiskIsRefused) {
    // Finds the mount that holds the source tree; the test is skipped when that is not a real
    // block device.
    const std::optional<MountInfo> mount =
        mount_holding(LinuxVolumeSource().mounts(), QStringLiteral(ZR_SOURCE_DIR));
    if (!mount || !mount->source.startsWith(QStringLiteral("/dev/")) ||
        !QFileInfo::exists(mount->source))
        GTEST_SKIP() << "the sources lie on no block device";
    test::FakeLaunchEnvironment environment;
    environment.add_drive(
        {u'X', QStringLiteral("/media/x"), DriveType::removable, {}, mount->source});
    // A folder that does not exist, so the programs cannot lie on X:'s device.
    environment.set_executable_folder(QStringLiteral("/gibt/es/nicht"));
    environment.add_to_path(QStringLiteral("mkfs.vfat"), QStringLiteral("/usr/sbin/mkfs.vfat"));
    const test::MemorySettingsStore settings;
    const ToolTable tools(settings);

    const Result<LaunchPlan> plan =
        CommandLinePlanner(environment, tools).plan(QStringLiteral("FORMAT.COM /Q x:"));
    ASSERT_TRUE(plan.ok());
    // A user who is not root goes through pkexec, since only root may unmount it.
    QStringList words = QStringList{plan->program} + plan->arguments;
    if (words.first().endsWith(QStringLiteral("pkexec")))
        words.removeFirst();
    // The planned words are sh, -c, a script (not checked), the name zr-format, a count of mount
    // points, that many mount points, then the mkfs.vfat path and the device. For example, with
    // one mount point the count is "1" and the last two words follow at index 6.
    ASSERT_GE(words.size(), 7);
    EXPECT_TRUE(words[0] == u"sh" || words[0].endsWith(QStringLiteral("/sh")));
    EXPECT_EQ(words[1], "-c");
    EXPECT_EQ(words[3], "zr-format");
    const int points = words[4].toInt();
    EXPECT_TRUE(words.mid(5, points).contains(mount->mount_point));
    EXPECT_EQ(words.mid(5 + points),
              (QStringList{QStringLiteral("/usr/sbin/mkfs.vfat"), mount->source}));

    // With the programs running from the sources, which lie on X:'s device, planning is refused
    // with path_access.
    environment.set_executable_folder(QStringLiteral(ZR_SOURCE_DIR));
    EXPECT_EQ(
        CommandLinePlanner(environment, tools).plan(QStringLiteral("FORMAT.COM /Q x:")).error(),
        ErrorCode::path_access);
}

} // namespace zr
