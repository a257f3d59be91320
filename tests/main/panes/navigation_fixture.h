#pragma once

#include "recording_navigation_host.h"

#include "main/panes/navigation.h"
#include "main/startup/program_state.h"

#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/program_directory.h"

#include <QDir>
#include <gtest/gtest.h>

#include <optional>

namespace zr::test {

// Drives C and D, a removable drive A whose medium is gone, and Q unmapped. The program
// directory is C:\Prog\; pane 0 shows C:\Texte, which is current; D's directory is D:\Daten.
class NavigationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(m_drives.add_drive(u'A', {.type = DriveType::removable})).removeRecursively();
        m_drives.make_folder("C:\\Prog");
        m_drives.make_folder("C:\\Texte\\Briefe");
        m_drives.make_folder("C:\\Texte\\abc");
        m_drives.make_folder("C:\\Windows");
        m_drives.make_folder("C:\\Mein Ordner");
        m_drives.make_folder("D:\\Daten");
        for (const char* file : {"C:\\Texte\\brief.txt", "C:\\Texte\\brief.doc",
                                 "C:\\Texte\\SETUP.EXE", "C:\\Texte\\archiv.zip", "C:\\Texte\\a.b",
                                 "C:\\Texte\\Briefe\\alt.doc", "C:\\Mein Ordner\\Setup Neu.exe",
                                 "C:\\Mein Ordner\\Brief Neu.doc", "D:\\Daten\\tool.bat"})
            m_drives.make_file(file, "x");

        m_state.program_dir = "C:\\Prog\\";
        m_state.profile_number = "0";
        m_host.emplace(m_state, fs());
        m_navigation.emplace(m_state, fs(), m_launcher, m_desktop, *m_host);
        ASSERT_TRUE(fs().change_directory("D:\\Daten"));
        go_to("C:\\Texte");
    }

    LinuxDosFs& fs() { return m_drives.fs(); }
    Navigation& navigation() { return *m_navigation; }
    RecordingNavigationHost& host() { return *m_host; }

    // The folder current and shown in the active pane, as after a listing.
    void go_to(const QString& folder) {
        ASSERT_TRUE(fs().change_drive(folder[0]));
        ASSERT_TRUE(fs().change_directory(folder));
        m_state.pane_folder[m_state.active_pane] = with_trailing_backslash(folder);
    }

    TempDrives m_drives{"CD"};
    RecordingLauncher m_launcher;
    ScriptedDesktop m_desktop;
    ProgramState m_state;
    std::optional<RecordingNavigationHost> m_host;
    std::optional<Navigation> m_navigation;
};

} // namespace zr::test
