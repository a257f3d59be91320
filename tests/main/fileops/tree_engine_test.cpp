/*
 * Tests the tree engine on drives C and D kept in temporary host folders. A walk must list what
 * the recursive lister lists, in its order, and a copy pass must rebuild a large mixed tree and
 * report what it leaves behind. A cancel inside a folder must let started files finish, failed
 * entries must raise the repeat question in selection order, and a tree delete must leave what its
 * links point at. The fixture's scripted progress records every path the copy shows and every
 * question it asks, and can cancel from inside show_paths.
 */
#include "main/fileops/copy_pass.h"
#include "main/fileops/copy_progress.h"
#include "main/fileops/recursive_lister.h"
#include "main/fileops/tree_delete.h"
#include "main/fileops/tree_walk.h"
#include "main/fileops/walk_rules.h"
#include "main/startup/program_state.h"

#include "tests/main/fileops/host_tree.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/dos_attrib.h"
#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace zr {

namespace {

// Records each shown source path and each repeat question, and answers cancel from a flag a test
// sets. The crossing check goes to the library's may_cross_into with the fixture's file system.
class ScriptedProgress final : public CopyProgress {
public:
    explicit ScriptedProgress(const DosFs& fs) : m_fs(fs) {}
    void show_paths(const QString& source, const QString&) override {
        shown << source;
        if (on_show)
            on_show(source);
    }
    void set_progress(int) override {}
    bool cancel_requested() const override { return cancel; }
    bool ask_to_repeat(int code) override {
        // Pairs the error code with the most recently shown path, so a question is always charged
        // to the entry shown just before it; constLast needs at least one show_paths call first.
        asked << QPair<QString, int>(shown.constLast(), code);
        // Declining the repeat makes the pass give the entry up and go on with the next one.
        return false;
    }
    bool may_cross_into(const QByteArray& host_folder) override {
        return zr::may_cross_into(m_fs, host_folder);
    }

    QStringList shown;
    QList<QPair<QString, int>> asked;
    bool cancel = false;
    // Called after the path is recorded, so the hook already sees it in shown and can set cancel
    // from the show sequence.
    std::function<void(const QString&)> on_show;

private:
    const DosFs& m_fs;
};

// Reads the DOS attribute extended attribute of a host path without following a symlink. The
// result is empty when the call fails, for instance when the attribute is absent or longer than
// the 256-byte buffer.
QByteArray dos_attrib_of(const QString& host) {
    char buffer[256];
    const ssize_t size = lgetxattr(QFile::encodeName(host).constData(), DosAttrib::xattr_name,
                                   buffer, sizeof buffer);
    return size < 0 ? QByteArray() : QByteArray(buffer, size);
}

class TreeEngineTest : public ::testing::Test {
protected:
    // C:\Aussen lies outside the tree under test; links in the big tree point into it, so tests
    // can check that nothing there is copied or deleted through a link.
    void SetUp() override {
        m_drives.make_folder("C:\\S");
        m_drives.make_folder("D:\\Ziel");
        m_drives.make_folder("C:\\Aussen");
        m_drives.make_file("C:\\Aussen\\ziel.txt", "outside");
    }

    // Folders of many files, more than the workers take at once, with links, special files,
    // read-only and hidden files, empty folders and a name the layer refuses among them.
    void make_big_tree(const QString& tree) {
        // "zwei" and "Zwei" differ only in case and both exist on the host; "Leer\Leerer" is a
        // pair of empty nested folders.
        for (const char* folder : {"Eins", "zwei", "Zwei\\Tief", "Leer\\Leerer"})
            m_drives.make_folder(tree + "\\" + folder);
        // The empty entry stands for the tree root itself. Each of these four folders gets 150
        // numbered files, one fifo and one read-only file, which is 152 entries per folder.
        for (const char* folder : {"Eins", "zwei", "Zwei\\Tief", ""}) {
            // For tree "C:\S\Baum" and folder "Eins" the prefix is "C:\S\Baum\Eins\"; for the
            // empty entry it is "C:\S\Baum\".
            const QString prefix = tree + (*folder ? "\\" + QString(folder) : QString()) + "\\";
            // Names run from datei000.txt to datei149.txt, padded to three digits. Each file holds
            // its number followed by its folder name, so files in different folders differ.
            for (int i = 0; i < 150; ++i)
                m_drives.make_file(prefix + QString("datei%1.txt").arg(i, 3, 10, QChar('0')),
                                   QByteArray::number(i) + folder);
            m_drives.make_fifo(prefix + "rohr");
            m_drives.make_file({.path = prefix + "fest.txt",
                                .content = "ro",
                                .attributes = attr::read_only | attr::hidden | attr::system});
        }
        // The three links point at a folder outside the tree, at a file outside it, and at
        // nothing.
        m_drives.make_link(tree + "\\Eins\\zum-ordner", m_drives.host("C:\\Aussen"));
        m_drives.make_link(tree + "\\zwei\\zur-datei", m_drives.host("C:\\Aussen\\ziel.txt"));
        m_drives.make_link(tree + "\\kaputt", "nirgends");
        // Created on the host directly, with a backslash inside the name.
        m_drives.make_host_file(tree + "\\Zwei", "mit\\strich");
    }
    // Lists the tree with the RecursiveLister, putting passed-over entries first with a "passed
    // over " prefix and then the found files. This is the same shape the walk test builds, so the
    // two results can be compared as lists.
    QStringList lister_order(const QString& tree) {
        RecursiveLister lister(m_state, m_drives.fs(), m_desktop);
        lister.set_folder(tree);
        lister.set_noting_refused_names(true);
        lister.search();
        QStringList listed;
        for (const RecursiveLister::PassedOver& passed : lister.passed_over())
            listed << "passed over " + passed.path;
        listed << lister.found_files();
        return listed;
    }

    test::TempDrives m_drives{"CD"};
    test::ScriptedDesktop m_desktop;
    ProgramState m_state;
    // Declared after m_drives, so the file-system reference it takes is already built; members are
    // initialised in declaration order.
    ScriptedProgress m_progress{m_drives.fs()};
};

} // namespace

TEST_F(TreeEngineTest, TheWalkListsWhatTheRecursiveListerListsInItsOrder) {
    make_big_tree("C:\\S\\Baum");
    // The walk starts from the encoded host path but takes its rules from the DOS path of the same
    // tree.
    TreeWalk walk(QFile::encodeName(m_drives.host("C:\\S\\Baum")),
                  walk_rules(m_drives.fs(), "C:\\S\\Baum"));
    int folders_read = 0;
    // The callback runs once per folder the walk reads.
    walk.walk([&] { ++folders_read; });
    QStringList listed;
    for (const TreeWalk::PassedOver& passed : walk.passed_over())
        listed << "passed over C:\\S\\Baum\\" + QString(passed.relative).replace('/', '\\');
    for (const TreeWalk::File& file : walk.files())
        listed << "C:\\S\\Baum\\" + walk.relative_path(file).replace('/', '\\');
    EXPECT_EQ(listed, lister_order("C:\\S\\Baum"));
    // 4 × 152 counts the numbered files, fifo and read-only file of the four filled folders. The
    // four extra entries are the three links and the refused name.
    EXPECT_EQ(listed.size(), 4 * 152 + 4);
    // Seven folders: the root, Eins, zwei, Zwei, Zwei\Tief, Leer and Leer\Leerer. A count of seven
    // shows the link to C:\Aussen is not followed.
    EXPECT_EQ(folders_read, 7);
}

TEST_F(TreeEngineTest, AFolderOfManyFilesIsCopiedWholeAndWhatIsLeftComesInTheWalksOrder) {
    make_big_tree("C:\\S\\Baum");
    const QStringList order = lister_order("C:\\S\\Baum");
    CopyPass pass(m_progress);
    pass.run(plan_copy(m_drives.fs(), {{"Baum"}, "C:\\S\\", "D:\\Ziel", false}));

    QStringList copied = test::host_tree(m_drives.host("C:\\S\\Baum"));
    // Host paths are relative to the tree. The expected copy drops the fifos, the refused name and
    // everything under the empty Leer folders.
    copied.removeIf([](const QString& path) {
        return path.endsWith("rohr") || path.endsWith("mit\\strich") || path.startsWith("Leer");
    });
    EXPECT_EQ(test::host_tree(m_drives.host("D:\\Ziel\\Baum")), copied)
        << "links as links, no empty folders, no special files";
    // Only passed-over entries are removed, so fifos remain in the expected show order even though
    // they are never copied.
    QStringList shown_order;
    for (const QString& path : order)
        if (!path.startsWith("passed over"))
            shown_order << path;
    EXPECT_EQ(m_progress.shown, shown_order) << "every file shown, in the walk's order";
    for (const QString& path : shown_order) {
        const QString target = "D:\\Ziel\\Baum" + path.mid(QString("C:\\S\\Baum").size());
        // Fifos and entries the layer reports with size zero are left out of the content and time
        // comparison.
        if (path.endsWith("rohr") || !m_drives.fs().entry(path)->size)
            continue;
        EXPECT_EQ(m_drives.content(target), m_drives.content(path)) << path.toStdString();
        // The copy must carry over each file's modification time as well as its bytes.
        EXPECT_EQ(*m_drives.fs().modified(target), *m_drives.fs().modified(path));
    }
    // The read-only, hidden, system file at the top and deep down must keep its mode. Where user
    // extended attributes work, it must also keep its DOS attribute bytes.
    for (const char* name : {"\\fest.txt", "\\Zwei\\Tief\\fest.txt"}) {
        struct stat source {};
        struct stat target {};
        ASSERT_EQ(lstat(QFile::encodeName(m_drives.host(QString("C:\\S\\Baum") + name)), &source),
                  0);
        ASSERT_EQ(
            lstat(QFile::encodeName(m_drives.host(QString("D:\\Ziel\\Baum") + name)), &target), 0);
        EXPECT_EQ(target.st_mode, source.st_mode);
        if (m_drives.user_xattrs_supported()) {
            EXPECT_EQ(dos_attrib_of(m_drives.host(QString("D:\\Ziel\\Baum") + name)),
                      dos_attrib_of(m_drives.host(QString("C:\\S\\Baum") + name)));
        }
    }
    QStringList left;
    for (const LeftBehind& entry : pass.left_behind())
        left << entry.path;
    // The refused name comes first because it was passed over while listing; after it come the
    // fifos, in walk order.
    QStringList expected{"C:\\S\\Baum\\Zwei\\mit\\strich"};
    for (const QString& path : shown_order)
        if (path.endsWith("rohr"))
            expected << path;
    EXPECT_EQ(left, expected);
    // Nothing failed, so no repeat question was asked.
    EXPECT_TRUE(m_progress.asked.isEmpty());
}

TEST_F(TreeEngineTest, ACancelInsideAFolderEntryLetsTheFilesInFlightFinishAndStartsNoOther) {
    for (const char* folder : {"A", "B", "C"}) {
        m_drives.make_folder(QString("C:\\S\\") + folder);
        for (int i = 0; i < 100; ++i)
            m_drives.make_file(QString("C:\\S\\%1\\f%2").arg(folder).arg(i), "x");
    }
    QStringList shown_in_b;
    // Counts the files shown under B and raises cancel on the tenth one.
    m_progress.on_show = [&](const QString& path) {
        if (path.startsWith("C:\\S\\B\\"))
            shown_in_b << "B/" + path.mid(7);
        m_progress.cancel = shown_in_b.size() == 10;
    };
    CopyPass pass(m_progress);
    pass.run(plan_copy(m_drives.fs(), {{"A", "B", "C"}, "C:\\S\\", "D:\\Ziel", false}));
    QStringList copied_in_b = test::host_tree(m_drives.host("D:\\Ziel"));
    copied_in_b.removeIf([](const QString& path) { return !path.startsWith("B/"); });
    // Sorted so it can be compared with the host listing as a set of names.
    shown_in_b.sort();
    EXPECT_EQ(copied_in_b, shown_in_b) << "each file shown is whole, and no other";
    // A was handled before the cancel and is complete; C must never be started.
    EXPECT_EQ(test::host_tree(m_drives.host("D:\\Ziel\\A")).size(), 100);
    EXPECT_FALSE(m_drives.host_exists("D:\\Ziel\\C"));
    EXPECT_TRUE(pass.cancelled());
}

TEST_F(TreeEngineTest, TheErrorDialogComesForEachFailedEntryInTheOrderOfTheSelection) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        m_drives.make_file(QString("C:\\S\\") + name, "neu");
    // A folder where a file is to go cannot be replaced by it.
    m_drives.make_folder("D:\\Ziel\\a.txt");
    m_drives.make_folder("D:\\Ziel\\c.txt");
    CopyPass pass(m_progress);
    pass.run(plan_copy(m_drives.fs(),
                       {{"a.txt", "b.txt", "c.txt", "d.txt"}, "C:\\S\\", "D:\\Ziel", false}));
    // Both folder-blocked files raise the same code 75, in selection order; b and d are still
    // copied.
    EXPECT_EQ(m_progress.asked,
              (QList<QPair<QString, int>>{{"C:\\S\\a.txt", 75}, {"C:\\S\\c.txt", 75}}));
    EXPECT_EQ(m_drives.content("D:\\Ziel\\b.txt"), "neu");
    EXPECT_EQ(m_drives.content("D:\\Ziel\\d.txt"), "neu");
}

TEST_F(TreeEngineTest, ADeletedTreeOfManyFilesGoesWholeAndLeavesWhatItsLinksLeadTo) {
    make_big_tree("C:\\S\\Baum");
    // Removed first, so the whole tree can be expected to vanish.
    QDir(m_drives.host("C:\\S\\Baum\\Zwei")).remove("mit\\strich");
    // Makes C:\S the current directory, which lies outside the tree being removed.
    ASSERT_TRUE(m_drives.fs().change_directory("C:\\S"));
    TreeDelete(m_state, m_drives.fs(), m_desktop).remove_tree("C:\\S\\Baum");
    EXPECT_FALSE(m_drives.host_exists("C:\\S\\Baum"));
    // The links were removed, not followed, so C:\Aussen keeps its one file and its content.
    EXPECT_EQ(test::host_tree(m_drives.host("C:\\Aussen")), QStringList{"ziel.txt"});
    EXPECT_EQ(m_drives.content("C:\\Aussen\\ziel.txt"), "outside");
}

} // namespace zr
