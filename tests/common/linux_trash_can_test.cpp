/*
 * Tests a trash can laid out as the desktop trash: entries move from a work folder under a
 * temporary base either into a home trash under its data folder or into a trash at the top of a
 * small tmpfs mount. Each test then checks the moved files, the info records, the permissions and
 * the folder size cache. Trash folders reached through links, entries inside a trash, mount points
 * and tops that cannot take a trash must all be refused, with the entry left where it was. A last
 * test lets the trash-cli tools list and restore what was trashed, and skips when the tools or the
 * mount are not available.
 */
#include "common/linux_trash_can.h"

#include "tests/main/fileops/host_tree.h"
#include "tests/support/small_tmpfs.h"
#include "tests/support/trash_cli.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zr {

namespace {

// A fixed deletion time, so info files can be compared as exact text.
const QDateTime deleted_at(QDate(2026, 3, 14), QTime(10, 30, 0));

// Uses lstat, so a link reports itself, not its target; on failure the zeroed struct is returned,
// with mode and inode 0.
struct stat host_stat(const QString& path) {
    struct stat info {};
    lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

class LinuxTrashCanTest : public ::testing::Test {
protected:
    // Only the work folder is made; the home trash is left absent, so the tests can see when the
    // trash creates it.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(work())); }

    QString data_home() const { return m_base.path() + "/data"; }
    QString home_trash() const { return data_home() + "/Trash"; }
    QString work() const { return m_base.path() + "/work"; }
    QString uid() const { return QString::number(getuid()); }
    // What a folder holds besides a trash of its own.
    QStringList entries_of(const QString& folder) const {
        QStringList entries = test::host_tree(folder);
        // Entries under the folder's own .Trash-UID are dropped, so a trash made at a mounted top
        // does not count as content.
        entries.removeIf(
            [this](const QString& path) { return path.startsWith(".Trash-" + uid()); });
        return entries;
    }

    static void make_file(const QString& path, const QByteArray& content = "inhalt") {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray content(const QString& path) {
        QFile file(path);
        // A missing file reads as a marker text that no expected content equals, so the failing
        // assertion shows the absence.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<fehlt>");
    }
    static QString info_of(const QString& path, const QString& at = "2026-03-14T10:30:00") {
        // The path is passed in already percent-encoded, exactly as it must appear in the file.
        return "[Trash Info]\nPath=" + path + "\nDeletionDate=" + at + "\n";
    }

    QTemporaryDir m_base;
    // Built after m_base, since members initialise in declaration order, so home_trash() already
    // sees the temporary path.
    LinuxTrashCan m_trash{home_trash(), getuid()};
};

} // namespace

TEST_F(LinuxTrashCanTest, AFileAndAWholeFolderGoIntoTheHomeTrashByRenaming) {
    make_file(work() + "/Brief 1.txt", "lieber");
    make_file(work() + "/Ordner/Sub/tief.txt", "tief");
    // Saved to show below that the folder was renamed into the trash, not copied.
    const ino_t folder_inode = host_stat(work() + "/Ordner").st_ino;

    // Asking for the trash folder creates the trash with files and info inside it, each checked
    // below for mode 0700.
    EXPECT_EQ(m_trash.trash_folder_for(work() + "/Brief 1.txt").value_or({}), home_trash());
    for (const char* made : {"", "/files", "/info"})
        EXPECT_EQ(host_stat(home_trash() + made).st_mode & 07777, 0700u) << made;
    ASSERT_TRUE(m_trash.move_to_trash(work() + "/Brief 1.txt", deleted_at));
    ASSERT_TRUE(m_trash.move_to_trash(work() + "/Ordner", deleted_at));

    EXPECT_EQ(test::host_tree(work()), QStringList{});
    EXPECT_EQ(content(home_trash() + "/files/Brief 1.txt"), "lieber");
    EXPECT_EQ(content(home_trash() + "/files/Ordner/Sub/tief.txt"), "tief");
    // The same inode proves the whole folder moved by rename.
    EXPECT_EQ(host_stat(home_trash() + "/files/Ordner").st_ino, folder_inode);
    // The stored path is the host bytes percent-encoded with slashes kept, so the space in the
    // name becomes %20.
    EXPECT_EQ(
        content(home_trash() + "/info/Brief 1.txt.trashinfo"),
        info_of(QString(QFile::encodeName(work()).toPercentEncoding("/")) + "/Brief%201.txt"));
    EXPECT_EQ(content(home_trash() + "/info/Ordner.trashinfo"),
              info_of(QFile::encodeName(work()).toPercentEncoding("/") + "/Ordner"));
}

TEST_F(LinuxTrashCanTest, TheSameNameTwiceInOneSecondAndAnExistingInfoFileLoseNothing) {
    // An info file with no matching file already takes the plain name, so the first entry gets the
    // _2 suffix and the second gets _3.
    make_file(home_trash() + "/info/Notiz.txt.trashinfo", "fremd");
    make_file(work() + "/a/Notiz.txt", "erste");
    make_file(work() + "/b/Notiz.txt", "zweite");
    ASSERT_TRUE(m_trash.move_to_trash(work() + "/a/Notiz.txt", deleted_at));
    ASSERT_TRUE(m_trash.move_to_trash(work() + "/b/Notiz.txt", deleted_at));
    EXPECT_EQ(test::host_tree(home_trash()),
              (QStringList{"files", "files/Notiz_2.txt", "files/Notiz_3.txt", "info",
                           "info/Notiz.txt.trashinfo", "info/Notiz_2.txt.trashinfo",
                           "info/Notiz_3.txt.trashinfo"}));
    // The existing info file keeps its content.
    EXPECT_EQ(content(home_trash() + "/info/Notiz.txt.trashinfo"), "fremd");
    EXPECT_EQ(content(home_trash() + "/files/Notiz_2.txt"), "erste");
    EXPECT_EQ(content(home_trash() + "/files/Notiz_3.txt"), "zweite");
    EXPECT_TRUE(content(home_trash() + "/info/Notiz_3.txt.trashinfo").contains("/b/Notiz.txt"));
}

TEST_F(LinuxTrashCanTest, ANameOf255BytesGetsAShorterTrashNameAndKeepsItsPath) {
    // 251 + 4 = 255 bytes, the longest name; the info file would add 10 bytes for .trashinfo, so
    // the trash name is cut to 241 + 4 bytes, which makes the info name exactly 255.
    const QString name = QString(251, u'n') + ".txt";
    make_file(work() + "/" + name, "lang");
    ASSERT_TRUE(m_trash.move_to_trash(work() + "/" + name, deleted_at));
    const QString kept = QString(241, u'n') + ".txt";
    EXPECT_EQ(content(home_trash() + "/files/" + kept), "lang");
    // The info file still records the full original name.
    EXPECT_TRUE(content(home_trash() + "/info/" + kept + ".trashinfo")
                    .contains("/" + name.toUtf8() + "\n"));
}

TEST_F(LinuxTrashCanTest, ATrashFolderThatIsALinkIsNeverUsed) {
    const QString elsewhere = m_base.path() + "/anderswo";
    // The first round makes the trash itself a link and the second makes its info folder a link;
    // each must be refused, nothing may be written through the link, and the link is removed
    // before the next round.
    for (const QString& linked : {home_trash(), home_trash() + "/info"}) {
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(linked).absolutePath()));
        ASSERT_TRUE(QFile::link(elsewhere, linked));
        make_file(work() + "/bleibt.txt", "da");
        EXPECT_FALSE(m_trash.trash_folder_for(work() + "/bleibt.txt")) << linked.toStdString();
        EXPECT_FALSE(m_trash.move_to_trash(work() + "/bleibt.txt", deleted_at))
            << linked.toStdString();
        EXPECT_EQ(content(work() + "/bleibt.txt"), "da");
        EXPECT_EQ(test::host_tree(elsewhere), QStringList{}) << linked.toStdString();
        ASSERT_TRUE(QFile::remove(linked));
    }
}

TEST_F(LinuxTrashCanTest, NothingGoesIntoATrashItHoldsOrLiesIn) {
    make_file(home_trash() + "/files/alt.txt");
    // The data folder holding the trash, the trash itself and an entry inside it are all refused,
    // and the trash tree stays as it was.
    for (const QString& entry : {data_home(), home_trash(), home_trash() + "/files/alt.txt"}) {
        EXPECT_FALSE(m_trash.trash_folder_for(entry)) << entry.toStdString();
        EXPECT_FALSE(m_trash.move_to_trash(entry, deleted_at)) << entry.toStdString();
    }
    EXPECT_EQ(test::host_tree(home_trash()), (QStringList{"files", "files/alt.txt"}));
}

TEST_F(LinuxTrashCanTest, TheFolderSizeCacheIsUpdatedOnlyWhereItExists) {
    make_file(work() + "/Ohne/a.txt", QByteArray(10000, 'a'));
    ASSERT_TRUE(m_trash.move_to_trash(work() + "/Ohne", deleted_at));
    // Without a directorysizes file, none is created.
    EXPECT_FALSE(QFile::exists(home_trash() + "/directorysizes"));

    // An existing cache line must survive; the new line is appended after it.
    make_file(home_trash() + "/directorysizes", "4096 100 Alt\n");
    make_file(work() + "/Mit Cache/a.txt", QByteArray(10000, 'a'));
    make_file(work() + "/Mit Cache/Sub/b.txt", QByteArray(5000, 'b'));
    ASSERT_TRUE(m_trash.move_to_trash(work() + "/Mit Cache", deleted_at));
    QProcess du;
    du.start("du", {"-s", "-B1", home_trash() + "/files/Mit Cache"});
    ASSERT_TRUE(du.waitForFinished());
    // du prints the size, a tab, then the path, so the first field is the size in bytes.
    const QByteArray size = du.readAll().split('\t').constFirst();
    const qint64 info_time = host_stat(home_trash() + "/info/Mit Cache.trashinfo").st_mtime;
    // The appended line holds the disk usage, the info file's mtime in seconds and the
    // percent-encoded folder name.
    EXPECT_EQ(content(home_trash() + "/directorysizes"),
              "4096 100 Alt\n" + size + " " + QByteArray::number(info_time) + " Mit%20Cache\n");
}

TEST_F(LinuxTrashCanTest, AnotherFileSystemUsesTheTrashOfItsTopDirectory) {
    const QString top = work() + "/Laufwerk";
    const QString shared = top + "/.Trash";
    const QString own = top + "/.Trash-" + uid();
    // Only a real sticky .Trash at the top is used, through a subfolder named by the uid; a
    // missing, non-sticky or linked .Trash falls back to .Trash-UID at the top.
    const struct {
        const char* shared_trash;
        QString expected;
    } cases[] = {
        {"none", own},
        {"sticky", shared + "/" + uid()},
        {"not sticky", own},
        {"link to a sticky folder", own},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shared_trash);
        ASSERT_TRUE(QDir().mkpath(top));
        // A new tmpfs for each case, so each starts from an empty top; if mounting fails the whole
        // test is skipped.
        test::SmallTmpfs mount(top);
        if (!mount.mounted())
            GTEST_SKIP() << mount.reason().toStdString();
        const QString sticky_elsewhere = top + "/anderswo";
        if (QByteArray(c.shared_trash) == "sticky" || QByteArray(c.shared_trash) == "not sticky") {
            ASSERT_TRUE(QDir().mkpath(shared));
            // 01777 sets the sticky bit a shared trash needs; 0777 leaves it out.
            chmod(QFile::encodeName(shared).constData(),
                  QByteArray(c.shared_trash) == "sticky" ? 01777 : 0777);
        } else if (QByteArray(c.shared_trash) != "none") {
            ASSERT_TRUE(QDir().mkpath(sticky_elsewhere));
            chmod(QFile::encodeName(sticky_elsewhere).constData(), 01777);
            ASSERT_TRUE(QFile::link(sticky_elsewhere, shared));
        }
        make_file(top + "/Sub/ein Brief.txt", "post");
        EXPECT_EQ(m_trash.trash_folder_for(top + "/Sub/ein Brief.txt").value_or({}), c.expected);
        ASSERT_TRUE(m_trash.move_to_trash(top + "/Sub/ein Brief.txt", deleted_at));
        EXPECT_EQ(host_stat(c.expected).st_mode & 07777, 0700u);
        EXPECT_EQ(content(c.expected + "/files/ein Brief.txt"), "post");
        // On another file system the stored path is relative to the top directory.
        EXPECT_EQ(content(c.expected + "/info/ein Brief.txt.trashinfo"),
                  info_of("Sub/ein%20Brief.txt"));
        // Nothing reaches the home trash, and no per-user folder is made in a sticky folder that
        // is only linked.
        EXPECT_FALSE(QFile::exists(home_trash()));
        EXPECT_FALSE(QFile::exists(sticky_elsewhere + "/" + uid()));
    }
}

TEST_F(LinuxTrashCanTest, WithoutAUsableTopDirectoryTrashTheEntryStays) {
    const QString top = work() + "/Laufwerk";
    ASSERT_TRUE(QDir().mkpath(top));
    test::SmallTmpfs mount(top);
    if (!mount.mounted())
        GTEST_SKIP() << mount.reason().toStdString();
    make_file(top + "/a.txt", "bleibt");
    make_file(top + "/fremd/x", "fremd");
    // The own trash is a link: nothing is written through it.
    ASSERT_TRUE(QFile::link(top + "/fremd", top + "/.Trash-" + uid()));
    EXPECT_FALSE(m_trash.trash_folder_for(top + "/a.txt"));
    EXPECT_FALSE(m_trash.move_to_trash(top + "/a.txt", deleted_at));
    // The folder behind the link keeps its only entry.
    EXPECT_EQ(test::host_tree(top + "/fremd"), QStringList{"x"});
    ASSERT_TRUE(QFile::remove(top + "/.Trash-" + uid()));
    // A top directory that cannot take a trash folder.
    ASSERT_TRUE(mount.set_read_only(true));
    EXPECT_FALSE(m_trash.trash_folder_for(top + "/a.txt"));
    EXPECT_FALSE(m_trash.move_to_trash(top + "/a.txt", deleted_at));
    // Writable again before the entry is checked.
    ASSERT_TRUE(mount.set_read_only(false));
    EXPECT_EQ(content(top + "/a.txt"), "bleibt");
    EXPECT_FALSE(QFile::exists(home_trash()));
}

TEST_F(LinuxTrashCanTest, AMountPointOrAFolderHoldingOneHasNoTrash) {
    const QString holder = work() + "/Halter";
    ASSERT_TRUE(QDir().mkpath(holder + "/Stick"));
    make_file(holder + "/eigen.txt");
    test::SmallTmpfs mount(holder + "/Stick");
    if (!mount.mounted())
        GTEST_SKIP() << mount.reason().toStdString();
    make_file(holder + "/Stick/fremd.txt");
    // The folder holding a mount point and the mount point itself are both refused, and every
    // entry stays.
    for (const QString& entry : {holder, holder + "/Stick"}) {
        EXPECT_FALSE(m_trash.trash_folder_for(entry)) << entry.toStdString();
        EXPECT_FALSE(m_trash.move_to_trash(entry, deleted_at)) << entry.toStdString();
    }
    EXPECT_EQ(test::host_tree(holder), (QStringList{"Stick", "Stick/fremd.txt", "eigen.txt"}));
}

TEST_F(LinuxTrashCanTest, TrashCliListsAndRestoresWhatWeTrashed) {
    if (!test::TrashCli::installed())
        GTEST_SKIP() << test::TrashCli::skip_reason;
    const QString top = work() + "/Laufwerk";
    ASSERT_TRUE(QDir().mkpath(top));
    test::SmallTmpfs mount(top);
    const QString long_name = QString(251, u'n') + ".txt";
    // The home trash is always tried; the mounted top only when the mount succeeded.
    QStringList folders{work() + "/Heim"};
    if (mount.mounted())
        folders << top;
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        make_file(folder + "/Brief 1.txt", "lieber Brief");
        make_file(folder + "/Ordner/Sub/tief.txt", "tief");
        make_file(folder + "/Ordner/leer.txt", "");
        make_file(folder + "/" + long_name, "lang");
        // Snapshot taken before trashing, to compare with what restore brings back.
        const QStringList before = entries_of(folder);
        const QStringList entries{"Brief 1.txt", "Ordner", long_name};
        for (const QString& entry : entries)
            ASSERT_TRUE(m_trash.move_to_trash(folder + "/" + entry, deleted_at))
                << entry.toStdString();
        ASSERT_EQ(entries_of(folder), QStringList{});

        // trash-cli is pointed at the same data folder, so it reads this home trash.
        const test::TrashCli peer(data_home());
        // Listed in trashing order with the deletion time and the full original path, including
        // the 255-byte name stored under a shorter trash name.
        EXPECT_EQ(peer.list(folder),
                  (QStringList{"2026-03-14 10:30:00 " + folder + "/Brief 1.txt",
                               "2026-03-14 10:30:00 " + folder + "/Ordner",
                               "2026-03-14 10:30:00 " + folder + "/" + long_name}));
        for (const QString& entry : entries)
            EXPECT_TRUE(peer.restore(folder + "/" + entry)) << entry.toStdString();
        EXPECT_EQ(entries_of(folder), before);
        EXPECT_EQ(content(folder + "/Brief 1.txt"), "lieber Brief");
        EXPECT_EQ(content(folder + "/Ordner/Sub/tief.txt"), "tief");
        EXPECT_EQ(content(folder + "/" + long_name), "lang");
        EXPECT_EQ(peer.list(folder), QStringList{});
    }
    // Without the mount only the home trash was checked, so the test ends as skipped rather than
    // passed.
    if (!mount.mounted())
        GTEST_SKIP() << "home trash checked; " << mount.reason().toStdString();
}

} // namespace zr
