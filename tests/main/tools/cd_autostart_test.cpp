/*
 * Checks how a CD's autorun.inf leads to a started program. autorun_program_text picks the program
 * text from the file's bytes. autostart_command_line turns that text into a command line on a
 * drive. start_cd_autostart reads the last CD drive that last_cd_drive finds and hands the line to
 * a launcher. TempDrives, RecordingLauncher and ScriptedDesktop stand in for the drives, the
 * process start and the busy cursor.
 */
#include "main/tools/cd_autostart.h"

#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/drive_list.h"
#include "common/linux_dos_fs.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

// Joins count copies of line, each ended by CR LF.
QByteArray lines(int count, const QByteArray& line) {
    QByteArray text;
    for (int n = 0; n < count; ++n)
        text += line + "\r\n";
    return text;
}

TEST(AutorunProgramText, TakesTheFirstOpenLineOfTheFirstHundred) {
    const struct {
        QByteArray content;
        std::optional<QString> expected;
    } cases[] = {
        {"[autorun]\r\nOPEN=setup.exe\r\nicon=cd.ico\r\n", QStringLiteral("setup.exe")},
        {"open = setup.exe /x", QStringLiteral("setup.exe /x")},
        {"Open =setup.exe\n", QStringLiteral("setup.exe")},
        {"open= setup.exe", QStringLiteral(" setup.exe")},
        {"open=erst.exe\nopen=zweit.exe", QStringLiteral("erst.exe")},
        {"open=\r\nopen=spaet.exe", QString()},
        {"  open=eingerueckt.exe\r\nopen  =x.exe", std::nullopt},
        {lines(99, "; nichts") + "open=grenze.exe", QStringLiteral("grenze.exe")},
        {lines(100, "; nichts") + "open=zu-spaet.exe", std::nullopt},
        {lines(10000, "icon=x.ico") + "open=x.exe", std::nullopt},
        {QByteArray("\x00\xff\x01open=\x00x\r\n\x7f", 14), std::nullopt},
        {QByteArray("\0\0\r\nopen=setup.exe\0\0 /x\r\n", 25), QStringLiteral("setup.exe")},
        {QByteArray("open=\0setup.exe\r\n", 17), QString()},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(autorun_program_text(c.content), c.expected) << c.content.left(40).toStdString();
}

class CdAutostartTest : public testing::Test {
protected:
    // Two CD drives, E and F, so the tests can show which one is read.
    CdAutostartTest() {
        m_drives.add_drive(u'E', {DriveType::cdrom, {}, {}});
        m_drives.add_drive(u'F', {DriveType::cdrom, {}, {}});
    }

    // Runs one autostart, expects the busy cursor to be released, and returns every command line
    // the launcher has recorded so far.
    QStringList start() {
        start_cd_autostart(m_drives.fs(), drive_list_entries(m_drives.fs()), m_launcher, m_desktop);
        EXPECT_EQ(m_desktop.busy_depth(), 0);
        return m_launcher.command_lines();
    }

    test::TempDrives m_drives{QStringLiteral("C")};
    test::RecordingLauncher m_launcher;
    test::ScriptedDesktop m_desktop;
};

} // namespace

TEST_F(CdAutostartTest, StartsTheProgramOfTheLastCdDriveInANormalWindow) {
    m_drives.make_file("E:\\autorun.inf", "open=e.exe\r\n");
    m_drives.make_file("F:\\AUTORUN.INF", "[autorun]\r\nOPEN=setup.exe\r\n");

    // Only the last CD drive, F, is read. The inf name matches in upper case, and the drive comes
    // out as lower-case "f:".
    EXPECT_EQ(start(), QStringList{"f:\\setup.exe"});
    EXPECT_EQ(m_launcher.records()[0].style, WindowStyle::normal_focus);
}

// The expected lines show that the text is split at a blank where the part before it names an
// existing file, and the rest is kept as arguments. A path with a blank is quoted. A text with no
// existing file in it is quoted whole, and a leading blank stays part of the path.
TEST_F(CdAutostartTest, AProgramPathWithABlankIsQuoted) {
    m_drives.make_folder("F:\\Mein Setup");
    m_drives.make_file("F:\\Mein Setup\\start.exe", "");
    m_drives.make_file("F:\\SETUP.EXE", "");
    LinuxDosFs& fs = m_drives.fs();
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"Mein Setup\\start.exe /auto", "\"f:\\Mein Setup\\start.exe\" /auto"},
        {"\"Mein Setup\\start.exe\" /auto", "\"f:\\Mein Setup\\start.exe\" /auto"},
        {"Mein Setup\\start.exe", "\"f:\\Mein Setup\\start.exe\""},
        {"setup.exe /x y", "f:\\setup.exe /x y"},
        {"fehlt hier.exe", "\"f:\\fehlt hier.exe\""},
        {" setup.exe", "\"f:\\ setup.exe\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(autostart_command_line(fs, QStringLiteral("f:"), QString::fromUtf8(c.text)),
                  QString::fromUtf8(c.line))
            << c.text;
}

TEST_F(CdAutostartTest, StartsNothingWithoutAProgramToStart) {
    const struct {
        const char* name;
        std::function<void()> prepare;
    } cases[] = {
        {"no autorun.inf", [] {}},
        {"open= without a program", [this] { m_drives.make_file("F:\\autorun.inf", "open=\r\n"); }},
        {"binary", [this] { m_drives.make_file("F:\\autorun.inf", QByteArray(5000, '\0')); }},
        {"open after 10,000 lines",
         [this] { m_drives.make_file("F:\\autorun.inf", lines(10000, "x") + "open=a.exe"); }},
        {"a FIFO", [this] { m_drives.make_fifo("F:\\autorun.inf"); }},
        {"a folder", [this] { m_drives.make_folder("F:\\autorun.inf"); }},
    };
    // F's root is rebuilt for each case and removed afterwards, so no case sees the previous
    // case's autorun.inf.
    for (const auto& c : cases) {
        m_drives.make_folder("F:\\");
        c.prepare();
        EXPECT_TRUE(start().isEmpty()) << c.name;
        QDir(m_drives.root(u'F')).removeRecursively();
    }
}

// A program text of half a megabyte full of blanks: the program is looked for only among the parts
// that a host path can be as long as, so the start comes at once.
TEST_F(CdAutostartTest, AHalfMegabyteProgramTextIsSearchedOnlyAsFarAsAPathCanReach) {
    m_drives.make_file("F:\\setup.exe", "");
    // "a " repeated 256 * 1024 times gives 512 Ki characters.
    const QString blanks = QString("a ").repeated(256 * 1024);
    m_drives.make_file("F:\\autorun.inf", "open=" + blanks.toLatin1() + "\r\n");
    // No file named "a" exists, so the whole text is taken as one quoted path.
    const QStringList whole = start();
    EXPECT_TRUE(whole == QStringList{"\"f:\\" + blanks + "\""});

    m_drives.make_file("F:\\autorun.inf", "open=setup.exe " + blanks.toLatin1() + "\r\n");
    const QStringList found = start();
    // The launcher keeps the first run's line, so this run adds the second entry. EXPECT_TRUE
    // keeps the half-megabyte strings out of the failure output.
    EXPECT_TRUE(found.size() == 2 && found.last() == "f:\\setup.exe " + blanks);
}

// Zero bytes before the open line and in it: the program is what comes before the first.
TEST_F(CdAutostartTest, AnAutorunWithZeroBytesStartsTheProgramBeforeThem) {
    m_drives.make_file("F:\\setup.exe", "");
    // 44 bytes, with zeros inside both the header line and the open line. The start must take
    // "setup.exe" and drop " /s".
    m_drives.make_file("F:\\autorun.inf",
                       QByteArray("[autorun]\0\0\r\n\0icon=x\r\nopen=setup.exe\0 /s\0\0\r\n", 44));
    EXPECT_EQ(start(), QStringList{"f:\\setup.exe"});
}

TEST(CdAutostart, WithoutACdDriveNoDriveIsRead) {
    test::TempDrives drives{QStringLiteral("C")};
    // C is a fixed drive, so its autorun.inf must be ignored.
    drives.make_file("C:\\autorun.inf", "open=fremd.exe\r\n");
    (void)drives.fs().change_drive(u'C');
    test::RecordingLauncher launcher;
    test::ScriptedDesktop desktop;

    // With no CD drive, last_cd_drive gives an empty text and nothing is launched.
    EXPECT_EQ(last_cd_drive(drives.fs(), drive_list_entries(drives.fs())), QString());
    start_cd_autostart(drives.fs(), drive_list_entries(drives.fs()), launcher, desktop);

    EXPECT_TRUE(launcher.records().isEmpty());
}

} // namespace zr
