/*
 * Tests FileSearch, which walks a whole drive from its root for names matching a pattern and hands
 * matching files to a SearchWindow as rows with path, size and date. RecordingWindow stands in for
 * that window, keeping the rows and a "search|exit" caption pair each time the state is shown.
 * Tests create the search through make_search, pick a drive with change_drive and run search.
 * ScriptedDesktop::at_pump runs code in the middle of a walk to cancel, close or start again while
 * the search is running. The cases cover size and date text, walk order, unreadable folders,
 * links, mounts and other drives, special files, a full list, drives without a medium and odd
 * patterns.
 */
#include "main/fileops/search/file_search.h"

#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zr {

namespace {

// The result list and the captions as the window would show them.
class RecordingWindow final : public SearchWindow {
public:
    void add_rows(QList<SearchRow> rows) override { this->rows.append(rows); }
    void remove_rows() override { rows.clear(); }
    // Captions are recorded only once a search is wired in, which make_search does.
    void show_search_state() override {
        if (search != nullptr)
            captions << search->search_caption() + u'|' + search->exit_caption();
    }

    QStringList paths() const {
        QStringList result;
        for (const SearchRow& row : rows)
            result << row.path;
        return result;
    }
    // Returns a pointer into rows, valid until rows changes, or nullptr when no row has that path.
    const SearchRow* row(const QString& path) const {
        for (const SearchRow& row : rows)
            if (row.path == path)
                return &row;
        return nullptr;
    }

    QList<SearchRow> rows;
    QStringList captions;
    const FileSearch* search = nullptr;
};

// Looks at the files as an ordinary user would, so that permissions bite also when the
// tests run as root; only file-system access changes, and only in this thread.
class AsOrdinaryUser {
public:
    // The file-system IDs are switched to 65534 only when running as root, so that permission
    // checks deny access here too; otherwise nothing changes.
    AsOrdinaryUser() : m_root(geteuid() == 0) {
        if (m_root) {
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    // Restores the IDs in reverse order. Copying is disabled, so each switch is undone exactly
    // once.
    ~AsOrdinaryUser() {
        if (m_root) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool m_root;
};

class FileSearchTest : public ::testing::Test {
protected:
    // Each call replaces the search and points the window at it, so captions come from the newest
    // search. capacity caps the number of rows.
    FileSearch& make_search(std::int64_t capacity = FileSearch::list_capacity) {
        m_search = std::make_unique<FileSearch>(m_drives.fs(), m_desktop, m_window, capacity);
        m_window.search = m_search.get();
        return *m_search;
    }
    // Searches the drive for the pattern and returns the paths found.
    QStringList search_drive(QChar drive, const QString& pattern) {
        // Reuses a search made earlier, such as one with a small capacity, or else makes one with
        // the default capacity.
        FileSearch& search = m_search ? *m_search : make_search();
        EXPECT_TRUE(search.change_drive(drive));
        // A search that runs to its end hands focus back to the search button.
        EXPECT_EQ(search.search(pattern), FileSearch::Focus::search_button);
        return m_window.paths();
    }

    test::TempDrives m_drives{"CD"};
    test::ScriptedDesktop m_desktop;
    RecordingWindow m_window;
    std::unique_ptr<FileSearch> m_search;
};

} // namespace

TEST_F(FileSearchTest, SizeTextIsWholeKilobytesAtLeastOne) {
    const struct {
        std::int64_t length;
        const char* text;
    } cases[] = {{0, " 1"},           {100, " 1"},         {1023, " 1"},
                 {2047, " 1"},        {2048, " 2"},        {500000, " 488"},
                 {1048576, " 1.024"}, {2500000, " 2.441"}, {1024LL * 1234567, " 1.234.567"}};
    // The length is divided by 1024, cut off, and raised to at least 1, with a leading space and
    // dots between thousands. So 0 gives " 1", 2047 gives " 1", 500000 / 1024 = 488.28 gives "
    // 488", and 2500000 gives " 2.441".
    for (const auto& c : cases)
        EXPECT_EQ(search_size_text(c.length), QString::fromLatin1(c.text)) << c.length;
}

TEST_F(FileSearchTest, RowsShowSizeAndDateOfRealFiles) {
    const struct {
        const char* path;
        std::int64_t size;
        const char* text;
    } files[] = {{"D:\\hundert.bin", 100, " 1"},
                 {"D:\\leer.bin", 0, " 1"},
                 {"D:\\mega.bin", 1048576, " 1.024"},
                 {"D:\\halb.bin", 500000, " 488"},
                 {"D:\\gross.bin", 2500000, " 2.441"}};
    const QDateTime stamp(QDate(2001, 3, 5), QTime(9, 7, 33));
    for (const auto& f : files)
        m_drives.make_file({.path = f.path, .size = f.size, .modified = stamp});
    search_drive(u'D', "*.bin");
    ASSERT_EQ(m_window.rows.size(), 5);
    for (const auto& f : files) {
        const SearchRow* row = m_window.row(QString::fromLatin1(f.path));
        ASSERT_NE(row, nullptr) << f.path;
        EXPECT_EQ(row->size, QString::fromLatin1(f.text)) << f.path;
        // The date shows as day.month.year hours:minutes; the 33 seconds are dropped.
        EXPECT_EQ(row->modified, "05.03.2001 09:07") << f.path;
    }
}

TEST_F(FileSearchTest, WalksTheWholeDriveAsTheListerDoes) {
    for (const char* folder : {"C:\\A\\B", "C:\\A\\C\\Tief", "C:\\Z"})
        m_drives.make_folder(folder);
    for (const char* file :
         {"C:\\wurzel.txt", "C:\\A\\b.txt", "C:\\A\\a.TXT", "C:\\A\\B\\in-b.txt",
          "C:\\A\\C\\in-c.txt", "C:\\A\\C\\Tief\\unten.txt", "C:\\Z\\z.txt", "C:\\A\\anders.doc"})
        m_drives.make_file(file);
    m_drives.make_file({.path = "C:\\A\\.versteckt.txt", .attributes = attr::hidden});
    (void)m_drives.fs().change_directory("C:\\A\\B");
    // As in the lister, later subfolders come first (Z before A) and root files come last. a.TXT
    // matches *.txt regardless of case, the hidden file is found, and anders.doc is not.
    EXPECT_EQ(search_drive(u'C', "*.txt"),
              (QStringList{"C:\\Z\\z.txt", "C:\\A\\C\\Tief\\unten.txt", "C:\\A\\C\\in-c.txt",
                           "C:\\A\\B\\in-b.txt", "C:\\A\\.versteckt.txt", "C:\\A\\a.TXT",
                           "C:\\A\\b.txt", "C:\\wurzel.txt"}));
    EXPECT_EQ(m_search->folder(), "C:\\");
    // Exactly two states are shown: at the start, with Abbrechen to cancel, and at the end,
    // offering a new search and closing.
    EXPECT_EQ(m_window.captions, (QStringList{QString::fromUtf8("&Suchen|Abbrechen"),
                                              QString::fromUtf8("&Neue Suche|S&chließen")}));
    EXPECT_TRUE(m_desktop.messages().isEmpty());
}

TEST_F(FileSearchTest, PassesOverWhatItCannotReadAndGoesOn) {
    // Every folder open to an ordinary user, but for one locked folder and one whose
    // entries can be listed but not looked at.
    ASSERT_TRUE(QFile::setPermissions(m_drives.base(), QFileDevice::Permissions(0x7755)));
    for (const char* folder : {"C:\\Gesperrt", "C:\\Blind", "C:\\Offen"})
        m_drives.make_folder(folder);
    m_drives.make_file("C:\\Gesperrt\\geheim.txt");
    m_drives.make_file("C:\\Blind\\unlesbar.txt");
    m_drives.make_file("C:\\Offen\\da.txt");
    m_drives.make_file("C:\\auch-da.txt");
    m_drives.make_link("C:\\kaputt.txt", "nirgends.txt");
    // Mode 0 stops even the listing of Gesperrt, while 0444 lets Blind be listed but not entered.
    chmod(QFile::encodeName(m_drives.host("C:\\Gesperrt")).constData(), 0);
    chmod(QFile::encodeName(m_drives.host("C:\\Blind")).constData(), 0444);
    QStringList found;
    {
        // Scoped so that the IDs are restored before the modes are set back below.
        AsOrdinaryUser ordinary;
        found = search_drive(u'C', "*.txt");
    }
    chmod(QFile::encodeName(m_drives.host("C:\\Gesperrt")).constData(), 0755);
    chmod(QFile::encodeName(m_drives.host("C:\\Blind")).constData(), 0755);
    // Neither locked file is found, nor the broken link kaputt.txt, yet the search finishes
    // without a message.
    EXPECT_EQ(found, (QStringList{"C:\\Offen\\da.txt", "C:\\auch-da.txt"}));
    EXPECT_TRUE(m_desktop.messages().isEmpty());
    EXPECT_EQ(m_search->search_caption(), "&Neue Suche");
}

TEST_F(FileSearchTest, NeverGoesThroughLinksIntoPseudoFileSystemsOrOtherDrives) {
    for (const char* folder : {"C:\\A", "C:\\proc\\1", "C:\\Stick"})
        m_drives.make_folder(folder);
    m_drives.make_file({.path = "C:\\A\\ziel.txt", .size = 3000});
    m_drives.make_file("C:\\proc\\1\\status.txt");
    m_drives.make_file("C:\\Stick\\fremd.txt");
    // A link to a folder is neither walked nor listed, even though its name matches.
    m_drives.make_link("C:\\A\\schleife.txt", m_drives.host("C:\\A")); // a folder: never walked
    m_drives.make_link("C:\\verweis.txt", m_drives.host("C:\\A\\ziel.txt"));
    // A proc mount inside the drive and a folder mapped as drive E are both skipped.
    m_drives.volumes().add_mount({m_drives.host("C:\\proc"), "proc", "proc", false});
    m_drives.settings().put("drives", "e", m_drives.host("C:\\Stick"));
    m_drives.rebuild_fs();
    EXPECT_EQ(search_drive(u'C', "*.txt"), (QStringList{"C:\\A\\ziel.txt", "C:\\verweis.txt"}));
    // A link to a file shows its target's length.
    EXPECT_EQ(m_window.row("C:\\verweis.txt")->size, " 2");
}

TEST_F(FileSearchTest, ListsSpecialFilesWithoutReadingThem) {
    m_drives.make_fifo("D:\\rohr");
    search_drive(u'D', "*.*");
    ASSERT_EQ(m_window.paths(), QStringList{"D:\\rohr"});
    // A FIFO is listed with the minimum size text and a date, without its content being read.
    EXPECT_EQ(m_window.rows[0].size, " 1");
    EXPECT_FALSE(m_window.rows[0].modified.isEmpty());
}

TEST_F(FileSearchTest, CancelKeepsTheRowsAndNewSearchClearsThem) {
    for (const char* file : {"D:\\Z\\z.txt", "D:\\Y\\y.txt", "D:\\X\\x.txt", "D:\\w.txt"}) {
        m_drives.make_folder(QString::fromLatin1(file).section(u'\\', 0, -2));
        m_drives.make_file(file);
    }
    FileSearch& search = make_search();
    // Pump 1 enters D:\, pump 2 Z, pump 3 Y: cancel there.
    m_desktop.at_pump(3, [&] {
        EXPECT_EQ(search.exit_caption(), "Abbrechen");
        EXPECT_FALSE(search.exit());
    });
    (void)m_drives.fs().change_directory("C:\\");
    search_drive(u'D', "*.txt");
    // Z was finished before the cancel, so its file stays; Y, X and the root file are never
    // reached.
    EXPECT_EQ(m_window.paths(), QStringList{"D:\\Z\\z.txt"});
    EXPECT_EQ(search.search_caption(), "&Neue Suche");
    EXPECT_EQ(search.exit_caption(), QString::fromUtf8("S&chließen"));

    // The next click resets: no rows, the first captions, the lists on the current folder.
    EXPECT_EQ(search.search("*.txt"), FileSearch::Focus::pattern);
    EXPECT_TRUE(m_window.rows.isEmpty());
    EXPECT_EQ(search.search_caption(), "&Suchen");
    EXPECT_EQ(search.folder(), "C:\\");
    EXPECT_EQ(search.drive(), u'C');
    // Closing now unloads at once.
    EXPECT_TRUE(search.exit());
    EXPECT_TRUE(search.close());
}

TEST_F(FileSearchTest, ASecondSearchWhileOneRunsIsIgnored) {
    m_drives.make_folder("D:\\A");
    m_drives.make_file("D:\\A\\a.txt");
    m_drives.make_file("D:\\b.txt");
    FileSearch& search = make_search();
    // Inside the walk, a second search is ignored with Focus::none and the drive cannot change.
    // The running search still finds both files, and only two caption pairs are recorded.
    m_desktop.at_pump(2, [&] {
        EXPECT_EQ(search.search("*.txt"), FileSearch::Focus::none);
        EXPECT_FALSE(search.change_drive(u'C'));
    });
    EXPECT_EQ(search_drive(u'D', "*.txt"), (QStringList{"D:\\A\\a.txt", "D:\\b.txt"}));
    EXPECT_EQ(m_window.captions.size(), 2);
}

TEST_F(FileSearchTest, ClosingDuringTheSearchEndsItAndClosesAfterwards) {
    m_drives.make_folder("D:\\B");
    m_drives.make_folder("D:\\A");
    m_drives.make_file("D:\\B\\b.txt");
    m_drives.make_file("D:\\A\\a.txt");
    FileSearch& search = make_search();
    // close during the walk returns false and only marks the close as pending.
    m_desktop.at_pump(2, [&] { EXPECT_FALSE(search.close()); });
    EXPECT_FALSE(search.close_pending());
    search_drive(u'D', "*.txt");
    EXPECT_TRUE(search.close_pending());
    // The walk ended with no rows kept, and the search is no longer running.
    EXPECT_TRUE(m_window.rows.isEmpty());
    EXPECT_FALSE(search.running());
}

TEST_F(FileSearchTest, AFullListEndsTheSearchWithItsMessage) {
    for (const char* file : {"D:\\a.txt", "D:\\b.txt", "D:\\c.txt"})
        m_drives.make_file(file);
    // With a capacity of 2 and three matches, the search stops after two rows and shows one
    // message with an OK button.
    make_search(2);
    EXPECT_EQ(search_drive(u'D', "*.txt"), (QStringList{"D:\\a.txt", "D:\\b.txt"}));
    ASSERT_EQ(m_desktop.messages().size(), 1);
    EXPECT_EQ(m_desktop.messages()[0].text, "Das Listenfeld ist voll. Die Suche wird abgebrochen.");
    EXPECT_EQ(m_desktop.messages()[0].buttons, MessageButtons::ok);
    EXPECT_EQ(m_search->search_caption(), "&Neue Suche");
}

TEST_F(FileSearchTest, ADriveWithoutMediumLeavesTheDriveList) {
    m_drives.add_drive(u'A', {.type = DriveType::removable});
    // Removing A's root leaves the removable drive without a medium. change_drive refuses it and
    // keeps C, refuses the unknown Q, and accepts D.
    QDir(m_drives.root(u'A')).removeRecursively();
    m_drives.rebuild_fs();
    (void)m_drives.fs().change_drive(u'C');
    FileSearch& search = make_search();
    EXPECT_FALSE(search.change_drive(u'A'));
    EXPECT_EQ(search.drive(), u'C');
    EXPECT_FALSE(search.change_drive(u'Q'));
    EXPECT_TRUE(search.change_drive(u'D'));
    EXPECT_EQ(search.drive(), u'D');
}

TEST_F(FileSearchTest, OddPatternsGiveSensibleResults) {
    for (const char* file : {"D:\\a", "D:\\ab.txt", "D:\\c.bak"})
        m_drives.make_file(file);
    const struct {
        const char* pattern;
        QStringList found;
    } cases[] = {
        {"**??", {"D:\\ab.txt", "D:\\c.bak"}},
        {"", {"D:\\a", "D:\\ab.txt", "D:\\c.bak"}},
        {"D:\\*.txt", {}},
        {"*.txt;*.bak", {"D:\\ab.txt", "D:\\c.bak"}},
        {"?", {"D:\\a"}},
    };
    for (const auto& c : cases) {
        // Rows and search are reset for each case, so search_drive builds a fresh FileSearch with
        // the default capacity.
        m_window.rows.clear();
        m_search.reset();
        EXPECT_EQ(search_drive(u'D', QString::fromLatin1(c.pattern)), c.found) << c.pattern;
    }
}

} // namespace zr
