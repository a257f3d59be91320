#include "main/panes/form4.h"
#include "main/panes/pane_list.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "tests/support/fixed_battery.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace zr {

namespace {

class FolderComparisonTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        m_drives.make_folder("C:\\Rechts");
        m_drives.make_folder("D:\\Links");
        m_state.program_dir = "C:\\Zonderel\\";
        m_state.profile_flags.fill("0");
        m_form = std::make_unique<Form4>(m_state, m_services, m_data);
    }
    void TearDown() override {
        m_form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void list(int pane, const QString& folder) {
        (void)m_drives.fs().change_drive(folder[0]);
        m_state.active_pane = pane;
        m_state.navigate_target = folder;
        m_form->list_folder();
    }
    PaneList& pane(int index) { return *m_form->ListView1[std::size_t(index)]; }
    const PaneModel& model(int index) { return m_form->pane_models[std::size_t(index)]; }
    void select(int index, const QStringList& texts) {
        pane(index).select_all(false);
        for (int row = 0; row < model(index).rowCount(); ++row)
            if (texts.contains(model(index).text(row)))
                pane(index).make_selected_item(row);
    }
    // The selected items' texts in sorted order, joined by "|".
    QString selected(int index) {
        QStringList texts;
        for (const int row : pane(index).selected_rows())
            texts << model(index).text(row);
        texts.sort();
        return texts.join(u'|');
    }
    void compare() { m_form->findChild<QAction*>("extras_verzeichnissevergleichen")->trigger(); }

    test::TempDrives m_drives{"CDE"};
    test::ScriptedDesktop m_desktop;
    test::RecordingLauncher m_launcher;
    test::FixedBattery m_battery;
    Services m_services{m_drives.settings(), m_drives.fs(), m_launcher, m_desktop};
    ProgramState m_state;
    Form8 m_data{m_drives.fs(), m_battery, m_desktop};
    std::unique_ptr<Form4> m_form;
};

TEST_F(FolderComparisonTest, SelectsWhatPaneOneLacksAndUnselectsPairsOfOtherLength) {
    m_drives.make_file({.path = "C:\\Rechts\\a.txt", .size = 10});
    m_drives.make_file({.path = "C:\\Rechts\\b.txt", .size = 20});
    m_drives.make_file({.path = "C:\\Rechts\\nur-hier.txt", .size = 5});
    m_drives.make_file({.path = "C:\\Rechts\\Gross.txt", .size = 5});
    m_drives.make_folder("C:\\Rechts\\Unterordner");
    m_drives.make_file({.path = "D:\\Links\\a.txt", .size = 10});
    m_drives.make_file({.path = "D:\\Links\\b.txt", .size = 25});
    m_drives.make_file({.path = "D:\\Links\\gross.txt", .size = 7});
    m_drives.make_file({.path = "D:\\Links\\nur-links.txt", .size = 1});
    list(0, "C:\\Rechts");
    // Listed last: the folder-name list now holds pane 1's folders only.
    list(1, "D:\\Links");
    select(0, {"..", "Unterordner", "b.txt"});
    select(1, {"a.txt", "b.txt", "nur-links.txt"});

    compare();
    EXPECT_EQ(selected(0), "Gross.txt|a.txt|nur-hier.txt");
    EXPECT_EQ(selected(1), "a.txt|nur-links.txt");
    EXPECT_TRUE(m_desktop.messages().isEmpty());
}

TEST_F(FolderComparisonTest, ALengthThatCannotBeReadCountsAsEqual) {
    m_drives.make_file({.path = "C:\\Rechts\\weg.txt", .size = 3});
    m_drives.make_file({.path = "D:\\Links\\weg.txt", .size = 4});
    list(0, "C:\\Rechts");
    list(1, "D:\\Links");
    select(1, {"weg.txt"});
    // Gone since the listing: its pair counts as equal, so pane 0 selects it.
    QFile::remove(m_drives.host("D:\\Links\\weg.txt"));
    compare();
    EXPECT_EQ(selected(0), "weg.txt");
    EXPECT_EQ(selected(1), "weg.txt");
}

TEST_F(FolderComparisonTest, TheLineOfAnEmptyDriveIsNeverSelected) {
    m_drives.make_file("D:\\x.txt");
    list(0, "E:\\");
    list(1, "D:\\");
    compare();
    EXPECT_EQ(model(0).text(0), "Keine Dateien gefunden");
    EXPECT_EQ(selected(0), "");
}

} // namespace

} // namespace zr
