/*
 * Runs copy and move passes against real host folders that `test::TempDrives` maps to the DOS
 * drives C and D, and checks what lands on disk. Each test builds files through the fixture, plans
 * the pass with `plan_copy` from names, a source folder, a destination and the move flag, then
 * runs a `CopyPass` wired to `RecordingProgress`. Afterwards it inspects the host trees, the file
 * contents, the shown paths, the percents, the error codes and the pass's left-behind list. The
 * hooks of `RecordingProgress` let a test cancel, answer the error dialog or change the disk in
 * the middle of a pass. Some tests lower the file-size limit, mount a small tmpfs (skipping when
 * that fails) or fork an unprivileged child to provoke failures. The last test drives
 * `refill_both_panes` through `ProgramState`.
 */
#include "main/fileops/copy_pass.h"
#include "main/fileops/copy_progress.h"
#include "main/fileops/pane_refill.h"
#include "main/fileops/walk_rules.h"
#include "main/startup/program_state.h"

#include "tests/main/fileops/host_tree.h"
#include "tests/support/small_tmpfs.h"
#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"

#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zr {

namespace {

// The progress window as the pass sees it: records what it shows, answers the error dialog
// from a script.
class RecordingProgress final : public CopyProgress {
public:
    // The drives' layer is taken when asked: a test may add a drive after the fixture is made.
    explicit RecordingProgress(test::TempDrives& drives) : m_drives(drives) {}

    // Records each pair in the order the pass shows it, then runs `on_show`, so a test can cancel
    // or alter the source exactly when a given file is about to be copied; the tests count `paths`
    // to pick that moment.
    void show_paths(const QString& source, const QString& target) override {
        paths.append({source, target});
        if (on_show)
            on_show();
    }
    void set_progress(int percent) override { percents.append(percent); }
    // Polled by the pass; the tests set it from `on_show`, so the check only sees it after the
    // current entry was shown.
    bool cancel_requested() const override { return cancel; }
    // Each call records the code and consumes at most one scripted answer. Only a front value of 1
    // means repeat; an empty queue or any other value declines. `on_error` runs after the answer
    // was taken but before it is returned, so a test can repair the disk before the retry happens.
    bool ask_to_repeat(int code) override {
        codes.append(code);
        const bool repeat = !answers.empty() && answers.front() == 1;
        if (!answers.empty())
            answers.pop_front();
        if (on_error)
            on_error();
        return repeat;
    }
    // Delegates to the free `zr::may_cross_into` with the drives' layer as it is at call time, not
    // as it was at construction.
    bool may_cross_into(const QByteArray& host_folder) override {
        return zr::may_cross_into(m_drives.fs(), host_folder);
    }

    QList<QPair<QString, QString>> paths;
    QList<int> percents;
    QList<int> codes;
    // Scripted dialog answers, used front first, one per dialog.
    std::deque<int> answers;
    bool cancel = false;
    std::function<void()> on_show;
    std::function<void()> on_error;

private:
    test::TempDrives& m_drives;
};

// Reads a symlink's own text rather than what it leads to. An empty result means the path is no
// link or `readlink` failed, and the tests rely on this to tell a replaced link from a surviving
// one.
QByteArray link_text(const QString& host_path) {
    QByteArray target(4096, '\0');
    const ssize_t size = readlink(QFile::encodeName(host_path).constData(), target.data(),
                                  std::size_t(target.size()));
    // `readlink` does not add a terminator, so only the first `size` bytes are the link text.
    return size < 0 ? QByteArray() : target.left(size);
}

class CopyPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\S");
        m_drives.make_folder("D:\\Ziel");
    }

    // A fresh `CopyPass` per call means no state carries over between runs. The left-behind list
    // is copied out before the pass is destroyed. The default source ends in "\", the form a pane
    // folder has.
    void run(const QStringList& names, const QString& destination, bool move = false,
             const QString& source = "C:\\S\\") {
        CopyPass pass(m_progress);
        pass.run(plan_copy(m_drives.fs(), {names, source, destination, move}));
        m_left_behind = pass.left_behind();
    }
    // What the last run's folder copies left behind, as path and reason.
    QList<QPair<QString, QString>> left_behind() const {
        QList<QPair<QString, QString>> left;
        for (const LeftBehind& entry : m_left_behind)
            left.append({entry.path, entry.reason});
        return left;
    }
    // A three-character path such as "D:\" is a drive root and goes through `root`; every other
    // path is mapped through `host`.
    QStringList tree(const QString& dos_folder) {
        return test::host_tree(dos_folder.size() == 3 ? m_drives.root(dos_folder[0])
                                                      : m_drives.host(dos_folder));
    }

    // Only C and D exist from the start; tests add further drives with `add_drive`.
    test::TempDrives m_drives{"CD"};
    ProgramState m_state;
    // Declared after `m_drives`, so the reference it stores refers to an already constructed
    // member.
    RecordingProgress m_progress{m_drives};
    QList<LeftBehind> m_left_behind;
};

} // namespace

TEST_F(CopyPassTest, TwoFilesAndAFolderWithTheMoveFlag) {
    // With or without the closing "\", the targets are the destination, "\" and the name.
    for (const QString destination : {"D:\\Ziel", "D:\\Ziel\\"}) {
        const QDateTime old_time(QDate(2001, 2, 3), QTime(4, 5, 6));
        m_drives.make_file({.path = "C:\\S\\a.txt", .content = "A", .modified = old_time});
        m_drives.make_file("C:\\S\\b.txt", "BB");
        m_drives.make_folder("C:\\S\\Ordner\\Tief");
        m_drives.make_file("C:\\S\\Ordner\\x.txt", "X");
        m_drives.make_file(
            {.path = "C:\\S\\Ordner\\Tief\\y.txt", .content = "Y", .modified = old_time});
        // A mode other than the default, checked on the copy below to show that permission bits
        // are carried over.
        chmod(QFile::encodeName(m_drives.host("C:\\S\\b.txt")).constData(), 0640);
        m_progress.paths.clear();
        m_progress.percents.clear();

        run({"a.txt", "b.txt", "Ordner"}, destination, true);

        EXPECT_EQ(tree("D:\\Ziel"), (QStringList{"Ordner", "Ordner/Tief", "Ordner/Tief/y.txt",
                                                 "Ordner/x.txt", "a.txt", "b.txt"}));
        // With the move flag, top-level files are removed from the source, while the folder and
        // everything in it remain.
        EXPECT_EQ(tree("C:\\S"),
                  (QStringList{"Ordner", "Ordner/Tief", "Ordner/Tief/y.txt", "Ordner/x.txt"}))
            << "files go, the folder stays";
        EXPECT_EQ(m_drives.content("D:\\Ziel\\b.txt"), "BB");
        EXPECT_EQ(m_drives.content("D:\\Ziel\\Ordner\\Tief\\y.txt"), "Y");
        // Modification times survive the copy, both for a top-level file and deep inside a folder.
        EXPECT_EQ(*m_drives.fs().modified("D:\\Ziel\\a.txt"), old_time);
        EXPECT_EQ(*m_drives.fs().modified("D:\\Ziel\\Ordner\\Tief\\y.txt"), old_time);
        struct stat copied {};
        ASSERT_EQ(stat(QFile::encodeName(m_drives.host("D:\\Ziel\\b.txt")).constData(), &copied),
                  0);
        EXPECT_EQ(copied.st_mode & 07777, 0640u);
        EXPECT_EQ(m_progress.paths,
                  (QList<QPair<QString, QString>>{
                      {"C:\\S\\a.txt", "D:\\Ziel\\a.txt"},
                      {"C:\\S\\b.txt", "D:\\Ziel\\b.txt"},
                      {"C:\\S\\Ordner\\Tief\\y.txt", "D:\\Ziel\\Ordner\\Tief\\y.txt"},
                      {"C:\\S\\Ordner\\x.txt", "D:\\Ziel\\Ordner\\x.txt"}}));
        // Three values for four shown files: the percent advances per top-level entry, not per
        // file inside a folder.
        EXPECT_EQ(m_progress.percents, (QList<int>{0, 33, 66}));
        EXPECT_TRUE(m_progress.codes.isEmpty());
        QDir(m_drives.host("D:\\Ziel")).removeRecursively();
        QDir(m_drives.host("C:\\S\\Ordner")).removeRecursively();
        m_drives.make_folder("D:\\Ziel");
    }
}

// The target folder already exists: the pass adds to it, overwrites `gleich.txt`, keeps `alt.txt`
// and does not create the empty source folders `Leer` and `AuchLeer`.
TEST_F(CopyPassTest, AFolderMergesIntoAnExistingTreeWithoutItsEmptyFolders) {
    m_drives.make_folder("C:\\S\\Ordner\\Leer");
    m_drives.make_folder("C:\\S\\Ordner\\Sub\\AuchLeer");
    m_drives.make_file("C:\\S\\Ordner\\Sub\\neu.txt", "neu");
    m_drives.make_file("C:\\S\\Ordner\\gleich.txt", "neu");
    m_drives.make_folder("D:\\Ziel\\Ordner");
    m_drives.make_file("D:\\Ziel\\Ordner\\gleich.txt", "alt und länger");
    m_drives.make_file("D:\\Ziel\\Ordner\\alt.txt", "alt");

    run({"Ordner"}, "D:\\Ziel");

    EXPECT_EQ(tree("D:\\Ziel"), (QStringList{"Ordner", "Ordner/Sub", "Ordner/Sub/neu.txt",
                                             "Ordner/alt.txt", "Ordner/gleich.txt"}));
    // The old content is longer than the new, so this also shows the overwrite truncates rather
    // than writing over the start of the file.
    EXPECT_EQ(m_drives.content("D:\\Ziel\\Ordner\\gleich.txt"), "neu");
    EXPECT_EQ(m_drives.content("D:\\Ziel\\Ordner\\alt.txt"), "alt");
}

TEST_F(CopyPassTest, ACancelTakesEffectAfterTheCurrentEntry) {
    const QStringList names{"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"};
    for (const QString& name : names)
        m_drives.make_file("C:\\S\\" + name, name.toUtf8());
    // Cancel is raised while the third file is being shown; that file is still copied, and the
    // fourth is never shown.
    m_progress.on_show = [this] { m_progress.cancel = m_progress.paths.size() == 3; };
    run(names, "D:\\Ziel");
    EXPECT_EQ(tree("D:\\Ziel"), (QStringList{"1.txt", "2.txt", "3.txt"}));
    EXPECT_EQ(m_progress.paths.size(), 3);
}

TEST_F(CopyPassTest, ACancelInsideAFolderStopsBeforeItsNextFile) {
    m_drives.make_folder("C:\\S\\Ordner");
    for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt"})
        m_drives.make_file(QString("C:\\S\\Ordner\\") + name, "x");
    m_drives.make_file("C:\\S\\z.txt", "Z");
    // Cancel is raised during the second file inside Ordner; that file finishes, the rest of the
    // folder is skipped and the top-level z.txt is never reached.
    m_progress.on_show = [this] { m_progress.cancel = m_progress.paths.size() == 2; };
    run({"Ordner", "z.txt"}, "D:\\Ziel");
    EXPECT_EQ(m_progress.paths.size(), 2);
    EXPECT_EQ(tree("D:\\Ziel").size(), 3) << "the folder and the two files shown";
    EXPECT_FALSE(m_drives.host_exists("D:\\Ziel\\z.txt"));
}

TEST_F(CopyPassTest, TheErrorDialogRepeatsTheCopyUntilItIsDeclined) {
    struct Case {
        std::deque<int> answers;
        bool file_removed_at_first_dialog;
        QList<int> codes;
        bool copied;
    };
    // First case: repeat once, then decline, so two dialogs and the source stays. Second case: the
    // blocking file is removed inside the first dialog and the repeat succeeds, so one dialog and
    // the move removes the source.
    const Case cases[] = {
        {{1, 0}, false, {76, 76}, false},
        {{1}, true, {76}, true},
    };
    for (const Case& c : cases) {
        m_drives.make_file("C:\\S\\a.txt", "A");
        // A plain file at D:\Weg means the destination folder D:\Weg\Ziel cannot be made until
        // that file is gone.
        m_drives.make_file("D:\\Weg", "a file where the destination needs a folder");
        m_progress.codes.clear();
        m_progress.answers = c.answers;
        // Runs inside `ask_to_repeat` before the answer returns, so the removal happens before the
        // pass retries.
        m_progress.on_error = [&] {
            if (c.file_removed_at_first_dialog)
                QFile::remove(m_drives.host("D:\\Weg"));
        };
        run({"a.txt"}, "D:\\Weg\\Ziel", true);
        EXPECT_EQ(m_progress.codes, c.codes);
        EXPECT_EQ(m_drives.host_exists("D:\\Weg\\Ziel\\a.txt"), c.copied);
        EXPECT_EQ(m_drives.host_exists("C:\\S\\a.txt"), !c.copied) << "moved only when copied";
    }
}

TEST_F(CopyPassTest, AnEntryIsNeverCopiedOntoItself) {
    m_drives.make_file("C:\\S\\a.txt", "Inhalt");
    m_drives.make_folder("C:\\S\\Ordner");
    m_drives.make_file("C:\\S\\Ordner\\o.txt", "O");
    // C:\Umweg is a symlink to C:\S, and C:\S\echt.txt is a symlink to D:\echt.txt; with the hard
    // link made below, each case names the same file or folder under two paths.
    m_drives.make_link("C:\\Umweg", m_drives.host("C:\\S"));
    m_drives.make_file("D:\\echt.txt", "echt");
    m_drives.make_link("C:\\S\\echt.txt", m_drives.host("D:\\echt.txt"));
    // A hard link makes D:\Ziel\a.txt the same inode as C:\S\a.txt, so no path comparison can tell
    // them apart.
    ASSERT_EQ(link(QFile::encodeName(m_drives.host("C:\\S\\a.txt")).constData(),
                   QFile::encodeName(m_drives.host("D:\\Ziel\\a.txt")).constData()),
              0);
    struct Case {
        QStringList names;
        const char* destination;
    };
    const Case cases[] = {
        {{"a.txt", "Ordner"}, "C:\\S"},     // the source folder itself
        {{"a.txt", "Ordner"}, "C:\\Umweg"}, // the same folder through a link
        {{"a.txt"}, "D:\\Ziel"},            // a hard link of the same file
        {{"echt.txt"}, "D:\\"},             // a link onto the file it leads to
    };
    for (const Case& c : cases) {
        m_progress.codes.clear();
        // These run as moves, so copying an entry onto itself and then deleting the source would
        // lose data. The checks below confirm every content and the link text are unchanged and
        // each name got exactly one code 75.
        run(c.names, c.destination, true);
        EXPECT_EQ(m_progress.codes, QList<int>(c.names.size(), 75)) << c.destination;
        EXPECT_EQ(m_drives.content("C:\\S\\a.txt"), "Inhalt") << c.destination;
        EXPECT_EQ(m_drives.content("C:\\S\\Ordner\\o.txt"), "O") << c.destination;
        EXPECT_EQ(m_drives.content("D:\\echt.txt"), "echt") << c.destination;
        EXPECT_EQ(link_text(m_drives.host("C:\\S\\echt.txt")),
                  QFile::encodeName(m_drives.host("D:\\echt.txt")));
    }
    // No case left an extra entry in the source folder.
    EXPECT_EQ(tree("C:\\S"), (QStringList{"Ordner", "Ordner/o.txt", "a.txt", "echt.txt"}));

    // Inside a folder copy the same holds, without a message.
    m_drives.make_folder("D:\\Ordner");
    m_drives.make_folder("D:\\Quelle\\Ordner");
    m_drives.make_file("D:\\Ordner\\echt.txt", "echt");
    m_drives.make_link("D:\\Quelle\\Ordner\\echt.txt", m_drives.host("D:\\Ordner\\echt.txt"));
    m_progress.codes.clear();
    run({"Ordner"}, "D:\\", false, "D:\\Quelle\\");
    EXPECT_TRUE(m_progress.codes.isEmpty());
    EXPECT_EQ(m_drives.content("D:\\Ordner\\echt.txt"), "echt");
}

TEST_F(CopyPassTest, AFailureHalfWayRemovesThePartialCopyAndKeepsTheSource) {
    m_drives.make_file({.path = "C:\\S\\gross.bin", .size = 1 << 20});
    // Writes past 64 KiB fail, as a full disk would make them.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    // The limit is 64 KiB against a 1 MiB source, so the copy fails partway through.
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    run({"gross.bin"}, "D:\\Ziel", true);
    // Both limits are restored right after the run, so the expectations and later tests run with
    // normal limits.
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &previous, nullptr);

    // One dialog, no partial target, and the source keeps its full length even though this was a
    // move.
    EXPECT_EQ(m_progress.codes.size(), 1);
    EXPECT_FALSE(m_drives.host_exists("D:\\Ziel\\gross.bin"));
    EXPECT_EQ(*m_drives.fs().file_length("C:\\S\\gross.bin"), 1 << 20);
}

TEST_F(CopyPassTest, AFolderCopiedIntoItsOwnSubfolderCopiesWhatWasThere) {
    m_drives.make_folder("C:\\S\\Ordner\\Sub");
    m_drives.make_file("C:\\S\\Ordner\\a.txt", "A");
    m_drives.make_file("C:\\S\\Ordner\\Sub\\b.txt", "B");
    // The destination lies inside the folder being copied. The expected tree holds
    // Sub\Ordner\Sub\b.txt but no deeper Sub\Ordner\Sub\Ordner, so only what existed before the
    // pass started is copied.
    run({"Ordner"}, "C:\\S\\Ordner\\Sub");
    EXPECT_EQ(tree("C:\\S\\Ordner"),
              (QStringList{"Sub", "Sub/Ordner", "Sub/Ordner/Sub", "Sub/Ordner/Sub/b.txt",
                           "Sub/Ordner/a.txt", "Sub/b.txt", "a.txt"}));
    EXPECT_TRUE(m_progress.codes.isEmpty());
}

TEST_F(CopyPassTest, LinksAreCopiedAsLinksAndALinkAtTheTargetIsReplaced) {
    m_drives.make_folder("C:\\Fern");
    m_drives.make_file("C:\\Fern\\opfer.txt", "bleibt");
    // A dangling relative link, an absolute link to a folder, and a relative link inside a folder;
    // each is checked below as link text, never as what it leads to.
    m_drives.make_link("C:\\S\\datei-link", "irgendwo.txt");
    m_drives.make_link("C:\\S\\ordner-link", m_drives.host("C:\\Fern"));
    m_drives.make_folder("C:\\S\\Ordner");
    m_drives.make_link("C:\\S\\Ordner\\innen-link", "../datei-link");
    m_drives.make_file("C:\\S\\Ordner\\x.txt", "neu");
    m_drives.make_file("C:\\S\\x.txt", "neu");
    m_drives.make_folder("D:\\Ziel\\Ordner");
    // Both targets are symlinks to opfer.txt; writing through them would overwrite that file.
    for (const char* target : {"D:\\Ziel\\x.txt", "D:\\Ziel\\Ordner\\x.txt"})
        m_drives.make_link(target, m_drives.host("C:\\Fern\\opfer.txt"));

    run({"datei-link", "Ordner", "ordner-link", "x.txt"}, "D:\\Ziel", true);

    EXPECT_TRUE(m_progress.codes.isEmpty());
    EXPECT_EQ(link_text(m_drives.host("D:\\Ziel\\datei-link")), "irgendwo.txt");
    EXPECT_EQ(link_text(m_drives.host("D:\\Ziel\\ordner-link")),
              QFile::encodeName(m_drives.host("C:\\Fern")));
    EXPECT_EQ(link_text(m_drives.host("D:\\Ziel\\Ordner\\innen-link")), "../datei-link");
    EXPECT_EQ(m_drives.content("C:\\Fern\\opfer.txt"), "bleibt");
    // Each target is now a regular file with the new content, while opfer.txt still says "bleibt".
    for (const char* target : {"D:\\Ziel\\x.txt", "D:\\Ziel\\Ordner\\x.txt"}) {
        EXPECT_TRUE(link_text(m_drives.host(target)).isEmpty()) << target;
        EXPECT_EQ(m_drives.content(target), "neu") << target;
    }
    EXPECT_EQ(tree("C:\\Fern"), QStringList{"opfer.txt"}) << "never walked through the link";
    // On a move the file link goes and x.txt goes. The folder link stays, as folders do in a move,
    // and so do the folder's contents.
    EXPECT_EQ(tree("C:\\S"),
              (QStringList{"Ordner", "Ordner/innen-link", "Ordner/x.txt", "ordner-link"}))
        << "the file link moved, the folder link stays as a folder entry";
}

TEST_F(CopyPassTest, SpecialFilesAreNeverOpened) {
    m_drives.make_fifo("C:\\S\\rohr");
    m_drives.make_folder("C:\\S\\Ordner");
    m_drives.make_fifo("C:\\S\\Ordner\\rohr");
    m_drives.make_file("C:\\S\\Ordner\\x.txt", "X");
    m_drives.make_file("C:\\S\\z.txt", "Z");
    // The destination for z.txt is a FIFO, so opening it for writing could block.
    m_drives.make_fifo("D:\\Ziel\\z.txt");

    run({"Ordner", "rohr", "z.txt"}, "D:\\Ziel", true);

    // The top-level FIFO and z.txt each get one dialog. Ordner\rohr gets no dialog and only
    // appears in the left-behind list; z.txt in the destination tree is the untouched FIFO.
    EXPECT_EQ(m_progress.codes, (QList<int>{75, 75})); // the FIFO, and z.txt onto a FIFO
    EXPECT_EQ(tree("D:\\Ziel"), (QStringList{"Ordner", "Ordner/x.txt", "z.txt"}));
    EXPECT_EQ(left_behind().size(), 1) << "only the folder's FIFO, which the dialog never named";
    EXPECT_TRUE(m_drives.host_exists("C:\\S\\rohr"));
    EXPECT_EQ(m_drives.content("C:\\S\\z.txt"), "Z");
}

TEST_F(CopyPassTest, NamesAreTakenLiterally) {
    m_drives.make_file("C:\\S\\*", "Stern");
    m_drives.make_file("C:\\S\\a.txt", "A");
    m_drives.make_folder("C:\\S\\?");
    m_drives.make_file("C:\\S\\?\\f.txt", "F");
    m_drives.make_folder("C:\\S\\x");
    m_drives.make_file("C:\\S\\x\\g.txt", "G");
    // "*" and "?" are plain names here; a wildcard match would also have taken a.txt or x, which
    // stay in the source.
    run({"*", "?"}, "D:\\Ziel", true);
    EXPECT_EQ(tree("D:\\Ziel"), (QStringList{"*", "?", "?/f.txt"}));
    EXPECT_EQ(tree("C:\\S"), (QStringList{"?", "?/f.txt", "a.txt", "x", "x/g.txt"}));
}

TEST_F(CopyPassTest, AWalkFailureSkipsTheItemAndGoesOn) {
    for (const char* folder : {"C:\\S\\Ordner\\B", "C:\\S\\Ordner\\C"})
        m_drives.make_folder(folder);
    m_drives.make_file("C:\\S\\Ordner\\B\\b.txt", "B");
    m_drives.make_file("C:\\S\\Ordner\\C\\c.txt", "C");
    m_drives.make_file("C:\\S\\Ordner\\o.txt", "O");
    m_drives.make_file("C:\\S\\Ordner\\p.txt", "P");
    m_drives.make_file("C:\\S\\z.txt", "Z");
    // The whole list is read first; then, at the first file, one folder and one file go.
    m_progress.on_show = [this] {
        if (m_progress.paths.size() != 1)
            return;
        QDir(m_drives.host("C:\\S\\Ordner\\B")).removeRecursively();
        QFile::remove(m_drives.host("C:\\S\\Ordner\\o.txt"));
    };
    run({"Ordner", "z.txt"}, "D:\\Ziel");
    EXPECT_EQ(tree("D:\\Ziel"), (QStringList{"Ordner", "Ordner/B", "Ordner/C", "Ordner/C/c.txt",
                                             "Ordner/p.txt", "z.txt"}));
    // Entries that vanished after planning are skipped without a dialog and without a left-behind
    // entry, and the pass still copies C\c.txt, p.txt and z.txt.
    EXPECT_TRUE(m_progress.codes.isEmpty());
    EXPECT_TRUE(left_behind().isEmpty()) << "what vanished from the source is not left behind";
}

TEST_F(CopyPassTest, ABadDestinationFailsEveryEntryAndChangesNothing) {
    m_drives.make_file("C:\\S\\a.txt", "A");
    m_drives.make_folder("C:\\S\\Ordner");
    m_drives.make_file("C:\\S\\Ordner\\o.txt", "O");
    m_drives.make_file("D:\\datei.txt", "D");
    // A stick that was pulled: its bare folder is never written.
    const QString stick =
        m_drives.add_drive(u'R', {.type = DriveType::removable, .device = "/dev/zr-test-stick"});
    // The drive letter stays configured but has no mount, so its host folder must not receive
    // anything.
    m_drives.volumes().remove_mount(stick);
    struct Case {
        const char* destination;
        int code;
    };
    // Each destination is wrong in its own way: empty, an unknown drive, an existing file, a path
    // below a file, and the unmounted stick. Each gives one code per entry, the same code for both
    // entries.
    const Case cases[] = {
        {"", 76},         {"Q:\\Ziel", 68}, {"D:\\datei.txt", 76}, {"D:\\datei.txt\\Tiefer", 76},
        {"R:\\Ziel", 71},
    };
    for (const Case& c : cases) {
        m_progress.codes.clear();
        run({"a.txt", "Ordner"}, QString::fromUtf8(c.destination), true);
        EXPECT_EQ(m_progress.codes, (QList<int>{c.code, c.code})) << c.destination;
        EXPECT_EQ(tree("C:\\S"), (QStringList{"Ordner", "Ordner/o.txt", "a.txt"})) << c.destination;
        EXPECT_EQ(tree("D:\\"), (QStringList{"Ziel", "datei.txt"})) << c.destination;
        EXPECT_TRUE(test::host_tree(stick).isEmpty()) << c.destination;
    }

    // A read-only file at the destination is not written; its source stays.
    m_drives.make_file(
        {.path = "D:\\Ziel\\a.txt", .content = "alt", .attributes = attr::read_only});
    m_progress.codes.clear();
    // The read-only attribute blocks the overwrite, and the move then keeps the source.
    run({"a.txt"}, "D:\\Ziel", true);
    EXPECT_EQ(m_progress.codes, QList<int>{75});
    EXPECT_EQ(m_drives.content("D:\\Ziel\\a.txt"), "alt");
    EXPECT_EQ(m_drives.content("C:\\S\\a.txt"), "A");
}

TEST_F(CopyPassTest, AMissingDestinationIsMadeWithEveryFolderOnTheWay) {
    m_drives.make_file("C:\\S\\a.txt", "A");
    m_drives.make_folder("C:\\S\\Ordner");
    m_drives.make_file("C:\\S\\Ordner\\o.txt", "O");
    // The layer's current directory is elsewhere: relative texts are taken from the pane's folder.
    ASSERT_TRUE(m_drives.fs().change_directory("D:\\Ziel"));
    ASSERT_TRUE(m_drives.fs().change_drive(u'D'));
    const QStringList c_before = tree("C:\\");
    const QStringList d_before = tree("D:\\");
    struct Case {
        const char* destination;
        QStringList names;
        const char* folder; // where the copies land
        const char* made;   // the outermost folder the pass made, removed after the case
    };
    const Case cases[] = {
        {"C:\\neu\\tief", {"a.txt", "Ordner"}, "C:\\neu\\tief", "C:\\neu"},
        {"D:\\nur\\ein\\Ordner", {"Ordner"}, "D:\\nur\\ein\\Ordner", "D:\\nur"},
        {"neu", {"a.txt", "Ordner"}, "C:\\S\\neu", "C:\\S\\neu"},
        {"..\\..\\x", {"a.txt", "Ordner"}, "C:\\x", "C:\\x"},
        {"\\wurzel", {"a.txt"}, "C:\\wurzel", "C:\\wurzel"},
        {"C:rel", {"a.txt"}, "C:\\S\\rel", "C:\\S\\rel"},
        {"C:", {"a.txt", "Ordner"}, "C:\\", ""},
        {"D:anders", {"a.txt"}, "D:\\Ziel\\anders", "D:\\Ziel\\anders"},
        {"d:\\ZIEL\\unter", {"a.txt"}, "D:\\Ziel\\unter", "D:\\Ziel\\unter"},
    };
    for (const Case& c : cases) {
        m_progress.codes.clear();
        m_progress.paths.clear();
        run(c.names, c.destination);
        EXPECT_TRUE(m_progress.codes.isEmpty()) << c.destination;
        // "C:\" already ends in a backslash and is kept; every other folder gets one appended
        // before names are joined.
        const QString folder =
            QString(c.folder).endsWith(u'\\') ? c.folder : c.folder + QString("\\");
        if (c.names.contains("a.txt")) {
            EXPECT_EQ(m_drives.content(folder + "a.txt"), "A") << c.destination;
            // The first shown target must already be the resolved, normalized path, not the text
            // as typed.
            EXPECT_EQ(m_progress.paths.value(0).second, folder + "a.txt") << c.destination;
            QFile::remove(m_drives.host(folder + "a.txt"));
        }
        if (c.names.contains("Ordner")) {
            EXPECT_EQ(m_drives.content(folder + "Ordner\\o.txt"), "O") << c.destination;
            QDir(m_drives.host(folder + "Ordner")).removeRecursively();
        }
        // The "C:" case makes no folder, so its empty `made` is skipped.
        if (*c.made) {
            EXPECT_TRUE(QDir(m_drives.host(c.made)).removeRecursively()) << c.destination;
        }
        // After removing the copies and the made folders, both drives must match their snapshots,
        // so nothing was written outside the expected folder.
        EXPECT_EQ(tree("C:\\"), c_before) << c.destination << ": nothing else was written";
        EXPECT_EQ(tree("D:\\"), d_before) << c.destination << ": nothing else was written";
    }
}

TEST_F(CopyPassTest, OnAFullDiskAnOverwriteFailsWithDiskFullAndKeepsBothFiles) {
    const QString folder = m_drives.add_drive(u'E');
    const test::SmallTmpfs tmpfs(folder);
    if (!tmpfs.mounted())
        GTEST_SKIP() << tmpfs.reason().toStdString();
    const QByteArray old(300 * 1024, 'o');
    m_drives.make_file({.path = "C:\\S\\gross.bin", .size = 2 << 20});
    m_drives.make_file("C:\\S\\klein.txt", "passt");
    m_drives.make_file("E:\\gross.bin", old);
    // The one scripted 1 makes the first dialog repeat the copy of gross.bin. The repeat fails
    // again, the queue is then empty, and the second dialog declines; this gives the two codes 61.
    m_progress.answers = {1}; // repeating does not make room

    run({"gross.bin", "klein.txt"}, "E:\\", true);

    // Both codes come from gross.bin: klein.txt fits and is moved without a dialog.
    EXPECT_EQ(m_progress.codes, (QList<int>{61, 61}));
    // The 300 KiB file already on E is unchanged, so a failed overwrite does not touch the
    // existing target.
    EXPECT_EQ(m_drives.content("E:\\gross.bin"), old);
    EXPECT_EQ(test::host_tree(folder), (QStringList{"gross.bin", "klein.txt"}))
        << "no temporary file is left";
    EXPECT_EQ(*m_drives.fs().file_length("C:\\S\\gross.bin"), 2 << 20) << "the source stays";
    EXPECT_FALSE(m_drives.host_exists("C:\\S\\klein.txt")) << "a copy that fits is moved";
}

TEST_F(CopyPassTest, OnAReadOnlyMediumEveryEntryFailsWithItsCode) {
    const QString folder = m_drives.add_drive(u'E');
    // Not const, unlike the other tmpfs fixtures, because `set_read_only` is called on it.
    test::SmallTmpfs tmpfs(folder);
    if (!tmpfs.mounted())
        GTEST_SKIP() << tmpfs.reason().toStdString();
    m_drives.make_folder("E:\\Da");
    m_drives.make_file("E:\\Da\\a.txt", "alt");
    // The medium is made read-only only after E:\Da\a.txt exists, so the first run meets an
    // existing folder and an existing file.
    ASSERT_TRUE(tmpfs.set_read_only(true));
    m_drives.make_file("C:\\S\\a.txt", "A");
    m_drives.make_file("C:\\S\\b.txt", "B");
    m_drives.make_folder("C:\\S\\Ordner");
    m_drives.make_file("C:\\S\\Ordner\\o.txt", "O");

    run({"a.txt", "b.txt", "Ordner"}, "E:\\Da", true);
    // a.txt and b.txt each get one code 70, while Ordner gets none.
    EXPECT_EQ(m_progress.codes, (QList<int>{70, 70})) << "the folder's files fail silently";
    m_progress.codes.clear();
    run({"a.txt", "Ordner"}, "E:\\Neu", true);
    // With E:\Neu missing, each of the two entries fails with code 70.
    EXPECT_EQ(m_progress.codes, (QList<int>{70, 70}));

    EXPECT_EQ(test::host_tree(folder), (QStringList{"Da", "Da/a.txt"}));
    EXPECT_EQ(m_drives.content("E:\\Da\\a.txt"), "alt");
    EXPECT_EQ(tree("C:\\S"), (QStringList{"Ordner", "Ordner/o.txt", "a.txt", "b.txt"}));
}

TEST_F(CopyPassTest, SpecialFilesAndNamesTheLayerRefusesInAFolderAreLeftBehindAndNamed) {
    m_drives.make_folder("C:\\S\\Ordner\\Tief");
    m_drives.make_file("C:\\S\\Ordner\\gut.txt", "G");
    m_drives.make_fifo("C:\\S\\Ordner\\rohr");
    m_drives.make_socket("C:\\S\\Ordner\\Tief\\sockel");
    // A host file whose name contains a backslash, which no DOS path can name.
    m_drives.make_host_file("C:\\S\\Ordner\\Tief", "mit\\strich");
    m_drives.make_file("C:\\S\\z.txt", "Z");

    run({"Ordner", "z.txt"}, "D:\\Ziel");

    EXPECT_TRUE(m_progress.codes.isEmpty()) << "silent while the pass goes on";
    // The folder on the way to the socket is made all the same.
    EXPECT_EQ(tree("D:\\Ziel"), (QStringList{"Ordner", "Ordner/Tief", "Ordner/gut.txt", "z.txt"}));
    const QString special = QString::fromUtf8("keine gewöhnliche Datei");
    // A socket, a FIFO and the unnameable file are listed with their reasons while the rest of the
    // folder is copied. Tief is created even though nothing in it is copied.
    EXPECT_EQ(left_behind(), (QList<QPair<QString, QString>>{
                                 {"C:\\S\\Ordner\\Tief\\mit\\strich", "Ungültiger Dateiname"},
                                 {"C:\\S\\Ordner\\Tief\\sockel", special},
                                 {"C:\\S\\Ordner\\rohr", special}}));
    EXPECT_TRUE(m_drives.host_exists("C:\\S\\Ordner\\rohr"));

    // The list belongs to one pass.
    run({"z.txt"}, "D:\\Ziel");
    EXPECT_TRUE(left_behind().isEmpty());
}

TEST_F(CopyPassTest, AFolderTheWalkCannotReadIsLeftBehindWithAllItHolds) {
    m_drives.make_folder("C:\\S\\Ordner\\Geheim");
    m_drives.make_file("C:\\S\\Ordner\\Geheim\\g.txt", "G");
    m_drives.make_file("C:\\S\\Ordner\\offen.txt", "O");
    const QByteArray secret = QFile::encodeName(m_drives.host("C:\\S\\Ordner\\Geheim"));
    // Mode 0 makes the folder unreadable to anyone but root.
    ASSERT_EQ(chmod(secret.constData(), 0), 0);
    // Root reads every folder, so the pass runs as nobody in a child process.
    ASSERT_EQ(chmod(QFile::encodeName(m_drives.base()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(m_drives.host("D:\\Ziel")).constData(), 0777), 0);
    int channel[2];
    // The child reports its left-behind list through this pipe, since its memory is not shared
    // with the test.
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        // Only a root process changes user; if dropping rights fails, exit status 2 makes the
        // parent's check fail.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        CopyPass pass(m_progress);
        pass.run(plan_copy(m_drives.fs(), {{"Ordner"}, "C:\\S\\", "D:\\Ziel", false}));
        QByteArray said;
        // One line per entry: path, reason and the folder flag as a number, separated by "|".
        for (const LeftBehind& entry : pass.left_behind())
            said +=
                (entry.path + u'|' + entry.reason + u'|' + QString::number(entry.folder) + u'\n')
                    .toUtf8();
        const bool written =
            write(channel[1], said.constData(), size_t(said.size())) == said.size();
        // `_exit` leaves the child without running the test framework's teardown or exit handlers;
        // status 3 marks a short write.
        _exit(written ? 0 : 3);
    }
    // The parent must close its write end, or the read loop below would never see end of file.
    close(channel[1]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, got);
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // Restores the folder's mode so the fixture can remove it later.
    chmod(secret.constData(), 0755);

    // Geheim is left behind once, flagged as a folder, and none of its files appear; the readable
    // offen.txt is still copied.
    EXPECT_EQ(
        QString::fromUtf8(said),
        QString::fromUtf8("C:\\S\\Ordner\\Geheim|Ordner nicht lesbar: Zugriff verweigert|1\n"));
    EXPECT_EQ(tree("D:\\Ziel"), (QStringList{"Ordner", "Ordner/offen.txt"}));
}

TEST_F(CopyPassTest, AFolderCopyOntoAFullDiskGoesOnAndCollectsWhatDidNotFit) {
    const QString folder = m_drives.add_drive(u'E');
    const test::SmallTmpfs tmpfs(folder);
    if (!tmpfs.mounted())
        GTEST_SKIP() << tmpfs.reason().toStdString();
    m_drives.make_folder("C:\\S\\Ordner\\Sub");
    m_drives.make_file("C:\\S\\Ordner\\Sub\\tief.txt", "T");
    m_drives.make_file({.path = "C:\\S\\Ordner\\gross.bin", .size = 900 * 1024});
    m_drives.make_file("C:\\S\\Ordner\\klein.txt", "K");
    m_drives.make_file({.path = "C:\\S\\Ordner\\mittel.bin", .size = 300 * 1024});
    const QStringList source = tree("C:\\S");

    // A move, yet the source tree below stays the same as before, since folder contents stay in a
    // move.
    run({"Ordner"}, "E:\\", true);

    // Inside a folder copy, a full disk raises no dialog; the file is listed with a reason and the
    // pass goes on to the next entry.
    EXPECT_TRUE(m_progress.codes.isEmpty());
    EXPECT_EQ(left_behind(),
              (QList<QPair<QString, QString>>{
                  {"C:\\S\\Ordner\\mittel.bin", QString::fromUtf8("Datenträger ist voll")}}));
    // gross.bin and klein.txt fit and are complete, while mittel.bin leaves no part behind.
    EXPECT_EQ(test::host_tree(folder), (QStringList{"Ordner", "Ordner/Sub", "Ordner/Sub/tief.txt",
                                                    "Ordner/gross.bin", "Ordner/klein.txt"}))
        << "no part of the file that did not fit";
    EXPECT_EQ(m_drives.content("E:\\Ordner\\gross.bin"),
              m_drives.content("C:\\S\\Ordner\\gross.bin"));
    EXPECT_EQ(tree("C:\\S"), source);
}

TEST_F(CopyPassTest, FilesOfAFolderThatCouldNotBeMadeAreLeftBehindForTheFoldersReason) {
    const QString folder = m_drives.add_drive(u'E');
    // The root, Ordner, B and y.txt take every inode there is.
    const test::SmallTmpfs tmpfs(folder, "size=1m,nr_inodes=4");
    if (!tmpfs.mounted())
        GTEST_SKIP() << tmpfs.reason().toStdString();
    for (const char* path :
         {"C:\\S\\Ordner\\A\\x.txt", "C:\\S\\Ordner\\B\\y.txt", "C:\\S\\Ordner\\z.txt"}) {
        m_drives.make_folder(QString(path).left(QString(path).lastIndexOf(u'\\')));
        m_drives.make_file(path, "x");
    }

    run({"Ordner"}, "E:\\");

    const QString full = QString::fromUtf8("Datenträger ist voll");
    // Files whose folder could not be made are listed under the folder's failure reason, not as
    // separate attempts.
    EXPECT_EQ(left_behind(), (QList<QPair<QString, QString>>{{"C:\\S\\Ordner\\A\\x.txt", full},
                                                             {"C:\\S\\Ordner\\z.txt", full}}));
    EXPECT_EQ(test::host_tree(folder), (QStringList{"Ordner", "Ordner/B", "Ordner/B/y.txt"}));
}

TEST_F(CopyPassTest, RefillingListsBothPanesAndReturnsToTheActivePane) {
    m_drives.make_folder("D:\\Zwei");
    // Pane folders end in "\"; the checks below expect the target and the current directory
    // without it.
    m_state.pane_folder = {"C:\\S\\", "D:\\Zwei\\"};
    m_state.active_pane = 0;
    struct Listed {
        int pane;
        QString target;
        QString directory;
    };
    QList<Listed> listed;
    // The callback runs once per pane, with the state and the layer already switched to that pane;
    // it records what it saw each time.
    refill_both_panes(m_state, m_drives.fs(), [&] {
        listed.append(
            {m_state.active_pane, m_state.navigate_target, m_drives.fs().current_directory()});
    });
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].pane, 0);
    EXPECT_EQ(listed[0].target, "C:\\S");
    EXPECT_EQ(listed[0].directory, "C:\\S");
    EXPECT_EQ(listed[1].pane, 1);
    EXPECT_EQ(listed[1].directory, "D:\\Zwei");
    // After both panes are refilled, the active pane, the current directory and the navigate
    // target are again those of pane 0.
    EXPECT_EQ(m_state.active_pane, 0);
    EXPECT_EQ(m_drives.fs().current_directory(), "C:\\S");
    EXPECT_EQ(m_state.navigate_target, "C:\\S");
}

} // namespace zr
