/*
 * Tests upload_target, which joins a server address and a file name into a percent-encoded URL or
 * names why it cannot. Also tests that parse_send_operation reads back the text
 * send_operation_text writes, and which other command forms it takes.
 */
#include "main/internet/send_operation.h"
#include "main/internet/upload_address.h"

#include <gtest/gtest.h>

namespace zr {

// Blanks are trimmed and ftp is the scheme when none is given; the scheme is lower-cased. A folder
// path is kept without a trailing slash, and sftp with no path goes under "~/". IPv6 hosts stay
// bracketed. Blanks, '#', '?', '%', ';', '=' and UTF-8 bytes in names are percent-encoded, and so
// are blanks and '#' in the folder path.
TEST(UploadTarget, BuildsTheFilesUrlInTheFolderTheAddressLeadsTo) {
    const struct {
        QString address;
        QString name;
        QByteArray url;
    } cases[] = {
        {"ftp.example.org", "a.txt", "ftp://ftp.example.org/a.txt"},
        {"  ftp.example.org  ", "a.txt", "ftp://ftp.example.org/a.txt"},
        {"127.0.0.1:2121", "a.txt", "ftp://127.0.0.1:2121/a.txt"},
        {"ftp.example.org/pub/in", "a.txt", "ftp://ftp.example.org/pub/in/a.txt"},
        {"ftp.example.org/pub/in/", "a.txt", "ftp://ftp.example.org/pub/in/a.txt"},
        {"FTP://ftp.example.org", "a.txt", "ftp://ftp.example.org/a.txt"},
        {"ftps://secure.example.org/up", "a.txt", "ftps://secure.example.org/up/a.txt"},
        {"sftp://shell.example.org", "a.txt", "sftp://shell.example.org/~/a.txt"},
        {"sftp://shell.example.org/srv/www", "a.txt", "sftp://shell.example.org/srv/www/a.txt"},
        {"ftp://[::1]:2121", "a.txt", "ftp://[::1]:2121/a.txt"},
        {"ftp.example.org", "mit Leerzeichen.txt", "ftp://ftp.example.org/mit%20Leerzeichen.txt"},
        {"ftp.example.org", "a#b?c%d.txt", "ftp://ftp.example.org/a%23b%3Fc%25d.txt"},
        {"ftp.example.org", "x;type=a", "ftp://ftp.example.org/x%3Btype%3Da"},
        {"ftp.example.org", QString::fromUtf8("Größe.txt"),
         "ftp://ftp.example.org/Gr%C3%B6%C3%9Fe.txt"},
        {"ftp.example.org/mein Ordner#1", "a.txt", "ftp://ftp.example.org/mein%20Ordner%231/a.txt"},
    };
    for (const auto& c : cases) {
        const UploadTarget target = upload_target(c.address, c.name);
        // No failure may be set for any of these cases.
        EXPECT_FALSE(target.failure) << c.address.toStdString() << " " << c.name.toStdString();
        EXPECT_EQ(target.url, c.url) << c.address.toStdString() << " " << c.name.toStdString();
    }
}

// Refused: line breaks in name or address, an empty name, names holding '/' or '\', empty or blank
// addresses, schemes other than the FTP ones, an address with no host, and a blank inside the
// host.
TEST(UploadTarget, RefusesLineBreaksOtherSchemesAndNamesThatAreNoNames) {
    const struct {
        QString address;
        QString name;
        SendFailure failure;
    } cases[] = {
        {"ftp.example.org", "a.txt\r\nDELE b.txt", SendFailure::bad_name},
        {"ftp.example.org", "a\n.txt", SendFailure::bad_name},
        {"ftp.example.org", "a\r.txt", SendFailure::bad_name},
        {"ftp.example.org", "", SendFailure::bad_name},
        {"ftp.example.org", "sub/a.txt", SendFailure::bad_name},
        {"ftp.example.org", "..\\a.txt", SendFailure::bad_name},
        {"ftp.example.org\r\nSITE x", "a.txt", SendFailure::bad_address},
        {"", "a.txt", SendFailure::bad_address},
        {"   ", "a.txt", SendFailure::bad_address},
        {"http://www.example.org", "a.txt", SendFailure::bad_address},
        {"file:///etc", "a.txt", SendFailure::bad_address},
        {"ftp:///pub", "a.txt", SendFailure::bad_address},
        {"ftp.exa mple.org", "a.txt", SendFailure::bad_address},
    };
    for (const auto& c : cases) {
        const UploadTarget target = upload_target(c.address, c.name);
        EXPECT_EQ(target.failure, c.failure)
            << c.address.toStdString() << " " << c.name.toStdString();
        // A refused target never carries a URL.
        EXPECT_TRUE(target.url.isEmpty());
    }
}

// The written form is unquoted, so parsing must recover both parts even when the folder, the local
// name and the remote name all hold blanks, or the remote name starts with one.
TEST(SendOperation, ReadsBackWhatTheUploadWrites) {
    const struct {
        QString local;
        QString remote;
    } cases[] = {
        {"C:\\Daten\\a.txt", "a.txt"},
        {"C:\\Daten\\mit Leer zeichen.txt", "mit Leer zeichen.txt"},
        {"C:\\Mein Ordner\\x y\\a b", "a b"},
        {"C:\\a a\\a a a", "a a a"},
        {"C:\\Daten\\ vorn.txt", " vorn.txt"},
    };
    for (const auto& c : cases) {
        const QString text = send_operation_text(c.local, c.remote);
        EXPECT_EQ(text, "send " + c.local + " " + c.remote);
        EXPECT_EQ(parse_send_operation(text), (SendOperation{c.local, c.remote}))
            << text.toStdString();
    }
}

// The command word is read without regard to case and quoted parts are taken. A missing remote
// name becomes the local file's own name, even under a folder with blanks. Other verbs, a missing
// path and an unclosed quote give nullopt.
TEST(SendOperation, TakesOtherFormsAndRefusesWhatIsNoSendCommand) {
    const struct {
        QString text;
        std::optional<SendOperation> expected;
    } cases[] = {
        {"SEND C:\\a.txt b.txt", SendOperation{"C:\\a.txt", "b.txt"}},
        {"send \"C:\\Mein Ordner\\a.txt\" \"neu name.txt\"",
         SendOperation{"C:\\Mein Ordner\\a.txt", "neu name.txt"}},
        {"send C:\\Daten\\a.txt", SendOperation{"C:\\Daten\\a.txt", "a.txt"}},
        {"send C:\\Mein Ordner\\a.txt", SendOperation{"C:\\Mein Ordner\\a.txt", "a.txt"}},
        {"get C:\\a.txt a.txt", std::nullopt},
        {"send ", std::nullopt},
        {"send", std::nullopt},
        {"send \"C:\\a.txt", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_send_operation(c.text), c.expected) << c.text.toStdString();
}

} // namespace zr
