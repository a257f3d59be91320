/*
 * Tests FileOpening on top of NavigationFixture, whose expected paths put the active pane in
 * C:\Texte and the program folder at C:\Prog. Opening lists folders and starts other items.
 * Open-as reads the registered type file Typ.flt and starts its program on the selected file. Edit
 * opens an editor only for a plain file of the current folder. The launcher and host only record
 * what they are asked to do, so each test compares those records.
 */
#include "navigation_fixture.h"

#include "main/panes/file_opening.h"

#include "common/file_attributes.h"

namespace zr {

namespace {

class FileOpeningTest : public test::NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        // Built here, after the base fixture's SetUp, rather than as a member initialiser; the
        // optional holds the place until then.
        m_opening.emplace(m_state, fs(), m_launcher, m_desktop, host(), navigation());
    }

    FileOpening& opening() { return *m_opening; }

    std::optional<FileOpening> m_opening;
};

// One open-as row: the selected name, the contents of the type file, and the command lines
// expected to start.
struct OpenAsCase {
    const char* name;
    QString selected;
    QByteArray type_file; // the one registered type, "Typ.flt"
    QStringList started;
};

// A type file of three CRLF lines: the extension, a program path ending in a backslash, and an
// image key.
const QByteArray paint = ".bmp\r\nC:\\Programme\\Paint\\\r\nbmp\r\n";

const OpenAsCase open_as_cases[] = {
    {"ProgramLosesItsTrailingBackslash",
     "bild.bmp",
     paint,
     {"C:\\Programme\\Paint C:\\Texte\\bild.bmp"}},
    {"ExtensionInOtherCase", "BILD.BMP", paint, {"C:\\Programme\\Paint C:\\Texte\\BILD.BMP"}},
    {"FileWithBlank",
     "mein bild.bmp",
     paint,
     {"C:\\Programme\\Paint \"C:\\Texte\\mein bild.bmp\""}},
    {"ProgramWithoutBackslash",
     "a.log",
     ".log\r\nC:\\Ed\\ed.exe\r\n\r\n",
     {"C:\\Ed\\ed.exe C:\\Texte\\a.log"}},
    {"InternalViewerOpensNothing", "notiz.txt", ".txt\r\nInterner Textbetrachter\r\ntxt\r\n", {}},
    {"NoRegisteredType", "daten.xyz", paint, {}},
    {"EmptyExtensionMatchesEverything",
     "daten.xyz",
     "\r\nC:\\Alles\\alles.exe\\\r\n\r\n",
     {"C:\\Alles\\alles.exe C:\\Texte\\daten.xyz"}},
    {"TypeWithoutProgramStartsNothing", "bild.bmp", ".bmp\r\n\\\r\n\r\n", {}},
    {"TwoLineFileWithoutIconKey",
     "bild.bmp",
     ".bmp\r\nC:\\Paint\\\r\n",
     {"C:\\Paint C:\\Texte\\bild.bmp"}},
    {"TwoLineInternalViewerOpensNothing", "notiz.log", ".log\r\nInterner Textbetrachter\r\n", {}},
    {"OneLineFileHasNoProgram", "bild.bmp", ".bmp\r\n", {}},
    {"HtmlGoesToTheWebAddress",
     "seite.HTML",
     ".html\r\nC:\\Editor\\\r\n\r\n",
     {"explorer C:\\Texte\\seite.HTML"}},
    {"HtmGoesToTheWebAddress",
     "seite.htm",
     ".htm\r\nC:\\Editor\\\r\n\r\n",
     {"explorer C:\\Texte\\seite.htm"}},
};

class OpenAsTable : public FileOpeningTest, public ::testing::WithParamInterface<OpenAsCase> {};

// One edit row: the selection, nullopt for none, and whether an editor should open.
struct EditCase {
    const char* name;
    std::optional<QString> selected;
    bool opens;
};

// Only an existing file of the current folder named in the same case opens, read-only files
// included. Folders, .., wildcards, paths, a FIFO and missing names do not.
const EditCase edit_cases[] = {
    {"File", QString("brief.txt"), true},
    {"ReadOnlyFile", QString("nurlesen.txt"), true},
    {"Folder", QString("Briefe"), false},
    {"DotDot", QString(".."), false},
    {"NoSelection", std::nullopt, false},
    {"MissingFile", QString("fehlt.txt"), false},
    {"NameInOtherCase", QString("BRIEF.TXT"), false},
    {"Wildcard", QString("*.txt"), false},
    {"Path", QString("Briefe\\alt.doc"), false},
    {"Fifo", QString("rohr"), false},
};

class EditTable : public FileOpeningTest, public ::testing::WithParamInterface<EditCase> {};

// Names each instantiated test after its row.
template <typename Case> std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// Notes whether the busy pointer was on at each start.
class BusyNotingLauncher final : public Launcher {
public:
    // The desktop is held by reference and must outlive this launcher.
    explicit BusyNotingLauncher(const test::ScriptedDesktop& desktop) : m_desktop(desktop) {}
    // Records the busy depth at the moment of the start, then passes the call on so that command
    // lines are recorded as usual.
    std::shared_ptr<LaunchHandle> start(const QString& command_line, WindowStyle style) override {
        busy_at_start << m_desktop.busy_depth();
        return m_recording.start(command_line, style);
    }
    QList<int> busy_at_start;
    test::RecordingLauncher m_recording;

private:
    const test::ScriptedDesktop& m_desktop;
};

void PrintTo(const OpenAsCase& c, std::ostream* os) {
    *os << c.name;
}

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

TEST_F(FileOpeningTest, OpenListsOrOpensTheSelectedItemOfTheActivePane) {
    // A folder is listed, .. lists the parent, and a document goes to explorer with its path
    // quoted.
    opening().open(QString("Briefe"));
    EXPECT_EQ(host().listed, QStringList{"C:\\Texte\\Briefe"});
    opening().open(QString(".."));
    EXPECT_EQ(host().listed, (QStringList{"C:\\Texte\\Briefe", "C:\\Texte"}));
    opening().open(QString("brief.doc"));
    EXPECT_EQ(m_launcher.command_lines(), QStringList{"explorer \"C:\\Texte\\brief.doc\""});

    // With pane 1 active, the item is resolved against that pane's folder, and a .bat starts
    // directly without quotes.
    m_state.active_pane = 1;
    m_state.pane_folder[1] = "D:\\Daten\\";
    opening().open(QString("tool.bat"));
    EXPECT_EQ(m_launcher.command_lines().last(), "D:\\Daten\\tool.bat");
}

TEST_F(FileOpeningTest, WithoutASelectedItemNothingIsOpenedAgain) {
    opening().open(QString("SETUP.EXE"));
    ASSERT_EQ(m_launcher.command_lines().size(), 1);

    // Each call without a selection does nothing and prepare_open_as returns false;
    // navigate_target still holds the path from the earlier open.
    opening().open(std::nullopt);
    EXPECT_FALSE(opening().prepare_open_as(std::nullopt));
    opening().edit(std::nullopt);
    EXPECT_EQ(m_launcher.command_lines().size(), 1);
    EXPECT_EQ(m_state.navigate_target, "C:\\Texte\\SETUP.EXE");
    EXPECT_TRUE(host().listed.isEmpty());
    EXPECT_TRUE(host().editors.isEmpty());
}

TEST_P(OpenAsTable, StartsTheProgramOfTheRegisteredType) {
    const OpenAsCase& c = GetParam();
    m_drives.make_file("C:\\Prog\\Typ.flt", c.type_file);
    // prepare_open_as only records the full path of the selection; nothing starts until
    // open_as_registered runs.
    ASSERT_TRUE(opening().prepare_open_as(c.selected));
    EXPECT_EQ(m_state.navigate_target, "C:\\Texte\\" + c.selected);
    EXPECT_TRUE(m_launcher.command_lines().isEmpty());

    opening().open_as_registered();
    EXPECT_EQ(m_launcher.command_lines(), c.started);
    // Every row leaves list_has_focus at 2 and lists no folder, whether or not a program started.
    EXPECT_EQ(m_state.list_has_focus, 2);
    EXPECT_TRUE(host().listed.isEmpty());
    for (const test::LaunchRecord& record : m_launcher.records())
        EXPECT_EQ(record.style, WindowStyle::normal_focus);
}

INSTANTIATE_TEST_SUITE_P(Types, OpenAsTable, ::testing::ValuesIn(open_as_cases),
                         case_name<OpenAsCase>);

TEST_P(EditTable, OpensAnEditorForAFileOfTheCurrentFolderOnly) {
    const EditCase& c = GetParam();
    // The read-only file and the FIFO exist for their own rows; the other names depend on what the
    // fixture created.
    m_drives.make_file({.path = "C:\\Texte\\nurlesen.txt", .attributes = attr::read_only});
    m_drives.make_fifo("C:\\Texte\\rohr");
    opening().edit(c.selected);
    // edit runs twice, so a row that opens must yield two editors, the second for the same name in
    // C:\Texte without a trailing backslash.
    opening().edit(c.selected);

    if (c.opens) {
        ASSERT_EQ(host().editors.size(), 2);
        EXPECT_EQ(host().editors[1].name, *c.selected);
        EXPECT_EQ(host().editors[1].folder, "C:\\Texte");
        EXPECT_EQ(m_state.list_has_focus, 1);
    } else {
        EXPECT_TRUE(host().editors.isEmpty());
        // list_has_focus becomes 1 when an editor opens and stays 0 otherwise.
        EXPECT_EQ(m_state.list_has_focus, 0);
    }
    EXPECT_EQ(m_desktop.busy_depth(), 0);
    EXPECT_TRUE(host().listed.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Items, EditTable, ::testing::ValuesIn(edit_cases), case_name<EditCase>);

TEST(EditorCaption, NameFollowedByBearbeiten) {
    EXPECT_EQ(FileOpening::editor_caption("brief.txt"), "brief.txt - Bearbeiten");
}

TEST_F(FileOpeningTest, AccessoryProgramsStartFromTheProgramDirectoryUnderTheBusyPointer) {
    BusyNotingLauncher launcher(m_desktop);
    // This test builds its own FileOpening so that it uses the noting launcher instead of the
    // fixture's.
    FileOpening opening(m_state, fs(), launcher, m_desktop, host(), navigation());
    opening.start_dos_prompt();
    opening.start_disk_space_diagram();
    EXPECT_EQ(launcher.m_recording.command_lines(),
              (QStringList{"C:\\Prog\\dos.exe", "C:\\Prog\\volgraph.exe"}));
    // Both starts happened at busy depth 1, and the depth is back at 0 afterwards.
    EXPECT_EQ(launcher.busy_at_start, (QList<int>{1, 1}));
    EXPECT_EQ(m_desktop.busy_depth(), 0);
    for (const test::LaunchRecord& record : launcher.m_recording.records())
        EXPECT_EQ(record.style, WindowStyle::normal_focus);
}

} // namespace zr
