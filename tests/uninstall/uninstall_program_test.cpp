/*
 * Runs the built uninstall program as a child process in the host folder of C:\Daten, with the
 * fixture's settings copied into its settings file. A shell script placed where the program should
 * look stands in for the removal tool. It writes its working folder and arguments to record.txt.
 * recorded() waits for that file, because the started tool runs detached.
 */
#include "tests/support/settings_file_copy.h"
#include "tests/support/temp_drives.h"

#include "common/ini_settings_store.h"
#include "common/linux_dos_fs.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace zr {

namespace {

// The built uninstall, started in C:\Daten. A script of the test stands in for the removal
// tool and writes down its folder and arguments, one a line.
class UninstallProgramTest : public testing::Test {
protected:
    void SetUp() override {
        // Removes any settings file left over, so only what run_uninstall copies is read.
        QFile::remove(default_settings_file_path());
        m_drives.make_folder("C:\\Daten");
        m_drives.make_folder("C:\\Zonderel");
        m_drives.make_folder("C:\\System");
        m_record = m_drives.host("C:\\Daten") + "/record.txt";
    }

    QString make_recorder(const QString& dos_path) {
        const QString script = m_drives.host(dos_path);
        // The script writes to a .part file and renames it. Once record.txt exists it is therefore
        // complete, and recorded() never reads half a record.
        m_drives.make_file(dos_path, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$PWD\" \"$@\" "
                                                    "> \"%1.part\" && mv \"%1.part\" \"%1\"\n")
                                         .arg(m_record)
                                         .toUtf8());
        // Read, write and execute for the owner only, which is enough for the script to be run.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }

    void run_uninstall() {
        // The drives, boot and tools sections become the file that the child process reads.
        test::copy_to_settings_file(m_drives.settings(), {"drives", "boot", "tools"});
        QProcess program;
        program.setWorkingDirectory(m_drives.host("C:\\Daten"));
        program.start(QStringLiteral(ZR_PROGRAM_DIR_BUILT "/uninstall"), {});
        ASSERT_TRUE(program.waitForFinished(-1));
        EXPECT_EQ(program.exitCode(), 0);
    }

    // What the started tool wrote down; it runs detached, so wait for it a while.
    QStringList recorded() const {
        // Checks every 20 ms for up to 20 seconds, and returns an empty list if the file never
        // appears or cannot be opened.
        const QDeadlineTimer deadline(20000);
        while (!QFile::exists(m_record) && !deadline.hasExpired())
            QThread::msleep(20);
        QFile file(m_record);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    test::TempDrives m_drives{"C"};
    QString m_record;
};

} // namespace

TEST_F(UninstallProgramTest, StartsTheRemovalToolInWindirOnTheLogInDir) {
    make_recorder("C:\\System\\ST5UNST.EXE");
    // dir has a trailing backslash and windir has none. The tool is started from C:\System, runs
    // in C:\Daten, and gets the log in C:\Zonderel as a single host path.
    m_drives.settings().put("boot", "dir", "C:\\Zonderel\\");
    m_drives.settings().put("boot", "windir", "C:\\System");
    run_uninstall();
    EXPECT_EQ(recorded(), QStringList({m_drives.host("C:\\Daten"), "-n",
                                       m_drives.host("C:\\Zonderel") + "/ST5UNST.LOG"}));
}

TEST_F(UninstallProgramTest, WithoutSettingsLooksInTheFolderItStartsIn) {
    const QString recorder = make_recorder("C:\\System\\record");
    // With no boot settings, the tools entry sends st5unst.exe to the script, and the log falls
    // back to the starting folder, C:\Daten.
    m_drives.settings().put("tools", "st5unst.exe", recorder + " {args}");
    run_uninstall();
    EXPECT_EQ(recorded(), QStringList({m_drives.host("C:\\Daten"), "-n",
                                       m_drives.host("C:\\Daten") + "/ST5UNST.LOG"}));
}

} // namespace zr
