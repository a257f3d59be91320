/*
 * Runs the main program against a temporary home folder mapped as drive C:, with a fake volume
 * source whose shares become further drive letters. The fixture builds the drive map from the
 * settings and the volume source. It hands that map, the recording launcher and the scripted
 * desktop to the program, which is built only when a test calls start(). Helpers read the panes,
 * captions and drive box straight off the main window. medium() changes the share list and then
 * refreshes the drive map.
 */
#include "main/panes/form4.h"
#include "main/panes/pane_list.h"
#include "main/startup/form30.h"
#include "main/startup/main_program.h"

#include "tests/support/fake_volume_source.h"
#include "tests/support/fixed_battery.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_home.h"

#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <unistd.h>

namespace zr {

namespace {

// zrmain as an installation starts it, on the default drive map: the program directory is
// ~/.local/share/Zonderel, C: the home folder. A desktop share stands in for a medium that
// comes and goes; refresh_drives() is what the mount watch runs when it does.
class HomeDriveTest : public ::testing::Test {
protected:
    // The working directory is saved here and restored in the destructor, so whatever the run does
    // to the process's current directory does not reach later tests; if getcwd fails it stays
    // empty and nothing is restored.
    HomeDriveTest() {
        char buffer[PATH_MAX];
        if (getcwd(buffer, sizeof buffer))
            m_saved_directory = buffer;
        for (const char* folder : {"/.local/share/Zonderel", "/Dokumente", "/Bilder"})
            QDir().mkpath(m_home.path() + QString::fromUtf8(folder));
        // Opening a temporary QFile for writing creates the empty file, which closes again when
        // the temporary goes at the end of the statement.
        QFile(m_home.path() + QStringLiteral("/brief.txt")).open(QIODevice::WriteOnly);
        QFile(m_medium.path() + QStringLiteral("/auf-dem-stick.txt")).open(QIODevice::WriteOnly);
        // The boot directory names the folder made above by its path on drive C:, the home folder.
        m_settings.put("boot", "dir", "C:\\.local\\share\\Zonderel\\");
    }
    ~HomeDriveTest() override {
        // The program goes first and its deferred deletions run while the drive map still exists;
        // only then is the drive map destroyed and the directory restored.
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_fs.reset();
        if (!m_saved_directory.isEmpty())
            (void)chdir(m_saved_directory.constData());
    }

    Form4& start() {
        m_program = std::make_unique<MainProgram>(m_services, m_battery);
        m_program->start();
        // Emitting sequence_due runs the start-up sequence at once instead of waiting on the
        // start-up window's timer.
        emit m_program->startup_window()->sequence_due();
        Form4& window = *m_program->main_window();
        // Making the main window active lets the key clicks and focus changes of the tests reach
        // its views.
        QApplication::setActiveWindow(&window);
        return window;
    }
    void medium(bool inserted) {
        if (inserted)
            m_volumes.add_share(m_medium.path());
        else
            m_volumes.remove_share(m_medium.path());
        // The fake source only changes its share list; the drive box and drive letters see the
        // change only after this refresh.
        m_fs->refresh_drives();
    }
    QStringList pane_texts(int pane) const {
        const PaneModel& model = m_program->main_window()->pane_models[std::size_t(pane)];
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.text(row);
        return texts;
    }
    QStringList drive_box() const {
        const QComboBox& box = *m_program->main_window()->Drive1;
        QStringList texts;
        for (int i = 0; i < box.count(); ++i)
            texts << box.itemText(i);
        return texts;
    }
    QString caption(int pane) const {
        return m_program->main_window()->Label12[std::size_t(pane)]->text();
    }
    QAbstractItemView& view(int pane) {
        return *m_program->main_window()->ListView1[std::size_t(pane)]->current_view();
    }
    // As the user picks a drive in the box.
    void choose_drive(const QString& drive) {
        QComboBox& box = *m_program->main_window()->Drive1;
        // Items carry text after the letter, such as "c: [name]", so the drive is found by prefix.
        const int index = box.findText(drive, Qt::MatchStartsWith);
        // A failed assertion returns only from this helper, which is why the tests check the
        // caption with ASSERT right after choosing.
        ASSERT_GE(index, 0) << drive.toStdString();
        box.setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so it is emitted by hand, as a real pick in the
        // box would do.
        emit box.activated(index);
    }
    void focus(int pane) {
        view(pane).setFocus(Qt::OtherFocusReason);
        // Running events lets the focus change be handled before the next step acts on the pane.
        QCoreApplication::processEvents();
    }

    test::TempHome m_home;
    QTemporaryDir m_medium;
    test::MemorySettingsStore m_settings;
    test::FakeVolumeSource m_volumes;
    // Declared after the settings and volume source it is built from, and before the services that
    // take it by reference; reordering these members would hand them unbuilt objects.
    std::unique_ptr<LinuxDosFs> m_fs = std::make_unique<LinuxDosFs>(m_settings, m_volumes);
    test::RecordingLauncher m_launcher;
    test::ScriptedDesktop m_desktop;
    test::FixedBattery m_battery;
    Services m_services{m_settings, *m_fs, m_launcher, m_desktop};
    std::unique_ptr<MainProgram> m_program;
    QByteArray m_saved_directory;
};

} // namespace

TEST_F(HomeDriveTest, TheFirstWindowShowsTheHomeFolder) {
    start();
    EXPECT_EQ(caption(0), "C:\\");
    EXPECT_EQ(caption(1), "C:\\");
    EXPECT_EQ(pane_texts(0), (QStringList{"Bilder", "Dokumente", "brief.txt"}));
    // The home drive is labelled with the user name, and z: is already there before any share is
    // added.
    EXPECT_EQ(drive_box(), (QStringList{"c: [" + test::TempHome::user_name() + "]", "z:"}));
    EXPECT_EQ(m_program->state().program_dir, "C:\\.local\\share\\Zonderel\\");
}

TEST_F(HomeDriveTest, TheDriveBoxFollowsTheMediaAndAPaneOfAGoneMediumListsCRootNext) {
    Form4& window = start();
    medium(true);
    // Inserting the medium adds one letter, d:, to the two present at start.
    EXPECT_EQ(drive_box().size(), 3);
    EXPECT_TRUE(drive_box().contains("d:"));

    focus(1);
    choose_drive("d:");
    ASSERT_EQ(caption(1), "D:\\");
    EXPECT_EQ(pane_texts(1), QStringList{"auf-dem-stick.txt"});

    medium(false);
    EXPECT_TRUE(drive_box().contains("d:")) << "a letter once given stays";
    EXPECT_TRUE(window.Drive1->currentText().startsWith("d:"));
    // Ctrl+R refreshes the pane whose drive has gone, and the pane falls back to the root of C:.
    QTest::keyClick(&view(1), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(caption(1), "C:\\");

    // The other pane had the focus when the medium went.
    medium(true);
    choose_drive("d:");
    ASSERT_EQ(caption(1), "D:\\");
    focus(0);
    // The medium goes while pane 0 has the focus, so pane 1 meets the loss only when it acts
    // again, here by going up with Backspace.
    medium(false);
    focus(1);
    QTest::keyClick(&view(1), Qt::Key_Backspace);
    EXPECT_EQ(caption(1), "C:\\");
}

TEST_F(HomeDriveTest, TheMountTableMayChangeDuringAListing) {
    Form4& window = start();
    medium(true);
    focus(0);
    // The listing ends only after three polls, and each poll pumps the desktop, which fires the
    // changes scheduled on the next three pumps: gone, back, gone.
    m_launcher.set_polls_until_end(3);
    const int pumps = m_desktop.pump_count();
    m_desktop.at_pump(pumps + 1, [this] { medium(false); });
    m_desktop.at_pump(pumps + 2, [this] { medium(true); });
    m_desktop.at_pump(pumps + 3, [this] { medium(false); });
    QTest::keyClick(&view(0), Qt::Key_R, Qt::ControlModifier);
    ASSERT_GE(m_desktop.pump_count(), pumps + 3) << "the listing's wait let the changes run";

    EXPECT_EQ(caption(0), "C:\\");
    EXPECT_EQ(pane_texts(0), (QStringList{"Bilder", "Dokumente", "brief.txt"}));
    EXPECT_TRUE(window.Label4->text().endsWith("MB frei"));
    // The busy count is back at zero, so the listing finished even though the mount table changed
    // under it.
    EXPECT_EQ(m_program->state().listing_busy, 0);
    // d: stays in the box although the medium ended up gone, because a letter once given is kept.
    EXPECT_EQ(drive_box().size(), 3);
    EXPECT_TRUE(window.Drive1->currentText().startsWith("c:"));
    EXPECT_EQ(m_launcher.records().size(), 3) << "one listing for each pane, and this one";
}

} // namespace zr
