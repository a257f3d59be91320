/*
 * Checks leaving the main program when its program directory sits on a small tmpfs mounted as
 * drive E:, which a test fills up. SetUp writes a profile and general.inf there. start() builds
 * the program with a spy on its quit signal and runs the start-up sequence, and leave() triggers
 * the menu item that ends the program. Each test then compares the program directory's files and
 * the desktop's recorded messages with what was there before.
 */
#include "main/editor/form58.h"
#include "main/panes/form4.h"
#include "main/panes/main_menus.h"
#include "main/startup/form30.h"
#include "main/startup/main_program.h"
#include "main/startup/profile_settings.h"

#include "tests/main/fileops/host_tree.h"
#include "tests/support/fixed_battery.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/small_tmpfs.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace zr {

namespace {

// Leaving zrmain with its program directory on a disk that is full.
class LeavingFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_tmpfs = std::make_unique<test::SmallTmpfs>(m_drives.root(u'E'));
        // Mounting may not be possible where the tests run; the test is then skipped with the
        // reason instead of failing.
        if (!m_tmpfs->mounted())
            GTEST_SKIP() << m_tmpfs->reason().toStdString();
        m_drives.make_folder("E:\\Zonderel");
        m_drives.settings().put("boot", "dir", "E:\\Zonderel\\");
        // The screen size is given at 15 units per pixel, and the bounds below use the same units.
        ProfileSettings profile = new_profile_settings("Anna", QSizeF(1024 * 15, 768 * 15));
        profile.left = 1500;
        profile.top = 1500;
        profile.width = 9000;
        profile.height = 6000;
        m_drives.make_file("E:\\Zonderel\\settings.0", profile_file_bytes(profile));
        // A run counter of 5 followed by five empty lines, six CR LF lines in all.
        m_drives.make_file("E:\\Zonderel\\general.inf", " 5 \r\n\r\n\r\n\r\n\r\n\r\n");
    }
    void TearDown() override {
        m_program.reset();
        // Editor windows still standing after the program goes are collected first and deleted
        // afterwards, so nothing is deleted while the top-level list is being walked.
        QList<QWidget*> editors;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<Form58*>(window))
                editors << window;
        qDeleteAll(editors);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Form4& start() {
        m_program = std::make_unique<MainProgram>(m_services, m_battery);
        // The spy is made before start(), so a quit requested during start-up is also counted.
        m_quit = std::make_unique<QSignalSpy>(m_program.get(), &MainProgram::quit_requested);
        m_program->start();
        EXPECT_NE(m_program->startup_window(), nullptr);
        emit m_program->startup_window()->sequence_due();
        EXPECT_NE(m_program->main_window(), nullptr);
        return *m_program->main_window();
    }
    void leave() { m_program->main_window()->menus().item("datei_beenden")->trigger(); }
    QByteArray profile() const { return m_drives.content("E:\\Zonderel\\settings.0"); }
    QByteArray general() const { return m_drives.content("E:\\Zonderel\\general.inf"); }
    QStringList program_dir() const { return test::host_tree(m_drives.host("E:\\Zonderel")); }

    // Drives C and E; E is the drive the tmpfs is mounted on in SetUp.
    test::TempDrives m_drives{"CE"};
    std::unique_ptr<test::SmallTmpfs> m_tmpfs;
    test::RecordingLauncher m_launcher;
    test::ScriptedDesktop m_desktop;
    test::FixedBattery m_battery;
    Services m_services{m_drives.settings(), m_drives.fs(), m_launcher, m_desktop};
    std::unique_ptr<MainProgram> m_program;
    std::unique_ptr<QSignalSpy> m_quit;
};

} // namespace

TEST_F(LeavingFaultsTest, OnAFullDiskTheOldProfileAndGeneralInfStay) {
    const QByteArray old_profile = profile();
    const QByteArray old_general = general();
    // The full case runs first, so the second pass starts from the unchanged files and the counter
    // can only move from 5 to 6.
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "with room");
        Form4& window = start();
        // Something to write: the status bar goes, and the run counter climbs.
        window.menus().symbolleisten_statusleiste->trigger();
        if (full) {
            // The filler is a file by this name in E:'s root, which the other pass removes to make
            // room again.
            ASSERT_TRUE(m_tmpfs->fill("füller"));
        } else {
            ASSERT_TRUE(QFile::remove(m_drives.root(u'E') + "/füller"));
        }
        leave();
        EXPECT_EQ(m_quit->count(), 1) << "the program ends all the same";
        EXPECT_TRUE(m_desktop.messages().isEmpty());
        EXPECT_EQ(program_dir(), (QStringList{"general.inf", "settings.0"}))
            << "no temporary file is left";
        if (full) {
            EXPECT_EQ(profile(), old_profile);
            EXPECT_EQ(general(), old_general);
        } else {
            EXPECT_NE(profile(), old_profile);
            // The counter read as 5 at start is written back one higher, framed by a space on each
            // side.
            EXPECT_EQ(general().left(5), " 6 \r\n");
        }
        // Each pass needs its own program, since start() builds a new one and replaces the spy.
        m_program.reset();
    }
}

TEST_F(LeavingFaultsTest, AnEditorTextThatCannotBeSavedKeepsTheProgramRunning) {
    m_drives.make_file("E:\\brief.txt", "alt");
    start();
    ASSERT_TRUE(m_drives.fs().change_drive(u'E'));
    ASSERT_TRUE(m_drives.fs().change_directory("E:\\"));
    m_program->main_window()->open_editor("brief.txt", "E:\\");
    Form58* editor = nullptr;
    // open_editor returns nothing to hold, so the editor is found among the top-level windows; the
    // last visible one is taken.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<Form58*>(top); candidate && candidate->isVisible())
            editor = candidate;
    ASSERT_NE(editor, nullptr);
    // The text is given as UTF-8 bytes and is read back below as the same string.
    editor->RichTextBox1->setPlainText("neu und l\xc3\xa4nger");
    const QByteArray old_profile = profile();
    ASSERT_TRUE(m_tmpfs->fill("füller"));

    // Yes answers the question about saving the changed text; the failed save then adds a second
    // message and leaving stops.
    m_desktop.answer_messages({MessageAnswer::yes});
    leave();
    // Nothing is ended or written: the editor keeps its text and change count, and both the file
    // and the profile stay as they were.
    EXPECT_EQ(m_quit->count(), 0);
    ASSERT_EQ(m_desktop.messages().size(), 2);
    EXPECT_EQ(m_desktop.messages()[0].buttons, MessageButtons::yes_no_cancel);
    EXPECT_EQ(m_desktop.messages()[1].text,
              QString::fromUtf8("Die Datei E:\\brief.txt konnte nicht gespeichert werden.\n\n"
                                "Datenträger ist voll."));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->Changes->text(), "1");
    EXPECT_EQ(editor->RichTextBox1->toPlainText(), QString::fromUtf8("neu und länger"));
    EXPECT_EQ(m_drives.content("E:\\brief.txt"), "alt");
    EXPECT_EQ(profile(), old_profile);
    EXPECT_TRUE(m_program->main_window()->isVisible());

    // Not saving lets the program go.
    m_desktop.answer_messages({MessageAnswer::no});
    // Answering No drops the changes, and leaving now ends the program without touching the file.
    leave();
    EXPECT_EQ(m_quit->count(), 1);
    EXPECT_EQ(m_drives.content("E:\\brief.txt"), "alt");
}

} // namespace zr
