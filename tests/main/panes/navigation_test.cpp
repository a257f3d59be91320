/*
 * Drives the navigation object through NavigationFixture and checks what it asked of the recording
 * host, the launcher and the DOS file system. Each test sets the target or text, then calls one
 * entry point: open_target, address_entered, one_folder_up, drive_changed or go_to_local_address.
 * It then compares the folders listed, the archives unpacked, the command lines started and the
 * current directory. The expectations assume the fixture starts in C:\Texte, with D: mapped and A:
 * not ready. The recording host's listing enters navigate_target, so every listed folder also
 * becomes the current one.
 */
#include "navigation_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace zr {

namespace {

using test::NavigationFixture;
using NavigationTest = NavigationFixture;

// One row for open_target. listed holds each folder the host showed, started the launcher's
// command lines and unpacked the navigate_target at each unpack. current_after is read only when
// listed is empty; otherwise the last listed folder must be current.
struct TargetCase {
    const char* name;
    QString target;
    QStringList listed;
    QStringList started;
    // The defaults let rows that list something leave out the last two fields.
    QStringList unpacked = {};
    QString current_after = {}; // when not the listed folder
};

// Rows that cannot be resolved fall back to listing C:\Texte: an empty target, "C:\Tex" and "Q:".
// A path on an unmapped or unready drive goes to explorer instead. Programs start bare or quoted,
// and other files go to explorer in quotes. For example, "C:\Texte\SETUP.EXE" starts unquoted,
// while "C:\Mein Ordner\Setup Neu.exe" is quoted because of its blank.
const TargetCase target_cases[] = {
    {"SubFolder", "Briefe", {"C:\\Texte\\Briefe"}, {}},
    {"FullPath", "C:\\Texte\\Briefe", {"C:\\Texte\\Briefe"}, {}},
    {"FullPathInOtherCase", "c:\\TEXTE\\briefe", {"C:\\Texte\\Briefe"}, {}},
    {"SlashesForBackslashes", "C:/Windows", {"C:\\Windows"}, {}},
    {"DotDot", "..", {"C:\\"}, {}},
    {"ParentMarker", "C:\\Texte\\.. [übergeordnet]", {"C:\\"}, {}},
    {"Backslash", "\\", {"C:\\"}, {}},
    {"DriveLetterGivesItsRoot", "D:", {"D:\\"}, {}},
    {"DriveBoxEntry", "d: [DATEN]", {"D:\\"}, {}},
    {"TrailingLessThan", "C:\\Windows<", {"C:\\Windows"}, {}},
    {"EmptyTarget", "", {"C:\\Texte"}, {}},
    {"PrefixOfTheCurrentFolder", "C:\\Tex", {"C:\\Texte"}, {}},
    {"UnmappedDriveLetter", "Q:", {"C:\\Texte"}, {}},
    {"Program", "C:\\Texte\\SETUP.EXE", {}, {"C:\\Texte\\SETUP.EXE"}, {}, "C:\\Texte"},
    {"Archive", "C:\\Texte\\archiv.zip", {}, {}, {"C:\\Texte\\archiv.zip"}, "C:\\Texte"},
    {"Document",
     "C:\\Texte\\brief.doc",
     {},
     {"explorer \"C:\\Texte\\brief.doc\""},
     {},
     "C:\\Texte"},
    {"ProgramWithBlank",
     "C:\\Mein Ordner\\Setup Neu.exe",
     {},
     {"\"C:\\Mein Ordner\\Setup Neu.exe\""},
     {},
     "C:\\Texte"},
    {"DocumentWithBlank",
     "C:\\Mein Ordner\\Brief Neu.doc",
     {},
     {"explorer \"C:\\Mein Ordner\\Brief Neu.doc\""},
     {},
     "C:\\Texte"},
    {"ProgramOnAnotherDrive", "D:\\Daten\\tool.bat", {}, {"D:\\Daten\\tool.bat"}, {}, "C:\\Texte"},
    {"DriveNotReady", "a:\\", {}, {"explorer \"a:\\\""}, {}, "C:\\Texte"},
    {"UnmappedDrivePath", "Q:\\brief.doc", {}, {"explorer \"Q:\\brief.doc\""}, {}, "C:\\Texte"},
    {"MissingFile",
     "C:\\Texte\\fehlt.txt",
     {},
     {"explorer \"C:\\Texte\\fehlt.txt\""},
     {},
     "C:\\Texte"},
};

// Combines the fixture with a TargetCase parameter, so each row runs on a fresh fixture.
class OpenTargetTable : public NavigationFixture,
                        public ::testing::WithParamInterface<TargetCase> {};

// shown is the text the address line must hand back. When it is empty, the typed text itself is
// expected.
struct AddressCase {
    const char* name;
    QString typed;
    QStringList listed;
    QStringList started;
    QString shown = {}; // when not the typed text
};

// These differ from the open_target rows. "D:" typed here lists D:\Daten, and an unready "A:\"
// lists the current folder instead of going to explorer. Names are looked up in C:\Texte without
// regard to case: "BRIEF.TXT" starts explorer with "brief.txt". Wildcards and junk match nothing.
const AddressCase address_cases[] = {
    {"DotDot", "..", {"C:\\"}, {}},
    {"Drive", "D:", {"D:\\Daten"}, {}},
    {"DriveRoot", "D:\\", {"D:\\"}, {}},
    {"DriveRootInLowerCase", "d:\\", {"D:\\"}, {}},
    {"RootedPath", "\\Windows", {"C:\\Windows"}, {}},
    {"TrailingBackslash", "C:\\Texte\\Briefe\\", {"C:\\Texte\\Briefe"}, {}, "C:\\Texte\\Briefe"},
    {"FullPathOfAProgram", "C:\\Texte\\SETUP.EXE", {}, {"C:\\Texte\\SETUP.EXE"}},
    {"ProgramOnAnotherDrive", "D:\\Daten\\tool.bat", {}, {"D:\\Daten\\tool.bat"}},
    {"FileName", "brief.txt", {}, {"explorer \"brief.txt\""}},
    {"FileNameInOtherCase", "BRIEF.TXT", {}, {"explorer \"brief.txt\""}},
    {"FolderName", "Briefe", {"C:\\Texte\\Briefe"}, {}},
    {"PathBelowTheCurrentFolder", "Briefe\\alt.doc", {}, {"explorer \"Briefe\\alt.doc\""}},
    {"ThreeCharacterFolder", "abc", {"C:\\Texte\\abc"}, {}},
    {"ThreeCharacterFile", "a.b", {}, {"explorer \"a.b\""}},
    {"ThreeCharacterNothing", "xyz", {"C:\\Texte"}, {}},
    {"NameMatchingNothing", "nichts.txt", {"C:\\Texte"}, {}},
    {"WildcardsAreNoNames", "*.txt", {"C:\\Texte"}, {}},
    {"DriveRootNotReady", "A:\\", {"C:\\Texte"}, {}},
    {"UnmappedDrive", "Q:", {"C:\\Texte"}, {}},
    {"Junk", "<>|\"?*:", {"C:\\Texte"}, {}},
};

class AddressLineTable : public NavigationFixture,
                         public ::testing::WithParamInterface<AddressCase> {};

// Gives the row's name as the test-name suffix. Google Test requires these to be unique and made
// of letters, digits and underscores.
template <typename Case> std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// Lets a failure print only the row's name, not the struct's raw bytes.
void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

TEST_P(OpenTargetTable, ListsStartsUnpacksOrOpens) {
    const TargetCase& c = GetParam();
    m_state.navigate_target = c.target;
    navigation().open_target();

    // A target may be listed, started or unpacked, so all three records are compared in every row.
    EXPECT_EQ(host().listed, c.listed);
    EXPECT_EQ(m_launcher.command_lines(), c.started);
    EXPECT_EQ(host().unpacked, c.unpacked);
    // A started, unpacked or failed target leaves no listing. The current folder then comes from
    // current_after, which is C:\Texte in every such row.
    const QString current = c.listed.isEmpty() ? c.current_after : c.listed.last();
    EXPECT_EQ(fs().current_directory(), current);
    // Every launch, whether a program or explorer, must use the normal_focus window style.
    for (const test::LaunchRecord& record : m_launcher.records())
        EXPECT_EQ(record.style, WindowStyle::normal_focus);
}

INSTANTIATE_TEST_SUITE_P(Targets, OpenTargetTable, ::testing::ValuesIn(target_cases),
                         case_name<TargetCase>);

TEST_P(AddressLineTable, EnterListsOrOpensWhatTheTextNames) {
    const AddressCase& c = GetParam();
    const AddressLineResult result = navigation().address_entered(c.typed);

    // select_all is expected in every row, along with the text. For example, "C:\Texte\Briefe\"
    // comes back without its trailing backslash.
    EXPECT_EQ(result.text, c.shown.isEmpty() ? c.typed : c.shown);
    EXPECT_TRUE(result.select_all);
    EXPECT_EQ(host().listed, c.listed);
    EXPECT_EQ(m_launcher.command_lines(), c.started);
    // Address entry never unpacks: an archive typed here would have to go another way.
    EXPECT_TRUE(host().unpacked.isEmpty());
    EXPECT_EQ(fs().current_directory(), c.listed.isEmpty() ? "C:\\Texte" : c.listed.last());
}

INSTANTIATE_TEST_SUITE_P(Inputs, AddressLineTable, ::testing::ValuesIn(address_cases),
                         case_name<AddressCase>);

// one_folder_up works on the active pane's folder (pane 1, "D:\Daten\"), not on the current
// directory. It writes "D:\" into navigate_target, and the recording host's listing writes it into
// pane_folder[1]. Pane 0 keeps its "C:\Texte\".
TEST_F(NavigationTest, DotDotGoesUpFromTheActivePanesFolder) {
    m_state.active_pane = 1;
    m_state.pane_folder[1] = "D:\\Daten\\";
    navigation().one_folder_up();
    EXPECT_EQ(host().listed, QStringList{"D:\\"});
    EXPECT_EQ(m_state.navigate_target, "D:\\");
    EXPECT_EQ(m_state.pane_folder[1], "D:\\");
    EXPECT_EQ(m_state.pane_folder[0], "C:\\Texte\\");
}

// The root typed as "D:\" is stored in navigate_target as the lower-case "d:", yet the file
// system's current drive becomes D.
TEST_F(NavigationTest, ADriveRootTypedInTheAddressLineIsListedAsItsLowerCaseName) {
    navigation().address_entered("D:\\");
    EXPECT_EQ(m_state.navigate_target, "d:");
    EXPECT_EQ(fs().current_drive(), u'D');
}

TEST_F(NavigationTest, TheDriveBoxListsTheChosenDrivesRoot) {
    navigation().drive_changed("d: [DATEN]");
    EXPECT_EQ(host().listed, QStringList{"D:\\"});

    host().clear();
    // With dialog_result set to "#drive", changing to c: lists nothing and the current directory
    // stays D:\.
    m_state.dialog_result = "#drive";
    navigation().drive_changed("c: [SYSTEM]");
    EXPECT_TRUE(host().listed.isEmpty());
    EXPECT_EQ(fs().current_directory(), "D:\\");

    m_state.dialog_result.clear();
    // The unready drive a: is not listed. Its root goes to explorer, and the current directory
    // stays where it was.
    navigation().drive_changed("a: ");
    EXPECT_TRUE(host().listed.isEmpty());
    EXPECT_EQ(m_launcher.command_lines(), QStringList{"explorer \"a:\\\""});
    EXPECT_EQ(fs().current_directory(), "D:\\");
}

TEST_F(NavigationTest, LocalAddressOpensTheAnswerUnchanged) {
    // Four answers in turn: a folder, an empty text, a cancelled dialog (nullopt) and a document.
    m_desktop.answer_inputs(
        {QString("C:\\Texte\\Briefe"), QString(), std::nullopt, QString("C:\\Texte\\brief.doc")});
    // Each call uses one answer. Only the first and last do anything: one lists the folder and the
    // other opens the document through explorer.
    for (int i = 0; i < 4; ++i)
        navigation().go_to_local_address();

    // The prompt is asked all four times, even for answers that lead nowhere.
    ASSERT_EQ(m_desktop.inputs().size(), 4);
    EXPECT_EQ(m_desktop.inputs()[0].prompt, "Geben Sie eine lokale Adresse ein");
    EXPECT_EQ(host().listed, QStringList{"C:\\Texte\\Briefe"});
    EXPECT_EQ(m_launcher.command_lines(), QStringList{"explorer \"C:\\Texte\\brief.doc\""});
}

TEST_F(NavigationTest, OverlongAndBrokenTextsListTheCurrentFolder) {
    // 100000 characters in one name; deep below is 20000 nested "ab\" components, 60000 characters
    // in all.
    const QString overlong(100000, u'a');
    QString deep;
    for (int i = 0; i < 20000; ++i)
        deep += QStringLiteral("ab\\");
    // Each of these must fall back to listing C:\Texte and start nothing: the overlong name, the
    // deep path, the overlong name after a drive letter, and a single NUL.
    for (const QString& typed : {overlong, deep, QString("C:" + overlong), QString(u'\0')}) {
        host().clear();
        navigation().address_entered(typed);
        EXPECT_EQ(host().listed, QStringList{"C:\\Texte"});
        EXPECT_EQ(fs().current_directory(), "C:\\Texte");
    }
    EXPECT_TRUE(m_launcher.command_lines().isEmpty());

    // A rooted text is a path; nothing of that name exists, so the shell gets it.
    host().clear();
    // A leading backslash makes the text a rooted path on drive C. No such item exists, so
    // explorer gets the quoted "C:\" plus the overlong name.
    navigation().address_entered("\\" + overlong);
    EXPECT_TRUE(host().listed.isEmpty());
    ASSERT_EQ(m_launcher.command_lines().size(), 1);
    EXPECT_EQ(m_launcher.command_lines()[0], "explorer \"C:\\" + overlong + "\"");
    EXPECT_EQ(fs().current_directory(), "C:\\Texte");
}

TEST_F(NavigationTest, AFolderThatCannotBeEnteredIsNeverOpenedAsAFile) {
    m_drives.make_folder("C:\\Texte\\Geheim");
    // chmod 0 removes all permission bits. The ASSERT stops the test if that failed, because
    // nothing below would then mean anything.
    ASSERT_EQ(chmod(m_drives.host("C:\\Texte\\Geheim").toLocal8Bit().constData(), 0), 0);
    m_state.navigate_target = "C:\\Texte\\Geheim";
    navigation().open_target();
    // The superuser enters it all the same.
    const QString listed = geteuid() == 0 ? "C:\\Texte\\Geheim" : "C:\\Texte";
    // A process that is not root cannot enter the folder, so the listing stays in C:\Texte. Either
    // way the folder is never handed to the launcher.
    EXPECT_EQ(host().listed, QStringList{listed});
    EXPECT_TRUE(m_launcher.command_lines().isEmpty());
    (void)chmod(m_drives.host("C:\\Texte\\Geheim").toLocal8Bit().constData(), 0755);
}

} // namespace zr
