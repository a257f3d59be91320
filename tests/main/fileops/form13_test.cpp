/*
 * Tests for Form13, the file properties dialog opened by show_file_properties. Each test scripts
 * the person's part through the scripted desktop: the dialog comes up modal, a lambda reads and
 * clicks its widgets, and the test then checks the drive, the program folder and the recording
 * launcher. Check1 to Check4 show the attribute bits and Chg is a hidden marker that a click sets.
 * Check5, Text1, Text2 and Check6 carry the date and time request. The last test also runs the
 * built zrtask on the request the dialog left, to check the whole path to the file's modification
 * time.
 */
#include "main/fileops/form13.h"
#include "main/startup/program_state.h"

#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/settings_file_copy.h"
#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace zr {

namespace {

// The stamp and request files that a date change leaves in the program folder.
const QString stamp_path = QStringLiteral("C:\\Zonderel\\~setdate.tmp");
const QString request_path = QStringLiteral("C:\\Zonderel\\~setdatetime.tmp");

class Form13Test : public testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        m_drives.make_folder("C:\\Daten");
        ASSERT_TRUE(m_drives.fs().change_directory("C:\\Daten"));
        // The trailing backslash matters: the launch is expected as C:\Zonderel\zrtask.exe.
        m_state.program_dir = QStringLiteral("C:\\Zonderel\\");
    }

    void require_user_attributes() {
        if (!m_drives.user_xattrs_supported())
            GTEST_SKIP() << "no user extended attributes on the temporary file system";
    }

    // Opens the dialog for the item; the action plays the person's part.
    void show(const std::optional<QString>& item, std::function<void(Form13&)> action) {
        // The handler captures action by reference and only runs inside show_file_properties
        // below, while this call is still running.
        m_desktop.on_show_modal([&](QWidget& window) {
            auto* dialog = qobject_cast<Form13*>(&window);
            EXPECT_NE(dialog, nullptr);
            if (dialog)
                action(*dialog);
            // The value returned stands for the modal result; the dialog's own result is read
            // inside the action where needed.
            return 0;
        });
        Services services{m_drives.settings(), m_drives.fs(), m_launcher, m_desktop};
        PropertiesContext context{m_state, services, item};
        // Comparing the modal count before and after checks that exactly one modal dialog was
        // shown for the item.
        const int shown = m_desktop.modal_count();
        show_file_properties(context);
        EXPECT_EQ(m_desktop.modal_count(), shown + 1);
    }

    std::uint32_t attributes(const QString& name) { return m_drives.fs().attributes(name).value(); }

    test::TempDrives m_drives{"C"};
    test::ScriptedDesktop m_desktop;
    test::RecordingLauncher m_launcher;
    ProgramState m_state;
};

} // namespace

TEST_F(Form13Test, ShowsTheAttributesAndOkWithoutChangesKeepsThem) {
    require_user_attributes();
    struct Case {
        const char* name;
        std::uint32_t attributes;
        const char* ticked; // Check1 to Check4
        const char* marker;
    };
    // The ticked strings show Check1 to Check4 as read-only, archive and then the two remaining
    // bits: archive with read-only gives 1100, hidden with system gives 0011. Chg starts as 1 here
    // for each item with any bit set and as 0 for notiz.txt with none.
    const Case cases[] = {
        {"brief.txt", attr::archive | attr::read_only, "1100", "1"},
        {"notiz.txt", 0, "0000", "0"},
        {"Ablage", attr::directory | attr::hidden | attr::system, "0011", "1"},
        {"Alles", attr::directory | 1 | 2 | 4 | 32, "1111", "1"},
    };
    m_drives.make_file({.path = "C:\\Daten\\brief.txt", .attributes = cases[0].attributes});
    m_drives.make_file({.path = "C:\\Daten\\notiz.txt", .attributes = cases[1].attributes});
    m_drives.make_folder("C:\\Daten\\Ablage", cases[2].attributes);
    m_drives.make_folder("C:\\Daten\\Alles", cases[3].attributes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(attributes(c.name), c.attributes);
        show(QString::fromLatin1(c.name), [&](Form13& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Dateieigenschaften");
            QString ticked;
            for (QCheckBox* box : {dialog.Check1, dialog.Check2, dialog.Check3, dialog.Check4})
                ticked += box->isChecked() ? u'1' : u'0';
            EXPECT_EQ(ticked, c.ticked);
            EXPECT_EQ(dialog.Chg->text(), c.marker);
            EXPECT_EQ(dialog.Dateiname->text(), c.name);
            // The name and the marker sit in hidden fields of the dialog.
            EXPECT_TRUE(dialog.Dateiname->isHidden());
            EXPECT_TRUE(dialog.Chg->isHidden());
            dialog.Command1->click();
        });
        // Ok without touching a box leaves every bit as it was.
        EXPECT_EQ(attributes(c.name), c.attributes);
    }
    EXPECT_TRUE(m_launcher.records().isEmpty());
}

TEST_F(Form13Test, ClickingABoxMarksTheChangeAndOkWritesIt) {
    m_drives.make_file("C:\\Daten\\brief.txt", "x");
    show(QStringLiteral("brief.txt"), [](Form13& dialog) {
        EXPECT_EQ(dialog.Chg->text(), "0");
        dialog.Check1->click();
        // A click on any box sets the marker, and Ok then writes the ticked set, here read-only
        // alone.
        EXPECT_EQ(dialog.Chg->text(), "1");
        dialog.Command1->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    EXPECT_EQ(attributes("brief.txt"), attr::read_only);
}

TEST_F(Form13Test, CancelAndADriveItemChangeNothing) {
    m_drives.make_file("C:\\Daten\\brief.txt", "x");
    struct Case {
        const char* item;
        bool cancel;
    };
    // One run cancels after ticking everything; the other clicks Ok on the drive item c:, which
    // carries no name.
    for (const Case& c : {Case{"brief.txt", true}, Case{"c:", false}}) {
        SCOPED_TRACE(c.item);
        show(QString::fromLatin1(c.item), [&](Form13& dialog) {
            dialog.Check1->click();
            dialog.Check5->click();
            dialog.Check6->click();
            (c.cancel ? dialog.Command2 : dialog.Command1)->click();
        });
        EXPECT_EQ(attributes("brief.txt"), 0u);
        // The current folder must not take the changes in place of the drive item.
        EXPECT_EQ(attributes("C:\\Daten"), attr::directory);
        EXPECT_FALSE(m_drives.host_exists(stamp_path));
        EXPECT_FALSE(m_drives.host_exists(request_path));
    }
    EXPECT_TRUE(m_launcher.records().isEmpty());
}

// The request as zrmain makes it, carried out by the built zrtask started as zrmain starts
// it: in the program directory, with the file named with its folder.
TEST_F(Form13Test, TheDateAndTimeArriveThroughZrtask) {
    // zrtask runs as its own process, so the boot folder setting is written out to the settings
    // file it reads.
    m_drives.settings().put("boot", "dir", "C:\\Zonderel");
    test::copy_to_settings_file(m_drives.settings(), {"drives", "boot"});

    struct Case {
        const char* date;
        const char* time;
        bool present;
        QDateTime moment; // invalid: the present one
    };
    const Case cases[] = {
        {"24.12.1999", "14:30:00", false, QDateTime(QDate(1999, 12, 24), QTime(14, 30, 0))},
        {"24.12.1999", "14:30:00", true, {}},
        {"31.02.1999", "14:30:00", false, {}},
        {"24.12.1999", "25:61:00", false, {}},
        {"", "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time + (c.present ? " Aktuell" : ""));
        // brief.txt is recreated each run dated 5 May 2001 at 8:00, so an unchanged file fails
        // both checks below.
        const QDateTime long_ago(QDate(2001, 5, 5), QTime(8, 0));
        m_drives.make_file({.path = "C:\\Daten\\brief.txt", .content = "x", .modified = long_ago});
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

        show(QStringLiteral("brief.txt"), [&](Form13& dialog) {
            // Check5 asks for the date change, Text1 and Text2 hold the typed fields, and Check6
            // asks for the present moment.
            dialog.Check5->click();
            dialog.Text1->setText(QString::fromLatin1(c.date));
            dialog.Text2->setText(QString::fromLatin1(c.time));
            dialog.Check6->setChecked(c.present);
            dialog.Command1->click();
        });
        // The dialog must have asked for the launch before the test starts zrtask itself.
        ASSERT_EQ(m_launcher.command_lines().constLast(), "C:\\Zonderel\\zrtask.exe /setdatetime");
        QProcess task;
        task.setWorkingDirectory(m_drives.host("C:\\Zonderel")); // as the launcher starts it
        task.start(QStringLiteral(ZR_PROGRAM_DIR_BUILT "/zrtask"), {"/setdatetime"});
        // Only a bound against a zrtask stuck at its failure message.
        if (!task.waitForFinished(60000)) {
            task.kill();
            // Waits again after kill so the process has ended before QProcess goes out of scope.
            task.waitForFinished();
            FAIL() << "zrtask did not end";
        }

        const QDateTime stamped = m_drives.fs().modified("C:\\Daten\\brief.txt").value();
        if (c.moment.isValid()) {
            EXPECT_EQ(stamped, c.moment);
        } else {
            EXPECT_GE(stamped, before);
            EXPECT_LE(stamped, QDateTime::currentDateTime().addSecs(1));
        }
        // zrtask removes both files once it has set the time.
        EXPECT_FALSE(m_drives.host_exists(stamp_path));
        EXPECT_FALSE(m_drives.host_exists(request_path));
    }
}

} // namespace zr
