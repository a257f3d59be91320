/*
 * Runs the built zrguide as a separate process over a temporary C: drive and checks what it does
 * from outside. SetUp puts Zonderel.hlp in the boot folder, writes the drive and boot settings for
 * the child, and starts it in C:\Daten on the offscreen platform. The file ~suhelp.tmp in the boot
 * folder is the visible sign that a topic was shown. TearDown kills a guide that is still running.
 */
#include "tests/support/settings_file_copy.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/windows1252.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace zr {

namespace {

// The built zrguide, started as zrmain starts it: the topic number as its one argument.
class ZrguideProgramTest : public testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        m_drives.make_folder("C:\\Daten");
        m_drives.make_file("C:\\Zonderel\\Zonderel.hlp",
                           "Hilfe\r\n03\r\n\r\n#e\r\n\r\n#e\r\n" + shift_bytes("03", 1) + "\r\n" +
                               shift_bytes("{\\rtf1 Hilfe}", 1) + "\r\n#e\r\n");
        // The boot dir is set before both groups are copied to the settings file, so the separate
        // process sees the drive mapping and this boot folder.
        m_drives.settings().put("boot", "dir", "C:\\Zonderel");
        test::copy_to_settings_file(m_drives.settings(), {"drives", "boot"});
        // The working folder is C:\Daten, not the boot folder, so the help file has to be found
        // through the boot setting.
        m_guide.setWorkingDirectory(m_drives.host("C:\\Daten"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Offscreen lets the guide open its window without a display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        m_guide.setProcessEnvironment(environment);
    }

    void TearDown() override {
        // The topic test leaves the guide running on purpose; killing it and waiting stops it from
        // outliving the temporary drive.
        if (m_guide.state() != QProcess::NotRunning) {
            m_guide.kill();
            m_guide.waitForFinished(-1);
        }
    }

    bool work_file_written() const { return m_drives.host_exists("C:\\Zonderel\\~suhelp.tmp"); }

    test::TempDrives m_drives{"C"};
    QProcess m_guide;
};

} // namespace

TEST_F(ZrguideProgramTest, WithoutATopicEndsAtOnceWithoutAWindow) {
    m_guide.start(QStringLiteral(ZR_PROGRAM_DIR_BUILT "/zrguide"), {});
    ASSERT_TRUE(m_guide.waitForFinished(-1));
    EXPECT_EQ(m_guide.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_guide.exitCode(), 0);
    EXPECT_FALSE(work_file_written());
}

TEST_F(ZrguideProgramTest, WithATopicShowsItFromTheProgramDirectory) {
    m_guide.start(QStringLiteral(ZR_PROGRAM_DIR_BUILT "/zrguide"), {"03"});
    ASSERT_TRUE(m_guide.waitForStarted(-1));
    // qWaitFor handles events while it polls, for up to 60 seconds.
    EXPECT_TRUE(QTest::qWaitFor([this] { return work_file_written(); }, 60000));
    // The work file holds exactly the RTF text given to shift_bytes for the help file, followed by
    // CR LF.
    EXPECT_EQ(m_drives.content("C:\\Zonderel\\~suhelp.tmp"), "{\\rtf1 Hilfe}\r\n");
    EXPECT_EQ(m_guide.state(), QProcess::Running) << "the window stays until it is closed";
}

} // namespace zr
