/*
 * Tests the lazy loading of libcurl and the InternetTransfer settings. These cover defaults,
 * parsing of access-type and port text, the proxy chosen for each access type from settings or a
 * given environment, and refusal of commands that cannot be read. Most tests are tables in which
 * each case starts from a known state and checks both the return value and the value left
 * afterwards.
 */
#include "main/internet/curl_session.h"
#include "main/internet/internet_transfer.h"

#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace zr {

namespace {

using Source = TransferProxy::Source;

// Matches a substring of the mapped paths, so "libcurl.so" also finds a versioned file such as
// "libcurl.so.4".
bool mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    const std::string text((std::istreambuf_iterator<char>(maps)),
                           std::istreambuf_iterator<char>());
    return text.find("/" + library) != std::string::npos;
}

// Taken before any test runs: what the program itself brings at its start.
const bool libcurl_at_start = mapped("libcurl.so");

} // namespace

// Holds only if nothing in this process has made a session earlier; libcurl_at_start is set during
// static initialisation, before main.
TEST(CurlSession, LibcurlComesIntoMemoryOnlyWithTheFirstSession) {
    EXPECT_FALSE(libcurl_at_start);
    const CurlSession session;
    EXPECT_TRUE(mapped("libcurl.so"));
    // A session that has run nothing has no result yet.
    EXPECT_EQ(session.result(), std::nullopt);
}

TEST(InternetTransfer, StartsWithThePreconfiguredAccessAndPort80) {
    const InternetTransfer transfer;
    EXPECT_EQ(transfer.access_type(), AccessType::preconfigured);
    EXPECT_EQ(transfer.remote_port(), 80);
    EXPECT_TRUE(transfer.proxy().isEmpty());
    EXPECT_TRUE(transfer.remote_host().isEmpty());
}

TEST(InternetTransfer, TakesAccessTypesOneToThreeAndKeepsTheOldOneOtherwise) {
    const struct {
        QString text;
        bool taken;
        AccessType after;
    } cases[] = {
        {"1", true, AccessType::preconfigured}, {"3", true, AccessType::named_proxy},
        {" 2 ", true, AccessType::direct},      {"0", false, AccessType::direct},
        {"4", false, AccessType::direct},       {"-1", false, AccessType::direct},
        {"", false, AccessType::direct},        {"zwei", false, AccessType::direct},
        {"2.5", false, AccessType::direct},
    };
    for (const auto& c : cases) {
        InternetTransfer transfer;
        // Every case starts from direct access, so a refused text is seen to leave direct in
        // place.
        ASSERT_TRUE(transfer.set_access_type(2));
        // Surrounding blanks are trimmed; fractions, words and values outside 1 to 3 are refused.
        EXPECT_EQ(transfer.set_access_type(c.text), c.taken) << c.text.toStdString();
        EXPECT_EQ(transfer.access_type(), c.after) << c.text.toStdString();
    }
    InternetTransfer transfer;
    // The integer setter refuses 7 too and keeps the preconfigured default.
    EXPECT_FALSE(transfer.set_access_type(7));
    EXPECT_EQ(transfer.access_type(), AccessType::preconfigured);
}

TEST(InternetTransfer, TakesAWholePortNumberAndRefusesAnyOtherText) {
    const struct {
        QString text;
        bool taken;
        int after;
    } cases[] = {
        {"8080", true, 8080}, {" 21 ", true, 21},   {"65535", true, 65535}, {"1", true, 1},
        {"junk", false, 443}, {"", false, 443},     {"0", false, 443},      {"65536", false, 443},
        {"-21", false, 443},  {"80.5", false, 443}, {"0x50", false, 443},   {"80 90", false, 443},
    };
    for (const auto& c : cases) {
        InternetTransfer transfer;
        // Each case starts from 443. Only a whole decimal from 1 to 65535 is taken, after
        // trimming; signs, fractions, hex and two numbers are refused.
        ASSERT_TRUE(transfer.set_remote_port(443));
        EXPECT_EQ(transfer.set_remote_port(c.text), c.taken) << c.text.toStdString();
        EXPECT_EQ(transfer.remote_port(), c.after) << c.text.toStdString();
    }
}

// With type 1, ftp_proxy or FTP_PROXY wins over all_proxy, an empty ftp_proxy falls through to
// ALL_PROXY, and http_proxy and the settings are not used. Type 2 takes no proxy. Type 3 takes the
// proxy text, or else host:port with an IPv6 host in brackets; a blank proxy text counts as empty,
// and with no host there is no proxy.
TEST(InternetTransfer, ChoosesTheProxyByAccessType) {
    const struct {
        int type;
        QString proxy;
        QString host;
        int port;
        QStringList environment;
        TransferProxy expected;
    } cases[] = {
        {1, "", "", 80, {}, {}},
        {1,
         "",
         "",
         80,
         {"ftp_proxy=http://p:3128", "all_proxy=socks5://q:1080"},
         {Source::environment, "http://p:3128"}},
        {1,
         "",
         "",
         80,
         {"FTP_PROXY=http://big:3128", "all_proxy=socks5://q:1080"},
         {Source::environment, "http://big:3128"}},
        {1,
         "",
         "",
         80,
         {"ftp_proxy=", "ALL_PROXY=socks5://q:1080"},
         {Source::environment, "socks5://q:1080"}},
        {1, "mine:8080", "gate", 81, {"http_proxy=http://web:3128"}, {}},
        {2, "mine:8080", "gate", 81, {"ftp_proxy=http://p:3128"}, {}},
        {3, "mine:8080", "gate", 81, {"ftp_proxy=http://p:3128"}, {Source::settings, "mine:8080"}},
        {3, "", "gate.lan", 8080, {"ftp_proxy=http://p:3128"}, {Source::settings, "gate.lan:8080"}},
        {3, "  ", "::1", 3128, {}, {Source::settings, "[::1]:3128"}},
        {3, "", "", 8080, {"ftp_proxy=http://p:3128"}, {}},
    };
    for (const auto& c : cases) {
        InternetTransfer transfer;
        ASSERT_TRUE(transfer.set_access_type(c.type));
        transfer.set_proxy(c.proxy);
        transfer.set_remote_host(c.host);
        ASSERT_TRUE(transfer.set_remote_port(c.port));
        // Starts from an empty environment, so the real one cannot leak into a case.
        QProcessEnvironment environment;
        for (const QString& variable : c.environment)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        const TransferProxy chosen = transfer.transfer_proxy(environment);
        EXPECT_EQ(chosen.source, c.expected.source) << c.type << " " << c.host.toStdString();
        EXPECT_EQ(chosen.address, c.expected.address) << c.type << " " << c.host.toStdString();
    }
}

} // namespace zr

namespace zr {

TEST(InternetTransfer, SpeaksFtpOnlyAndStartsNoCommandItCannotRead) {
    InternetTransfer transfer;
    // The protocol starts at 0; 4 is refused and ftp_protocol is 2.
    EXPECT_EQ(transfer.protocol(), 0);
    EXPECT_FALSE(transfer.set_protocol(4));
    EXPECT_TRUE(transfer.set_protocol(InternetTransfer::ftp_protocol));
    EXPECT_EQ(transfer.protocol(), 2);
    EXPECT_FALSE(transfer.busy(0));

    const struct {
        QString operation;
        SendFailure failure;
    } cases[] = {
        {"get C:\\a.txt a.txt", SendFailure::bad_operation},
        {"send C:\\a.txt a\nb", SendFailure::bad_name},
    };
    test::TempDrives drives;
    for (const auto& c : cases) {
        // Each operation fails while it is being read, so the host is never contacted and the
        // transfer is not left busy.
        EXPECT_FALSE(transfer.execute("ftp.zonderel.example", c.operation, drives.fs()));
        EXPECT_EQ(transfer.last_failure(), c.failure) << c.operation.toStdString();
        EXPECT_FALSE(transfer.busy(0));
    }
    transfer.set_user_name("hans");
    // A line break in the password is refused as a bad login before anything is sent.
    transfer.set_password("x\r\nDELE a.txt");
    EXPECT_FALSE(transfer.execute("ftp.zonderel.example", "send C:\\a.txt a.txt", drives.fs()));
    EXPECT_EQ(transfer.last_failure(), SendFailure::bad_login);
    transfer.set_password("x");
    // A local file that does not exist gives the local_file failure.
    EXPECT_FALSE(
        transfer.execute("ftp.zonderel.example", "send C:\\fehlt.txt fehlt.txt", drives.fs()));
    EXPECT_EQ(transfer.last_failure(), SendFailure::local_file);
}

} // namespace zr
