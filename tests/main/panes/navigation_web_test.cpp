#include "navigation_fixture.h"

#include "main/panes/web_type_files.h"

namespace zr {

namespace {

using test::NavigationFixture;
using WebAddressTest = NavigationFixture;

// A type file whose first line is HTML and whose second line is a program path, both ending in
// CRLF.
const QByteArray browser = "HTML\r\nC:\\Browser\\web.exe\r\n";

// web_type_files are created in C:\Prog before the call. rewritten is the address as
// open_web_address leaves it in its by-reference argument, and started holds the expected command
// lines.
struct WebCase {
    const char* name;
    QList<QPair<QString, QByteArray>> web_type_files; // name in C:\Prog, content
    QString address;
    QString rewritten;
    QStringList started;
};

// Each row shows one fallback. A type file with no second line starts nothing at all, not even
// explorer. An empty or oversized file, one of another profile or one for another extension is
// ignored, and explorer gets the address. Slashes in a local path become backslashes. The page
// "C:\Seiten\Startseite.html" is replaced by its folder "C:\Seiten\".
const WebCase web_cases[] = {
    {"NoWebTypeFile",
     {},
     "www.zonderel.de",
     "http://www.zonderel.de",
     {"explorer http://www.zonderel.de"}},
    {"WwwInCapitals", {}, "WWW.X.DE", "http://WWW.X.DE", {"explorer http://WWW.X.DE"}},
    {"SchemeKept", {}, "http://x.de/a b", "http://x.de/a b", {"explorer \"http://x.de/a b\""}},
    {"HtmlWebTypeFile",
     {{"browser.ft0", browser}},
     "www.zonderel.de",
     "http://www.zonderel.de",
     {"C:\\Browser\\web.exe http://www.zonderel.de"}},
    {"HtmWithoutLineEnd",
     {{"b.ft0", "htm\r\nC:\\B\\b.exe"}},
     "ftp://x.de",
     "ftp://x.de",
     {"C:\\B\\b.exe ftp://x.de"}},
    {"OtherProfilesFile",
     {{"browser.ft1", browser}},
     "http://x.de",
     "http://x.de",
     {"explorer http://x.de"}},
    {"OtherExtension",
     {{"text.ft0", "txt\r\nC:\\Editor\\e.exe\r\n"}},
     "http://x.de",
     "http://x.de",
     {"explorer http://x.de"}},
    {"WithoutSecondLine", {{"kaputt.ft0", "htm\r\n"}}, "http://x.de", "http://x.de", {}},
    {"EmptyFile", {{"leer.ft0", ""}}, "http://x.de", "http://x.de", {"explorer http://x.de"}},
    {"OversizeFile",
     {{"gross.ft0", "htm\r\nC:\\B\\b.exe\r\n" + QByteArray(WebTypeFiles::max_file_size, 'x')}},
     "http://x.de",
     "http://x.de",
     {"explorer http://x.de"}},
    {"LocalPageWithSlashes",
     {{"browser.ft0", browser}},
     "C:/Seiten/index.html",
     "C:\\Seiten\\index.html",
     {"C:\\Browser\\web.exe C:\\Seiten\\index.html"}},
    {"StartPageGivesItsFolder",
     {},
     "C:\\Seiten\\Startseite.html",
     "C:\\Seiten\\",
     {"explorer C:\\Seiten\\"}},
    {"LocalPageWithBlank",
     {},
     "C:\\Meine Seiten\\index.html",
     "C:\\Meine Seiten\\index.html",
     {"explorer \"C:\\Meine Seiten\\index.html\""}},
    {"LocalPageWithBlankToProgram",
     {{"browser.ft0", browser}},
     "C:\\Meine Seiten\\a.html",
     "C:\\Meine Seiten\\a.html",
     {"C:\\Browser\\web.exe \"C:\\Meine Seiten\\a.html\""}},
};

class WebAddressTable : public NavigationFixture, public ::testing::WithParamInterface<WebCase> {};

std::string case_name(const ::testing::TestParamInfo<WebCase>& info) {
    return info.param.name;
}

void PrintTo(const WebCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

// Creates the row's type files, then compares the rewritten address and the started commands.
// Nothing may be listed.
TEST_P(WebAddressTable, StartsTheWebProgramOrTheShell) {
    const WebCase& c = GetParam();
    for (const auto& [name, content] : c.web_type_files)
        m_drives.make_file("C:\\Prog\\" + name, content);
    QString address = c.address;
    // address is passed so that open_web_address can rewrite it in place; the copy keeps the table
    // row constant.
    navigation().open_web_address(address);
    EXPECT_EQ(address, c.rewritten);
    EXPECT_EQ(m_launcher.command_lines(), c.started);
    EXPECT_TRUE(host().listed.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Addresses, WebAddressTable, ::testing::ValuesIn(web_cases), case_name);

TEST_F(WebAddressTest, WebTypeFilesAreReadForTheProfileOnly) {
    m_drives.make_folder("C:\\Prog\\ordner.ft0");
    m_drives.make_file("C:\\Prog\\browser.ft7", browser);
    // A folder named ordner.ft0 gives no program. The ".ft7" file counts only when the profile "7"
    // is asked for, so the profile picks the suffix.
    EXPECT_EQ(WebTypeFiles(fs(), "C:\\Prog\\", "0").html_program(), std::nullopt);
    EXPECT_EQ(WebTypeFiles(fs(), "C:\\Prog\\", "7").html_program(), "C:\\Browser\\web.exe");
}

TEST_F(WebAddressTest, TheAddressLineHandsWebAddressesOverAsTyped) {
    m_drives.make_file("C:\\Prog\\browser.ft0", browser);
    const AddressLineResult www = navigation().address_entered("www.zonderel.de\\");
    EXPECT_EQ(www.text, "www.zonderel.de");
    EXPECT_TRUE(www.select_all);
    navigation().address_entered("HTTPS://zonderel.de");
    navigation().address_entered("ftp://ftp.zonderel.de");
    // Schemes typed in any case are passed on unchanged to the program named by browser.ft0.
    EXPECT_EQ(m_launcher.command_lines(),
              (QStringList{"C:\\Browser\\web.exe http://www.zonderel.de",
                           "C:\\Browser\\web.exe HTTPS://zonderel.de",
                           "C:\\Browser\\web.exe ftp://ftp.zonderel.de"}));
    EXPECT_TRUE(host().listed.isEmpty());
    // Web addresses neither list a folder nor change the current directory.
    EXPECT_EQ(fs().current_directory(), "C:\\Texte");
}

TEST_F(WebAddressTest, TheInternetAddressGetsHttpUnlessItHasAScheme) {
    m_drives.make_file("C:\\Prog\\browser.ft0", browser);
    // Six answers: four addresses, then an empty text and a cancelled dialog, which start nothing.
    m_desktop.answer_inputs({QString("www.zonderel.de"), QString("HTTP://WWW.ZONDEREL.DE"),
                             QString("https://zonderel.de"), QString("zonderel.de/a b"), QString(),
                             std::nullopt});
    for (int i = 0; i < 6; ++i)
        navigation().go_to_internet_address();
    ASSERT_EQ(m_desktop.inputs().size(), 6);
    EXPECT_EQ(m_desktop.inputs()[0].prompt, "Geben Sie eine Internetadresse ein");
    EXPECT_EQ(m_launcher.command_lines(),
              (QStringList{"explorer http://www.zonderel.de", "explorer HTTP://WWW.ZONDEREL.DE",
                           "explorer https://zonderel.de", "explorer \"http://zonderel.de/a b\""}));
    for (const test::LaunchRecord& record : m_launcher.records())
        EXPECT_EQ(record.style, WindowStyle::normal_focus);
}

} // namespace zr
