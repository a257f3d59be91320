/*
 * Runs the upload command end to end against a local FTP test server, with a scripted desktop
 * standing in for modal windows. Each modal window shown goes through the callback set in SetUp.
 * That callback fills in and confirms the Form43 credentials dialog, or ticks the Form54 progress
 * window's timer, and records what it saw in fixture fields that the tests check afterwards. The
 * files to send are created in C:\Daten, which is pane 0's folder, and reach the command through
 * the selection callback in the upload context. A few tests build a form directly to check its
 * controls without a server.
 */
#include "main/internet/form43.h"
#include "main/internet/form54.h"
#include "main/internet/internet_transfer.h"
#include "main/internet/upload_command.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "tests/main/internet/ftp_peer.h"
#include "tests/main/internet/qt_printers.h"
#include "tests/support/fixed_battery.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/ini_settings_store.h"
#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zr {

namespace {

// Expected text of the success message, shared by every test that ends with a completed upload.
const QString success = QString::fromUtf8("Dateien erfolgreich veröffentlicht");

class UploadWindowTest : public ::testing::Test {
protected:
    // Pane 0 gets the folder that make() writes into, and the program folder is the one the help
    // launch resolves against. The access type set here is what protocol() reports as 2 after an
    // upload.
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        m_drives.make_folder("C:\\Daten");
        m_state.program_dir = "C:\\Zonderel\\";
        m_state.pane_folder = {"C:\\Daten\\", "C:\\"};
        m_state.active_pane = 0;
        ASSERT_TRUE(m_transfer.set_access_type(2));
        // Every modal window is routed here and driven to its end before the callback returns.
        // Returning 0 makes 0 the result of the modal call.
        m_desktop.on_show_modal([this](QWidget& window) {
            m_shown << window.objectName();
            if (auto* form = qobject_cast<Form43*>(&window))
                on_form43(*form);
            else if (auto* form = qobject_cast<Form54*>(&window))
                on_form54(*form);
            return 0;
        });
    }
    void TearDown() override {
        // Deletes the objects queued with deleteLater before the fixture members they may refer to
        // are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // read_limit is handed to the server; the cancel test uses it to keep a large transfer
    // running. A zero port means the server is not listening, so the test stops there.
    void start_server(int read_limit = 0) {
        m_server = std::make_unique<test::FtpServer>(read_limit);
        ASSERT_NE(m_server->port(), 0);
        m_address = m_server->address();
    }
    // The selection holds the bare name, while the file itself lies in pane 0's folder.
    void make(const QString& name, const QByteArray& content) {
        m_drives.make_file("C:\\Daten\\" + name, content);
        m_selected << name;
    }

    // The dialog gets address, user and password typed in and "Ok".
    void on_form43(Form43& form) {
        m_dialog = &form;
        QTest::keyClicks(form.Text1, m_address);
        QTest::keyClicks(form.Text2, test::FtpServer::user);
        QTest::keyClicks(form.Text3, m_password);
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        m_dialog = nullptr;
    }
    // The timer fires more than once; the loop runs on the first tick.
    void on_form54(Form54& form) {
        // m_progress is non-null only while this handler runs, which is when the cancel test's
        // pump callback clicks Cancel.
        m_progress = &form;
        m_title_before = form.windowTitle();
        // Each change of the bar's value is appended, so m_bar holds the steps in order and stays
        // empty if the bar never moved.
        QObject::connect(form.ProgressBar1, &QProgressBar::valueChanged,
                         [this](int value) { m_bar << value; });
        form.timer1_timer();
        form.timer1_timer();
        upload_command(m_context); // ignored while the upload runs
        // The title is read again after the ticks. The cancel test expects a trailing space here
        // that the finished run does not have.
        m_title_after = form.windowTitle();
        // Both labels are joined so that one comparison checks the last source path and the server
        // address together.
        m_last_paths = form.Label2->text() + " | " + form.Label3->text();
        m_progress = nullptr;
    }

    test::TempDrives m_drives;
    test::ScriptedDesktop m_desktop;
    test::RecordingLauncher m_launcher;
    test::FixedBattery m_battery;
    IniSettingsStore m_settings;
    // Members are initialised in declaration order, so the services, Form8 and the context must
    // stay below the settings, drives, launcher, desktop and state they are built from.
    Services m_services{m_settings, m_drives.fs(), m_launcher, m_desktop};
    ProgramState m_state;
    Form8 m_data{m_drives.fs(), m_battery, m_desktop};
    InternetTransfer m_transfer;
    QStringList m_selected;
    // The selection callback offers m_selected for pane 0 and an empty list for any other pane.
    UploadContext m_context{m_state, m_services, m_data, m_transfer,
                            [this](int pane) { return pane == 0 ? m_selected : QStringList(); }};

    std::unique_ptr<test::FtpServer> m_server;
    QString m_address;
    // A test overwrites this before calling upload_command to make the server refuse the login.
    QString m_password = test::FtpServer::password;
    QStringList m_shown;
    QList<int> m_bar;
    QString m_title_before;
    QString m_title_after;
    QString m_last_paths;
    Form43* m_dialog = nullptr;
    Form54* m_progress = nullptr;
};

// Every file below the folder that holds the bytes.
QStringList files_holding(const QString& folder, const QByteArray& bytes) {
    QStringList found;
    // Walks the subfolders and includes hidden and system entries. A file that cannot be opened is
    // skipped rather than failing the search.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(bytes))
            found << file.fileName();
    }
    return found;
}

} // namespace

TEST_F(UploadWindowTest, OkCanBePressedOnlyWhileTheServerAddressIsFilledIn) {
    Form43 form(m_context);
    EXPECT_EQ(form.windowTitle(), "Upload");
    EXPECT_EQ(form.Label4->text(), "Geben Sie die erforderlichen Daten an");
    for (const QLineEdit* field : {form.Text1, form.Text2, form.Text3})
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(form.Command1->isEnabled());
    EXPECT_TRUE(form.Command1->isDefault());

    // One typed character is enough to enable Ok, and clearing the field disables it again.
    QTest::keyClicks(form.Text1, "f");
    EXPECT_TRUE(form.Command1->isEnabled());
    form.Text1->clear();
    EXPECT_FALSE(form.Command1->isEnabled());
    // A file is selected so that the empty address is the only reason the click does nothing: no
    // message appears and no further modal opens.
    m_selected << "a.txt";
    form.command1_click();
    EXPECT_TRUE(m_desktop.messages().isEmpty());
    EXPECT_EQ(m_desktop.modal_count(), 0);

    // The password field shows one asterisk per typed character: six for the six letters typed.
    QTest::keyClicks(form.Text3, "Geheim");
    EXPECT_EQ(form.Text3->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.Text3->displayText(), "******");
}

TEST_F(UploadWindowTest, HelpStartsTopic16WithoutLookingForTheHelpFile) {
    Form43 form(m_context);
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    ASSERT_EQ(m_launcher.records().size(), 1);
    // The guide is started from the program folder set in SetUp, with 16 as its argument. No
    // message appears even though no guide file was created on the test drives.
    EXPECT_EQ(m_launcher.records().first().command_line, "C:\\Zonderel\\zrguide.exe 16");
    EXPECT_EQ(m_launcher.records().first().style, WindowStyle::normal_focus);
    EXPECT_TRUE(m_desktop.messages().isEmpty());
}

TEST_F(UploadWindowTest, NothingSelectedKeepsTheDialogOpenWithTheMessage) {
    start_server();
    // Replaces the SetUp callback so that Ok can be clicked twice inside one dialog.
    m_desktop.on_show_modal([this](QWidget& window) {
        m_shown << window.objectName();
        if (auto* form = qobject_cast<Form43*>(&window)) {
            QTest::keyClicks(form->Text1, m_address);
            QTest::keyClicks(form->Text2, test::FtpServer::user);
            QTest::keyClicks(form->Text3, m_password);
            QTest::mouseClick(form->Command1, Qt::LeftButton);
            // With nothing selected, the first Ok shows the error and leaves the dialog open with
            // result 0, and the progress window has not appeared yet.
            EXPECT_EQ(form->result(), 0);
            EXPECT_EQ(m_shown, QStringList{"Form43"});
            // Still in the dialog: with a selection the same "Ok" sends it.
            make("a.txt", "A");
            QTest::mouseClick(form->Command1, Qt::LeftButton);
            EXPECT_EQ(form->result(), QDialog::Accepted);
        } else if (auto* form = qobject_cast<Form54*>(&window)) {
            // A single tick is enough here for the one file to arrive.
            form->timer1_timer();
        }
        return 0;
    });
    upload_command(m_context);
    // Two messages are expected: the critical one for the empty selection, then the success
    // message once the file has arrived.
    ASSERT_EQ(m_desktop.messages().size(), 2);
    EXPECT_EQ(m_desktop.messages()[0].text,
              QString::fromUtf8("Sie haben keine Dateien ausgewählt."));
    EXPECT_EQ(m_desktop.messages()[0].title, "Zonderel");
    EXPECT_EQ(m_desktop.messages()[0].icon, MessageIcon::critical);
    EXPECT_EQ(m_desktop.messages()[1].text, success);
    EXPECT_EQ(m_server->content("a.txt"), "A");
}

TEST_F(UploadWindowTest, FourFilesArriveTheBarStepsAndTheSuccessMessageFollows) {
    start_server();
    // A proxy setting stored beforehand; the last check of the test requires the upload to leave
    // it unchanged.
    ASSERT_TRUE(m_settings.put("proxy", "setting", "2"));
    make("d.txt", "vier\r\n");
    // The names and contents cover a NUL byte, a blank in a name, CRLF line ends and an upper-case
    // name, and each file must arrive byte for byte.
    make("a.txt", QByteArray("eins\0", 5));
    make("c d.txt", "drei");
    make("B.txt", "zwei");
    // Standard error is captured around the whole upload so that it can be searched for the
    // password afterwards.
    testing::internal::CaptureStderr();
    upload_command(m_context);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(m_shown, (QStringList{"Form43", "Form54"}));
    EXPECT_EQ(m_title_before, "Kopieren ins Internet");
    EXPECT_EQ(m_title_after, "Kopieren ins Internet");
    // Four files yield exactly these three evenly spaced steps, in this order.
    EXPECT_EQ(m_bar, (QList<int>{24, 48, 72}));
    // The selection list keeps its sorted order.
    EXPECT_EQ(m_data.List1.items(), (QStringList{"a.txt", "B.txt", "c d.txt", "d.txt"}));
    // After the loop, the labels show the last file in sorted order, d.txt, followed by the server
    // address.
    EXPECT_EQ(m_last_paths, "C:\\Daten\\d.txt | " + m_address);
    EXPECT_EQ(m_server->content("a.txt"), QByteArray("eins\0", 5));
    EXPECT_EQ(m_server->content("B.txt"), "zwei");
    EXPECT_EQ(m_server->content("c d.txt"), "drei");
    EXPECT_EQ(m_server->content("d.txt"), "vier\r\n");
    ASSERT_EQ(m_desktop.messages().size(), 1);
    EXPECT_EQ(m_desktop.messages()[0].text, success);
    EXPECT_EQ(m_desktop.messages()[0].title, "Zonderel");
    EXPECT_EQ(m_desktop.messages()[0].buttons, MessageButtons::ok);
    EXPECT_EQ(m_desktop.messages()[0].icon, MessageIcon::none);
    // The busy pointer must be off again once the command returns.
    EXPECT_EQ(m_desktop.busy_depth(), 0);

    // The component keeps what the dialog set on it.
    EXPECT_EQ(m_transfer.protocol(), 2);
    EXPECT_EQ(m_transfer.address(), m_address);
    EXPECT_EQ(m_transfer.user_name(), test::FtpServer::user);
    EXPECT_EQ(m_transfer.password(), test::FtpServer::password);
    // The password is nowhere on disk and in no output.
    const QByteArray password(test::FtpServer::password);
    EXPECT_EQ(errors.find(password.toStdString()), std::string::npos);
    // The parent of XDG_CONFIG_HOME and the test drives are both searched.
    EXPECT_TRUE(files_holding(qEnvironmentVariable("XDG_CONFIG_HOME") + "/..", password).isEmpty());
    EXPECT_TRUE(files_holding(m_drives.base(), password).isEmpty());
    EXPECT_EQ(files_holding(m_drives.base(), "vier\r\n").size(), 1); // the search does look
    EXPECT_EQ(m_settings.get("proxy", "setting"), "2");
}

TEST_F(UploadWindowTest, ARefusedLoginEndsWithTheFailureMessage) {
    start_server();
    // The server refuses this password, so no file is stored.
    m_password = "falsch";
    make("a.txt", "A");
    make("b.txt", "B");
    upload_command(m_context);
    ASSERT_EQ(m_desktop.messages().size(), 1);
    const auto& message = m_desktop.messages()[0];
    // Under the heading and a blank line, each selected file gets a line of its own with the
    // refusal reason.
    EXPECT_EQ(message.text,
              QString::fromUtf8("Folgende Dateien wurden nicht veröffentlicht:\n\n"
                                "a.txt (Anmeldung abgelehnt)\nb.txt (Anmeldung abgelehnt)"));
    EXPECT_EQ(message.title, "Zonderel");
    EXPECT_EQ(message.buttons, MessageButtons::ok);
    EXPECT_EQ(message.icon, MessageIcon::exclamation);
    EXPECT_TRUE(m_server->names().isEmpty());
}

TEST_F(UploadWindowTest, CancelDuringALargeTransferEndsWithoutAMessage) {
    // With a 64 KiB read limit, the 4 MiB file is still being sent when the callback registered
    // with at_pump(20) clicks Cancel in the progress window.
    start_server(64 * 1024);
    make("gross.bin", QByteArray(4 * 1024 * 1024, 'x'));
    make("klein.txt", "k");
    m_desktop.at_pump(20, [this] {
        // Fails the test if the pump callback runs while no progress window is being handled.
        ASSERT_NE(m_progress, nullptr);
        QTest::mouseClick(m_progress->Command1, Qt::LeftButton);
    });
    upload_command(m_context);
    // After a cancel, the title differs from the finished run's title by a trailing space.
    EXPECT_EQ(m_title_after, "Kopieren ins Internet ");
    EXPECT_TRUE(m_desktop.messages().isEmpty());
    // No bar step is recorded, the second file is never sent, and busy(0) reports false.
    EXPECT_TRUE(m_bar.isEmpty());
    EXPECT_FALSE(m_server->has("klein.txt"));
    EXPECT_FALSE(m_transfer.busy(0));
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

TEST_F(UploadWindowTest, TheBarKeepsItsValueForStepsOutsideItsRange) {
    Form54 form(m_context, {});
    // 32.6 rounds to 33. The values -0.5 and 100.5 lie outside 0 to 100 and leave 33 in place,
    // while exactly 100.0 is accepted.
    form.set_progress(32.6f);
    EXPECT_EQ(form.ProgressBar1->value(), 33);
    form.set_progress(-0.5f);
    EXPECT_EQ(form.ProgressBar1->value(), 33);
    form.set_progress(100.5f);
    EXPECT_EQ(form.ProgressBar1->value(), 33);
    form.set_progress(100.0f);
    EXPECT_EQ(form.ProgressBar1->value(), 100);
}

} // namespace zr
