/*
 * Exercises the proxy dialog Form21 and the configuration dialog Form3 against temporary drives, a
 * recording launcher and a scripted desktop. Form21 reads and writes the proxy section of the
 * settings and, only on Ok, hands its values to an InternetTransfer. Form3 shows two profile flags
 * from ProgramState, stores them and rewrites general.inf on Ok, and opens Form21 and the file
 * types dialog Form70 through the desktop's show_modal hook. The hook lets a test act inside a
 * modal window while it is open, because the window is gone once the modal call returns.
 */
#include "main/internet/internet_transfer.h"
#include "main/panes/form70.h"
#include "main/startup/form21.h"
#include "main/startup/form3.h"
#include "main/startup/general_settings.h"
#include "main/startup/profile_files.h"
#include "main/startup/program_state.h"

#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zr {

namespace {

// Path of the general settings file inside the program folder that SetUp creates.
const QString general_path = QStringLiteral("C:\\Zonderel\\general.inf");

class ConfigurationWindowsTest : public ::testing::Test {
protected:
    // Each test starts with the program folder present, program_dir pointing at it with a trailing
    // backslash and every profile flag "0", so flags a test does not toggle read "0".
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        m_state.program_dir = QStringLiteral("C:\\Zonderel\\");
        for (QString& flag : m_state.profile_flags)
            flag = QStringLiteral("0");
    }
    void TearDown() override {
        // Runs pending deferred deletions, so windows released during a test are destroyed before
        // the fixture's members.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Services services() {
        return Services{m_drives.settings(), m_drives.fs(), m_launcher, m_desktop};
    }
    void store_proxy(const QString& setting, const QString& proxy, const QString& host,
                     const QString& port) {
        m_drives.settings().put("proxy", "setting", setting);
        m_drives.settings().put("proxy", "proxy", proxy);
        m_drives.settings().put("proxy", "remotehost", host);
        m_drives.settings().put("proxy", "remoteport", port);
    }
    // The section as stored: every key with its value.
    QStringList proxy_section() {
        QStringList values;
        for (const QString& key : m_drives.settings().keys("proxy"))
            values << key + "=" + m_drives.settings().get("proxy", key);
        return values;
    }
    // The number of the checked option, 0 when none is.
    static int checked_option(const Form21& form) {
        const QRadioButton* options[] = {form.Option1, form.Option2, form.Option3};
        int checked = 0;
        // A second checked option turns the result into -1 and it stays -1, so a form showing two
        // choices at once never matches 1 to 3.
        for (int n = 1; n <= 3; ++n)
            if (options[n - 1]->isChecked())
                checked = checked == 0 ? n : -1;
        return checked;
    }

    // The shared transfer for tests that do not build their own; tests that check transfer
    // defaults make a fresh InternetTransfer.
    test::TempDrives m_drives{"C"};
    test::RecordingLauncher m_launcher;
    test::ScriptedDesktop m_desktop;
    ProgramState m_state;
    InternetTransfer m_transfer;
};

} // namespace

TEST_F(ConfigurationWindowsTest, ProxyDialogWithNothingStoredOffersThePresetAndEmptyFields) {
    Form21 form(m_drives.settings(), m_transfer);
    EXPECT_EQ(form.windowTitle(), "Proxy-Einstellungen");
    EXPECT_EQ(form.Option1->text(), "&Voreinstellung verwenden");
    EXPECT_EQ(form.Option2->text(), "&Direkte Verbindung zum Internet");
    EXPECT_EQ(form.Option3->text(), "&Proxy-Server verwenden");
    EXPECT_EQ(form.Label1->text(), "Proxy:");
    EXPECT_EQ(form.Label2->text(), "Remotehost:");
    EXPECT_EQ(form.Label3->text(), "Remoteport:");
    EXPECT_EQ(form.Command1->text(), "Ok");
    EXPECT_EQ(form.Command2->text(), "Abbrechen");
    // With no stored setting, the preset option is chosen.
    EXPECT_EQ(checked_option(form), 1);
    EXPECT_EQ(form.Text1->text(), "");
    EXPECT_EQ(form.Text2->text(), "");
    EXPECT_EQ(form.Text3->text(), "");
}

TEST_F(ConfigurationWindowsTest, ProxyDialogShowsTheStoredValues) {
    const struct {
        QString setting;
        int option;
    } cases[] = {{"1", 1}, {"2", 2}, {"3", 3}, {" 3", 3}, {"7", 0}, {"", 0}};
    // Leading blanks are tolerated, so " 3" picks option 3, while a value outside 1 to 3 or an
    // empty one leaves every option unchecked; the texts are shown as stored, even a port that is
    // not a number.
    for (const auto& c : cases) {
        store_proxy(c.setting, "cache.lan:3128", "gate.lan", "junk");
        const Form21 form(m_drives.settings(), m_transfer);
        EXPECT_EQ(checked_option(form), c.option) << c.setting.toStdString();
        EXPECT_EQ(form.Text1->text(), "cache.lan:3128");
        EXPECT_EQ(form.Text2->text(), "gate.lan");
        EXPECT_EQ(form.Text3->text(), "junk");
    }
}

TEST_F(ConfigurationWindowsTest, ProxyOkStoresTheTextsAndHandsOverWhatTheTransferTakes) {
    const struct {
        QString port;
        int port_after;
    } cases[] = {{"8080", 8080}, {"junk", 80}, {"", 80}};
    // The port text is stored exactly as typed, but the transfer falls back to port 80 when the
    // text is not a number or is empty.
    for (const auto& c : cases) {
        InternetTransfer transfer;
        Form21 form(m_drives.settings(), transfer);
        form.show();
        form.Option3->click();
        form.Text1->setText("");
        form.Text2->setText("gate.lan");
        form.Text3->setText(c.port);
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Accepted);
        // The section must hold exactly these four keys in this order; option 3 is stored as
        // setting 3 and the empty proxy text as an empty value.
        EXPECT_EQ(proxy_section(), (QStringList{"setting=3", "proxy=", "remotehost=gate.lan",
                                                "remoteport=" + c.port}));
        EXPECT_EQ(transfer.access_type(), AccessType::named_proxy);
        EXPECT_EQ(transfer.proxy(), "");
        EXPECT_EQ(transfer.remote_host(), "gate.lan");
        EXPECT_EQ(transfer.remote_port(), c.port_after) << c.port.toStdString();
    }
}

TEST_F(ConfigurationWindowsTest, ProxyOkKeepsAStoredOptionThatNoButtonStandsFor) {
    store_proxy("7", "", "", "");
    // Code 2 puts the transfer into direct access first, so the test can see that a stored option
    // no button stands for leaves the access type alone.
    ASSERT_TRUE(m_transfer.set_access_type(2));
    Form21 form(m_drives.settings(), m_transfer);
    form.show();
    form.Text1->setText("cache.lan:3128");
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    // The unknown option 7 is written back unchanged, while the proxy text is stored and passed on
    // as usual.
    EXPECT_EQ(m_drives.settings().get("proxy", "setting"), "7");
    EXPECT_EQ(m_drives.settings().get("proxy", "proxy"), "cache.lan:3128");
    EXPECT_EQ(m_transfer.access_type(), AccessType::direct);
    EXPECT_EQ(m_transfer.proxy(), "cache.lan:3128");
}

TEST_F(ConfigurationWindowsTest, ProxyCancelAfterEditingChangesNothing) {
    // Runs once with an empty section and once with stored values; either way Cancel must leave
    // the section as it was and the fresh transfer at its defaults.
    for (const bool stored : {false, true}) {
        if (stored)
            store_proxy("2", "cache.lan:3128", "gate.lan", "21");
        const QStringList before = proxy_section();
        InternetTransfer transfer;
        Form21 form(m_drives.settings(), transfer);
        form.show();
        form.Option3->click();
        form.Text1->setText("other:1");
        form.Text2->setText("elsewhere");
        form.Text3->setText("8080");
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_EQ(proxy_section(), before) << stored;
        // These are a new InternetTransfer's defaults: preconfigured access, no proxy or host,
        // port 80.
        EXPECT_EQ(transfer.access_type(), AccessType::preconfigured);
        EXPECT_EQ(transfer.proxy(), "");
        EXPECT_EQ(transfer.remote_host(), "");
        EXPECT_EQ(transfer.remote_port(), 80);
    }
}

TEST_F(ConfigurationWindowsTest, ConfigurationShowsTheFlagsAndOkStoresTheToggledOnes) {
    const struct {
        QString flag3;
        QString flag6;
        bool check3;
        bool check6;
    } cases[] = {{"0", "0", false, false},
                 {"1", "0", true, false},
                 {"0", "1", false, true},
                 {"", "x", true, true}};
    // Only "0" unticks a box here: "1", the empty string and "x" all show it ticked.
    for (const auto& c : cases) {
        m_state.profile_flag(3) = c.flag3;
        m_state.profile_flag(6) = c.flag6;
        Services s = services();
        Form3 form(m_state, s, m_transfer);
        EXPECT_EQ(form.Check3->isChecked(), c.check3) << c.flag3.toStdString();
        EXPECT_EQ(form.Check6->isChecked(), c.check6) << c.flag6.toStdString();
        form.show();
        form.Check3->click();
        form.Check6->click();
        QTest::mouseClick(form.Command4, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        // Each box is clicked once, so Ok stores the opposite state, "1" for ticked and "0" for
        // unticked; flag 2, which no box shows, keeps its "0".
        EXPECT_EQ(m_state.profile_flag(3), c.check3 ? "0" : "1");
        EXPECT_EQ(m_state.profile_flag(6), c.check6 ? "0" : "1");
        EXPECT_EQ(m_state.profile_flag(2), "0");
    }
}

TEST_F(ConfigurationWindowsTest, ConfigurationOkRewritesGeneralInfWithUnchangedContent) {
    // The content has a leading blank, an empty line and a non-ASCII byte, so any reformatting on
    // rewrite would show.
    const QByteArray content(" 12 \r\nbcd\r\nZeile drei\r\n\r\nf\xfcnf\r\nsechs\r\n");
    // The file time is set to 2001 so the later check can tell that the file was written again.
    m_drives.make_file({general_path, content, -1, QDateTime({2001, 1, 1}, {12, 0})});
    // Loads general.inf into the state first, so that Ok has its lines to write back.
    apply_general_settings(m_state,
                           ProfileFiles(m_drives.fs(), m_state.program_dir).read_general({}));
    Services s = services();
    Form3 form(m_state, s, m_transfer);
    EXPECT_EQ(form.windowTitle(), "Konfigurieren");
    EXPECT_EQ(form.Check3->text(), "Versteckte Dateien anzeigen");
    EXPECT_EQ(form.Check6->text(), QString::fromUtf8("Dateien unwiederrufbar löschen"));
    EXPECT_EQ(form.Command1->text(), "&Proxy-Einstellungen");
    EXPECT_EQ(form.Command7->text(), "&Dateitypen...");
    EXPECT_EQ(form.Command4->text(), "Ok");
    EXPECT_EQ(form.Command5->text(), "Abbrechen");
    form.show();
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Same bytes but a newer time: Ok rewrites the file even though nothing changed.
    EXPECT_EQ(m_drives.content(general_path), content);
    EXPECT_GT(QFileInfo(m_drives.host(general_path)).lastModified().date().year(), 2001);
}

TEST_F(ConfigurationWindowsTest, ConfigurationCancelKeepsFlagsAndWritesNothing) {
    Services s = services();
    Form3 form(m_state, s, m_transfer);
    form.show();
    form.Check3->click();
    form.Check6->click();
    QTest::mouseClick(form.Command5, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(m_state.profile_flag(3), "0");
    EXPECT_EQ(m_state.profile_flag(6), "0");
    // Cancel does not touch general.inf, so it is never created.
    EXPECT_FALSE(m_drives.host_exists(general_path));
}

TEST_F(ConfigurationWindowsTest, ConfigurationOpensTheProxyDialogAndTheFileTypesModally) {
    Services s = services();
    Form3 form(m_state, s, m_transfer);
    form.show();
    QString shown; // the window is gone once the click returns
    // The hook runs while each dialog is modal; for Form21 it picks option 2 with port 8080 and
    // presses Ok inside, and for Form70 it only checks the pointer; 0 is the modal result it
    // returns.
    m_desktop.on_show_modal([&](QWidget& window) {
        shown = window.objectName();
        if (auto* proxy = qobject_cast<Form21*>(&window)) {
            EXPECT_EQ(form.proxy_dialog(), proxy);
            proxy->show();
            proxy->Option2->click();
            proxy->Text3->setText("8080");
            QTest::mouseClick(proxy->Command1, Qt::LeftButton);
        }
        if (auto* types = qobject_cast<Form70*>(&window)) {
            EXPECT_EQ(form.file_types_dialog(), types);
        }
        return 0;
    });

    QTest::mouseClick(form.Command1, Qt::LeftButton);
    EXPECT_EQ(shown, "Form21");
    // After the modal call the dialog pointer is cleared, yet what the proxy dialog stored and
    // handed over stays in the settings and the transfer.
    EXPECT_EQ(form.proxy_dialog(), nullptr);
    EXPECT_EQ(m_drives.settings().get("proxy", "setting"), "2");
    EXPECT_EQ(m_transfer.access_type(), AccessType::direct);
    EXPECT_EQ(m_transfer.remote_port(), 8080);

    QTest::mouseClick(form.Command7, Qt::LeftButton);
    EXPECT_EQ(shown, "Form70");
    EXPECT_EQ(form.file_types_dialog(), nullptr);
    // Both child dialogs went through the desktop, and the configuration window itself stays open.
    EXPECT_EQ(m_desktop.modal_count(), 2);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(ConfigurationWindowsTest, ShowConfigurationRunsTheDialogModally) {
    // show_configuration hands its Form3 to the desktop; the hook ticks flag 3, presses Ok and
    // returns the dialog's result as the modal code.
    m_desktop.on_show_modal([](QWidget& window) {
        auto* form = qobject_cast<Form3*>(&window);
        EXPECT_NE(form, nullptr);
        if (!form)
            return 0;
        form->show();
        form->Check3->click();
        QTest::mouseClick(form->Command4, Qt::LeftButton);
        return int(form->result());
    });
    Services s = services();
    show_configuration(m_state, s, m_transfer);
    EXPECT_EQ(m_desktop.modal_count(), 1);
    // Flag 3 was "0", so one click stores "1", and Ok creates general.inf where none existed.
    EXPECT_EQ(m_state.profile_flag(3), "1");
    EXPECT_TRUE(m_drives.host_exists(general_path));
}

} // namespace zr
