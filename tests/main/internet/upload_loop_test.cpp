/*
 * Runs UploadLoop against a real local FTP server and CONNECT proxy started from the helper
 * script. The tests check that bytes arrive unchanged, the bar values, the failure reason for each
 * file, cancel during and between files, routing by access type and the end message. The fixture
 * makes C:\Daten and sets direct access and the server's login. start_server must run before
 * upload, because it sets the address the loop is given.
 */
#include "main/internet/internet_transfer.h"
#include "main/internet/upload_loop.h"
#include "main/internet/upload_progress.h"

#include "tests/main/internet/ftp_peer.h"
#include "tests/main/internet/qt_printers.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>

namespace zr {

namespace {

// Binary content with line ends and NULs, which a text-mode transfer would change.
QByteArray file_content(int seed, int size) {
    // Byte i is (i × 7 + seed × 31) mod 256; with seed 1, byte 0 is 31. Seven bytes follow the
    // size given: CR LF LF CR and three NULs.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed * 31) % 256);
    return bytes + "\r\n\n\r" + QByteArray(3, '\0');
}

// Records "local -> address" for each file and every bar value, and raises cancel when the count
// of values reaches cancel_at_value. With 0 the count never matches, because it is at least 1
// after an append.
class RecordingProgress final : public UploadProgress {
public:
    void show_paths(const QString& local_path, const QString& server_address) override {
        paths << local_path + " -> " + server_address;
    }
    void set_progress(float value) override {
        values << value;
        if (values.size() == cancel_at_value)
            cancel = true;
    }
    bool cancel_requested() const override { return cancel; }

    QStringList paths;
    QList<float> values;
    bool cancel = false;
    // The cancel request comes with this bar value (counted from 1).
    int cancel_at_value = 0;
};

class UploadLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Daten");
        // Proxies of the environment stay out of the way unless a test asks for them.
        ASSERT_TRUE(m_transfer.set_access_type(2));
        m_transfer.set_user_name(test::FtpServer::user);
        m_transfer.set_password(test::FtpServer::password);
    }

    void start_server(int read_limit = 0) {
        m_server = std::make_unique<test::FtpServer>(read_limit);
        // Port 0 means the script did not come up, so the test stops here.
        ASSERT_NE(m_server->port(), 0);
        m_transfer.set_address(m_server->address());
    }
    QByteArray make(const QString& name, int seed, int size = 1000) {
        const QByteArray content = file_content(seed, size);
        m_drives.make_file("C:\\Daten\\" + name, content);
        return content;
    }
    // Builds a new loop for each call, handing it the names, the folder prefix and the transfer's
    // current address.
    UploadOutcome upload(const QStringList& names) {
        return UploadLoop(m_transfer, m_drives.fs(), m_desktop, m_progress)
            .run({names, "C:\\Daten\\", m_transfer.address()});
    }

    test::TempDrives m_drives;
    test::ScriptedDesktop m_desktop;
    InternetTransfer m_transfer;
    RecordingProgress m_progress;
    std::unique_ptr<test::FtpServer> m_server;
};

const QString success = QString::fromUtf8("Dateien erfolgreich veröffentlicht");

} // namespace

// upload_step(n) is 100/n − 1 in float: 1 gives 99, 4 gives 24, and 200 gives 0.5 − 1 = −0.5.
TEST(UploadStep, IsTheQuotientLessOneInSinglePrecision) {
    EXPECT_EQ(upload_step(1), 99.0f);
    EXPECT_EQ(upload_step(4), 24.0f);
    EXPECT_EQ(upload_step(3), 100.0f / 3.0f - 1.0f);
    EXPECT_EQ(upload_step(200), -0.5f);
}

TEST_F(UploadLoopTest, FourFilesArriveByteIdenticalAndTheBarShowsTheirSteps) {
    start_server();
    const QStringList names{"a.bin", "b.bin", "c.txt", "d.dat"};
    QList<QByteArray> contents;
    for (int i = 0; i < names.size(); ++i)
        contents << make(names[i], i, 1000 * (i + 1));

    const UploadOutcome outcome = upload(names);

    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(outcome.not_sent.isEmpty());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(m_server->content(names[i]), contents[i]) << names[i].toStdString();
    // One bar value comes per file handled: the step times the number of files handled before it.
    // For four files with step 24 that is 0, 24, 48 and 72, never 96.
    EXPECT_EQ(m_progress.values, (QList<float>{0, 24, 48, 72}));
    EXPECT_EQ(m_progress.paths.first(), "C:\\Daten\\a.bin -> " + m_server->address());
    EXPECT_EQ(upload_end_message(outcome), success);
    // Every busy state the loop raised on the desktop has been undone.
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

TEST_F(UploadLoopTest, OneFileLeavesTheBarAtZero) {
    start_server();
    const QByteArray content = make("einzeln.txt", 5);
    const UploadOutcome outcome = upload({"einzeln.txt"});
    EXPECT_EQ(m_server->content("einzeln.txt"), content);
    EXPECT_EQ(m_progress.values, QList<float>{0});
    EXPECT_EQ(upload_end_message(outcome), success);
}

TEST_F(UploadLoopTest, NamesWithBlanksAndUrlCharactersArriveUnderTheirOwnNames) {
    start_server();
    const QStringList names{"mit Leer zeichen.txt", "a#b?c%20d.txt",
                            QString::fromUtf8("Größe.txt")};
    QList<QByteArray> contents;
    for (int i = 0; i < names.size(); ++i)
        contents << make(names[i], i);
    const UploadOutcome outcome = upload(names);
    EXPECT_TRUE(outcome.not_sent.isEmpty());
    // Code order puts the capital G before "a" and "m"; the literal "%20" in a name arrives
    // without being decoded.
    EXPECT_EQ(m_server->names(), (QStringList{QString::fromUtf8("Größe.txt"), "a#b?c%20d.txt",
                                              "mit Leer zeichen.txt"}));
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(m_server->content(names[i]), contents[i]);
}

TEST_F(UploadLoopTest, ARefusedLoginEndsWithTheFilesNotSentInsteadOfSuccess) {
    start_server();
    make("a.txt", 1);
    make("b.txt", 2);
    // With a wrong password every file is marked login_refused, and the loop still counts as
    // completed.
    m_transfer.set_password("falsch");
    const UploadOutcome outcome = upload({"a.txt", "b.txt"});
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.not_sent, (QList<NotSent>{{"a.txt", SendFailure::login_refused},
                                                {"b.txt", SendFailure::login_refused}}));
    EXPECT_TRUE(m_server->names().isEmpty());
    EXPECT_EQ(m_progress.values, (QList<float>{0, 49}));
    EXPECT_EQ(upload_end_message(outcome),
              QString::fromUtf8("Folgende Dateien wurden nicht veröffentlicht:\n\n"
                                "a.txt (Anmeldung abgelehnt)\nb.txt (Anmeldung abgelehnt)"));
}

TEST_F(UploadLoopTest, AHostThatDoesNotExistIsNamedAsSuch) {
    make("a.txt", 1);
    // Names under .invalid never resolve, so the host-not-found reason is certain.
    m_transfer.set_address("does-not-exist.invalid");
    const UploadOutcome outcome = upload({"a.txt"});
    EXPECT_EQ(outcome.not_sent, (QList<NotSent>{{"a.txt", SendFailure::host_not_found}}));
    EXPECT_NE(upload_end_message(outcome), success);
}

TEST_F(UploadLoopTest, AFileThatFailsDoesNotStopTheOthers) {
    start_server();
    const QByteArray first = make("1-erste.txt", 1);
    make("2-verschwindet.txt", 2);
    const QByteArray third = make("3-dritte.txt", 3);
    // Linux names may hold a line break; sent as it is it would add an FTP command.
    QFile evil(m_drives.host("C:\\Daten") + "/4-a\r\nDELE 1-erste.txt");
    ASSERT_TRUE(evil.open(QIODevice::WriteOnly));
    evil.write("x");
    evil.close();
    // The second file goes before its turn comes.
    m_desktop.at_pump(1, [this] { QFile::remove(m_drives.host("C:\\Daten\\2-verschwindet.txt")); });

    const UploadOutcome outcome =
        upload({"1-erste.txt", "2-verschwindet.txt", "3-dritte.txt", "4-a\r\nDELE 1-erste.txt"});

    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.not_sent,
              (QList<NotSent>{{"2-verschwindet.txt", SendFailure::local_file},
                              {"4-a\r\nDELE 1-erste.txt", SendFailure::bad_name}}));
    EXPECT_EQ(m_server->names(), (QStringList{"1-erste.txt", "3-dritte.txt"}));
    EXPECT_EQ(m_server->content("1-erste.txt"), first);
    EXPECT_EQ(m_server->content("3-dritte.txt"), third);
    // Failed files still get their bar step, so four values come as in the clean run.
    EXPECT_EQ(m_progress.values, (QList<float>{0, 24, 48, 72}));
}

TEST_F(UploadLoopTest, CancelDuringATransferStopsItSilently) {
    // At 64 KiB a second, the 4 MiB file takes about 64 seconds, so the cancel raised at the 20th
    // pump falls in the middle of its transfer.
    start_server(64 * 1024);
    make("gross.bin", 1, 4 * 1024 * 1024);
    make("klein.txt", 2);
    m_desktop.at_pump(20, [this] { m_progress.cancel = true; });

    const UploadOutcome outcome = upload({"gross.bin", "klein.txt"});

    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(upload_end_message(outcome), std::nullopt);
    // The first file never finished, so not even the 0 value was set.
    EXPECT_TRUE(m_progress.values.isEmpty());
    EXPECT_FALSE(m_server->has("klein.txt"));
    // The partial file stays on the server, shorter than the 4 MiB sent.
    EXPECT_LT(m_server->content("gross.bin").size(), 4 * 1024 * 1024);
    EXPECT_FALSE(m_transfer.busy(0));
    EXPECT_EQ(m_desktop.busy_depth(), 0);

    // The component takes the next command as usual.
    m_progress.cancel = false;
    EXPECT_TRUE(upload({"klein.txt"}).not_sent.isEmpty());
    EXPECT_TRUE(m_server->has("klein.txt"));
}

TEST_F(UploadLoopTest, CancelBetweenTwoFilesNamesTheFilesLeft) {
    start_server();
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        make(name, 1);
    // Cancel arrives with the value set after b, so a and b are on the server and c is marked not
    // tried, while the run still counts as completed.
    m_progress.cancel_at_value = 2;
    const UploadOutcome outcome = upload({"a.txt", "b.txt", "c.txt"});
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.not_sent, (QList<NotSent>{{"c.txt", SendFailure::not_tried}}));
    EXPECT_EQ(m_server->names(), (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(upload_end_message(outcome),
              QString::fromUtf8("Folgende Dateien wurden nicht veröffentlicht:\n\n"
                                "c.txt (nicht gesendet)"));
}

TEST_F(UploadLoopTest, AccessTypesChooseThePathToTheServer) {
    start_server();
    make("a.txt", 1);
    test::TunnelProxy proxy;
    ASSERT_NE(proxy.port(), 0);
    const QString proxy_address = QStringLiteral("127.0.0.1:%1").arg(proxy.port());
    // A port nothing listens on, used where a connection must fail.
    const QString closed = QString::number(test::closed_port());

    // Direct: the proxy field is not consulted.
    m_transfer.set_proxy(proxy_address);
    EXPECT_TRUE(upload({"a.txt"}).not_sent.isEmpty());
    EXPECT_TRUE(proxy.tunnels().isEmpty());

    // A named proxy carries the control and the data connection.
    ASSERT_TRUE(m_transfer.set_access_type(3));
    QFile::remove(m_server->home() + "/a.txt");
    EXPECT_TRUE(upload({"a.txt"}).not_sent.isEmpty());
    EXPECT_TRUE(m_server->has("a.txt"));
    const QStringList tunnels = proxy.tunnels();
    // At least two tunnels, one for control and one for data; the first one goes to the server.
    ASSERT_GE(tunnels.size(), 2);
    EXPECT_EQ(tunnels.first(), "CONNECT " + m_server->address());

    // Without a proxy text, remote host and port name the proxy.
    m_transfer.set_proxy({});
    m_transfer.set_remote_host("127.0.0.1");
    ASSERT_TRUE(m_transfer.set_remote_port(closed));
    EXPECT_EQ(upload({"a.txt"}).not_sent,
              (QList<NotSent>{{"a.txt", SendFailure::connection_failed}}));

    // The preconfigured type takes the environment's proxy.
    ASSERT_TRUE(m_transfer.set_access_type(1));
    // Saved and restored afterwards; isNull tells an unset variable from an empty one, so an unset
    // one is unset again.
    const QByteArray saved = qgetenv("ftp_proxy");
    qputenv("ftp_proxy", "http://127.0.0.1:" + closed.toLatin1());
    const UploadOutcome through_environment = upload({"a.txt"});
    if (saved.isNull())
        qunsetenv("ftp_proxy");
    else
        qputenv("ftp_proxy", saved);
    EXPECT_EQ(through_environment.not_sent,
              (QList<NotSent>{{"a.txt", SendFailure::connection_failed}}));
}

TEST(UploadEndMessage, CutsALongListShort) {
    UploadOutcome outcome{true, {}};
    for (int i = 0; i < 20; ++i)
        outcome.not_sent.append({QString::number(i) + ".txt", SendFailure::remote_refused});
    // Twenty failures: the message lists 0.txt to 14.txt, fifteen names, then counts the other
    // five.
    const QString message = *upload_end_message(outcome);
    EXPECT_TRUE(message.contains("14.txt (vom Server abgelehnt)"));
    EXPECT_FALSE(message.contains("15.txt"));
    EXPECT_TRUE(message.endsWith("\nund 5 weitere"));
}

} // namespace zr
