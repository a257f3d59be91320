/*
 * Tests the drive tools against temporary DOS-style drives, a scripted desktop that answers modal
 * dialogs and message boxes, and a launcher that records each start. Each test registers a handler
 * for the next dialog with when_shown, calls a DriveTools method or a main-window action, and then
 * checks the recorded command lines, window styles, messages and the desktop's busy depth. The
 * fixture builds Services, Form8 and DriveTools in that order because each takes references to the
 * ones before it.
 */
#include "main/panes/form4.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"
#include "main/tools/drive_commands.h"
#include "main/tools/drive_tools.h"
#include "main/tools/form17.h"
#include "main/tools/form34.h"
#include "main/tools/form42.h"

#include "tests/main/tools/recording_cd_device.h"
#include "tests/support/fixed_battery.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace zr {

namespace {

// Keeps the row order, so the list comparisons below also check the order in which a dialog lists
// the drives.
QStringList texts_of(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

// Drives A: removable with a device, B: removable without one, C: fixed with the program
// directory, E: a CD-ROM drive.
class DriveToolsTest : public testing::Test {
protected:
    // Drive C: is not added here; it exists through the TempDrives member's argument. A: alone
    // gets a label, so only A: is shown with a bracketed name in the lists.
    DriveToolsTest() {
        m_drives.add_drive(
            u'A', {DriveType::removable, QStringLiteral("DATEN"), QStringLiteral("/dev/zr-stick")});
        m_drives.add_drive(u'B', {DriveType::removable, {}, {}});
        m_drives.add_drive(u'E', {DriveType::cdrom, {}, {}});
        m_drives.make_folder("C:\\Zonderel");
        // The trailing backslash is part of the value, and a format test passes this same string
        // as the program directory whose drive must be refused.
        m_state.program_dir = QStringLiteral("C:\\Zonderel\\");
        m_services = std::make_unique<Services>(
            Services{m_drives.settings(), m_drives.fs(), m_launcher, m_desktop});
        m_data = std::make_unique<Form8>(m_drives.fs(), m_battery, m_desktop);
        m_tools = std::make_unique<DriveTools>(m_state, *m_services, *m_data);
    }
    // DriveTools is dropped and deferred deletes are flushed while the desktop, launcher and
    // drives it refers to still exist.
    ~DriveToolsTest() override {
        m_tools.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The dialog the next tool shows, handled by the action.
    template <typename Form> void when_shown(std::function<void(Form&)> action) {
        // The handler returns 0 as the modal result, whatever buttons the action clicked.
        m_desktop.on_show_modal([action](QWidget& window) {
            auto* form = dynamic_cast<Form*>(&window);
            // A dialog of the wrong type records a failure but still returns, so the tool goes on
            // with a dialog nobody filled in.
            EXPECT_NE(form, nullptr);
            if (form)
                action(*form);
            return 0;
        });
    }
    // The text must match one item in full, label included. When ASSERT_EQ fails it returns only
    // from this helper, so the caller goes on and clicks with nothing chosen.
    static void choose(QListWidget& list, const QString& text) {
        const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list.setCurrentItem(found.first());
    }

    test::TempDrives m_drives{QStringLiteral("C")};
    test::ScriptedDesktop m_desktop;
    test::RecordingLauncher m_launcher;
    test::FixedBattery m_battery;
    ProgramState m_state;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<Form8> m_data;
    std::unique_ptr<DriveTools> m_tools;
};

} // namespace

// Quick format starts checked, and the two expected lines differ only in the /Q switch before
// /Autotest.
TEST_F(DriveToolsTest, TheFormatDialogOffersRemovableDrivesAndStartsTheExactLine) {
    const struct {
        bool quick;
        const char* line;
    } cases[] = {{true, "COMMAND.COM /C FORMAT.COM /Q/Autotest a:"},
                 {false, "COMMAND.COM /C FORMAT.COM /Autotest a:"}};
    // The tool builds a new dialog on each call, so the handler is registered again for each case.
    for (const auto& c : cases) {
        when_shown<Form42>([&](Form42& form) {
            EXPECT_EQ(form.windowTitle(), "Datenträger formatieren");
            EXPECT_EQ(form.TabStrip1->count(), 1);
            EXPECT_EQ(form.TabStrip1->tabText(0), "Allgemein");
            EXPECT_EQ(form.Label1->text(), "Wählen Sie das Laufwerk aus");
            // Only removable drives are offered: fixed C: and CD-ROM E: are missing, while B: is
            // listed even though it has no device.
            EXPECT_EQ(texts_of(*form.List1), (QStringList{"a: [DATEN]", "b:"}));
            EXPECT_EQ(form.Check1->text(), "&Schnellformatierung");
            EXPECT_TRUE(form.Check1->isChecked());
            EXPECT_EQ(form.Label2->text(), "Eine Schnellformatierung ist nur dann möglich, wenn "
                                           "die Diskette bereits formatiert ist.");
            EXPECT_TRUE(form.Command1->isDefault());
            choose(*form.List1, QStringLiteral("a: [DATEN]"));
            form.Check1->setChecked(c.quick);
            form.Command1->click();
        });
        m_tools->format_disk();
    }
    // One record per run, in the order of the cases, and each started hidden.
    ASSERT_EQ(m_launcher.records().size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        EXPECT_EQ(m_launcher.records()[i].command_line, QString::fromUtf8(cases[i].line));
        EXPECT_EQ(m_launcher.records()[i].style, WindowStyle::hidden);
    }
    // The busy depth must be back at zero after both runs.
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

TEST_F(DriveToolsTest, FormatNeverStartsForADriveItMustNotTouch) {
    // No drive chosen, a removable drive without a device, a caller's fixed drive, and the
    // drive of the program directory.
    when_shown<Form42>([](Form42& form) { form.Command1->click(); });
    m_tools->format_disk();
    when_shown<Form42>([](Form42& form) {
        choose(*form.List1, QStringLiteral("b:"));
        form.Command1->click();
    });
    m_tools->format_disk();
    format_disk(m_drives.fs(), m_launcher, m_desktop, m_state.program_dir, QStringLiteral("c:"),
                true);
    // Here the program directory lies on A:, so A:, which the dialog test formats, must be refused
    // as well.
    format_disk(m_drives.fs(), m_launcher, m_desktop, QStringLiteral("A:\\Zonderel\\"),
                QStringLiteral("a:"), true);
    EXPECT_TRUE(m_launcher.records().isEmpty());
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

// Unlike formatting, relabelling lists every drive, fixed and CD-ROM included.
TEST_F(DriveToolsTest, TheLabelDialogOffersEveryDriveAndElevenCharacters) {
    const struct {
        const char* typed;
        const char* line;
    } cases[] = {
        {"", "label.exe a: "},
        {"Urlaub 2024", "label.exe a: Urlaub 2024"},
        {"ZWÖLF ZEICHEN", "label.exe a: ZWÖLF ZEICH"},
        {"ÄÄÄÄÄÄÄÄÄÄÄÄ", "label.exe a: ÄÄÄÄÄÄÄÄÄÄÄ"},
    };
    for (const auto& c : cases) {
        when_shown<Form17>([&](Form17& form) {
            EXPECT_EQ(form.windowTitle(), "Datenträger umbenennen");
            EXPECT_EQ(form.Label1->text(), "Wählen Sie ein Laufwerk aus");
            EXPECT_EQ(form.Label2->text(), "Neue Datenträgerbezeichnung:");
            EXPECT_EQ(texts_of(*form.List1), (QStringList{"a: [DATEN]", "b:", "c:", "e:"}));
            EXPECT_EQ(form.Text1->maxLength(), 11);
            choose(*form.List1, QStringLiteral("a: [DATEN]"));
            QTest::keyClicks(form.Text1, QString::fromUtf8(c.typed));
            form.Command1->click();
        });
        m_tools->relabel_disk();
    }
    QStringList expected;
    for (const auto& c : cases)
        expected << QString::fromUtf8(c.line);
    EXPECT_EQ(m_launcher.command_lines(), expected);
    // Only the first record's window style is checked.
    EXPECT_EQ(m_launcher.records()[0].style, WindowStyle::hidden);
}

// Text that begins with a drive letter does not take the place of a drive chosen in the list.
TEST_F(DriveToolsTest, ALabelWithoutAChosenDriveStartsNothing) {
    when_shown<Form17>([](Form17& form) {
        form.Text1->setText(QStringLiteral("a:NEU"));
        form.Command1->click();
    });
    m_tools->relabel_disk();
    EXPECT_TRUE(m_launcher.records().isEmpty());
}

TEST_F(DriveToolsTest, TheCopyDialogCopiesTheChosenDiskOnceAtATime) {
    m_drives.make_file("A:\\brief.txt", "Hallo");
    int copy_dialogs = 0;
    when_shown<Form34>([&](Form34& form) {
        ++copy_dialogs;
        EXPECT_EQ(form.windowTitle(), "Datenträger kopieren");
        EXPECT_EQ(form.TabStrip1->tabText(0), "Allgemein");
        EXPECT_EQ(form.Label1->text(), "Wählen Sie das zu kopierende Laufwerk aus:");
        EXPECT_EQ(form.Label2->text(),
                  "ACHTUNG! Alle Dateien auf der Zieldiskette werden gelöscht.");
        EXPECT_EQ(texts_of(*form.List1), (QStringList{"a: [DATEN]", "b:"}));
        form.Command1->click(); // nothing chosen yet: nothing happens
        EXPECT_TRUE(m_desktop.messages().isEmpty());
        choose(*form.List1, QStringLiteral("a: [DATEN]"));
        form.Command1->click();
    });
    // The walk lets events run; a second start meanwhile is ignored.
    m_desktop.at_pump(1, [this] { m_tools->copy_disk(); });
    // The first message is answered ok and the second, the prompt for the target disk, with
    // cancel.
    m_desktop.answer_messages({MessageAnswer::ok, MessageAnswer::cancel});

    m_tools->copy_disk();

    // The copy_disk started from inside the first pump showed no second dialog.
    EXPECT_EQ(copy_dialogs, 1);
    ASSERT_EQ(m_desktop.messages().size(), 2);
    EXPECT_EQ(m_desktop.messages()[1].text, "Legen Sie die Zieldiskette ein");
    // After the cancel, no temporary file of the copy is left in the program directory.
    EXPECT_FALSE(m_drives.host_exists("C:\\Zonderel\\~dcopy.tmp"));
    EXPECT_FALSE(m_drives.host_exists("C:\\Zonderel\\~vqd1.tmp"));
}

TEST_F(DriveToolsTest, TheCopyDialogFollowsTheMediaWhileItIsOpen) {
    when_shown<Form34>([&](Form34& form) {
        choose(*form.List1, QStringLiteral("b:"));
        m_drives.add_drive(u'D', {DriveType::removable, QStringLiteral("NEU"), {}});
        m_drives.fs().refresh_drives(); // as the mount watch does
        // The new drive D: is listed in letter order, while b:, chosen before the refresh, stays
        // current and selected.
        EXPECT_EQ(texts_of(*form.List1), (QStringList{"a: [DATEN]", "b:", "d: [NEU]"}));
        ASSERT_NE(form.List1->currentItem(), nullptr);
        EXPECT_EQ(form.List1->currentItem()->text(), "b:");
        EXPECT_TRUE(form.List1->currentItem()->isSelected());
    });
    m_tools->copy_disk();
    // The handler never clicks Command1, so no copy starts and no message is shown.
    EXPECT_TRUE(m_desktop.messages().isEmpty());
}

// No drive argument and no path: each tool is started by its bare file name, in the call order.
TEST_F(DriveToolsTest, CheckAndDefragmentStartTheSystemsToolsByBareName) {
    m_tools->check_disk();
    m_tools->defragment();
    EXPECT_EQ(m_launcher.command_lines(), (QStringList{"scandskw.exe", "defrag.exe"}));
    for (const auto& record : m_launcher.records())
        EXPECT_EQ(record.style, WindowStyle::normal_focus);
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

TEST_F(DriveToolsTest, TheMainWindowsItemsReachTheToolsAndTheMediaControl) {
    // The CD-ROM actions take the program to start from the open= entry of E:'s autorun.inf.
    m_drives.make_file("E:\\autorun.inf", "open=setup.exe\r\n");
    Form4 window(m_state, *m_services, *m_data);
    auto device = std::make_unique<test::RecordingCdDevice>(test::RecordingCdDevice::Setup{});
    test::RecordingCdDevice& recorded = *device;
    // The device is moved into the media control; the reference kept beforehand lets the test read
    // its recorded calls.
    window.MMControl1.set_device(std::move(device));
    const auto trigger = [&](const char* name) {
        QAction* item = window.findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    };
    // Only launches made after the window was built are compared.
    const qsizetype before = m_launcher.records().size();

    trigger("k3_pause");
    EXPECT_TRUE(recorded.is_open());
    trigger("k3_stop");
    EXPECT_FALSE(recorded.is_open());
    // Each command opens the device first, so the second open comes before stop, and stop ends
    // with a close.
    EXPECT_EQ(recorded.calls(), (QStringList{"open", "pause", "open", "stop", "close"}));
    trigger("extras_prüfen");
    trigger("datenträger_defrag");
    trigger("extras_cdromstarten");
    trigger("k3_cdromstarten");

    // Both CD-ROM actions start the same program, prefixed with the CD-ROM drive e:.
    EXPECT_EQ(m_launcher.command_lines().mid(before),
              (QStringList{"scandskw.exe", "defrag.exe", "e:\\setup.exe", "e:\\setup.exe"}));
}

} // namespace zr
