/*
 * Checks that LinuxDosFs copies, atomic writes and saves replace host files through
 * FileReplacement without ever leaving a partly written target or a stray temporary file. Data
 * goes to a hidden temporary file in the target's folder, and it takes the real name only on a
 * complete commit. Tests force failures through a file-size rlimit or a small tmpfs. They read
 * host state with lstat, user.DOSATTRIB extended attributes and full folder listings. Owner checks
 * run only as root, and attribute checks run only where the file system supports user extended
 * attributes.
 */
#include "common/file_replacement.h"
#include "common/linux_dos_fs.h"

#include "tests/support/small_tmpfs.h"
#include "tests/support/temp_drives.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zr {
namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// This uses lstat, not stat, so a symbolic link is reported as the link itself, as the S_ISLNK
// checks need.
struct stat host_stat(const QString& path) {
    struct stat info {};
    EXPECT_EQ(lstat(native(path).constData(), &info), 0) << path.toStdString();
    return info;
}

QByteArray host_xattr(const QString& path) {
    char buffer[256];
    // Any failure, including a missing attribute, gives an empty array. This lets a test expect ""
    // for a file with no attributes.
    const ssize_t size =
        lgetxattr(native(path).constData(), "user.DOSATTRIB", buffer, sizeof buffer);
    return size < 0 ? QByteArray() : QByteArray(buffer, size);
}

void set_host_xattr(const QString& path, const QByteArray& value) {
    ASSERT_EQ(lsetxattr(native(path).constData(), "user.DOSATTRIB", value.constData(),
                        size_t(value.size()), 0),
              0);
}

// Every name in a host folder, hidden ones included.
QStringList names_in(const QString& host_folder) {
    // Sorted by name and without "." and "..", so tests can compare whole lists and catch a
    // left-over hidden temporary file.
    return QDir(host_folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

// Writes past a byte limit fail with EFBIG, as a failing disk would make them, while it lives.
class WriteLimit {
public:
    // SIGXFSZ is ignored first: otherwise a write past RLIMIT_FSIZE would kill the test process
    // instead of failing with EFBIG. Only the soft limit is lowered, so the destructor can raise
    // it again.
    explicit WriteLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &m_signal);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        struct rlimit small = m_limit;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit is restored before the signal handler, so no write after this point can trigger
    // SIGXFSZ while it is still ignored.
    ~WriteLimit() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        sigaction(SIGXFSZ, &m_signal, nullptr);
    }
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

private:
    struct sigaction m_signal {};
    struct rlimit m_limit {};
};

class FileReplacementTest : public testing::Test {
protected:
    void SetUp() override { m_drives.make_folder("C:\\d"); }

    LinuxDosFs& fs() { return m_drives.fs(); }

    test::TempDrives m_drives;
};

TEST_F(FileReplacementTest, AFailedCopyOntoAFileKeepsItByteForByteAndLeavesNoTemporaryFile) {
    const QByteArray old(300 * 1024, 'o');
    // The source is made before the limit is set. This leaves the 2 MiB file whole, while any copy
    // of it passes the 1 MiB limit.
    m_drives.make_file({.path = "C:\\d\\big", .size = 2 << 20});
    m_drives.make_file("C:\\d\\same.bin", old);
    {
        const WriteLimit limit(1 << 20);
        EXPECT_FALSE(fs().copy_file("C:\\d\\big", "C:\\d\\same.bin"));
        // A copy to a new name fails the same way, and the listing below shows that no partial
        // file is left under that name.
        EXPECT_FALSE(fs().copy_file("C:\\d\\big", "C:\\d\\new.bin"));
    }
    EXPECT_EQ(m_drives.content("C:\\d\\same.bin"), old);
    EXPECT_EQ(names_in(m_drives.host("C:\\d")), (QStringList{"big", "same.bin"}))
        << "neither a temporary file nor a partial new file";
}

TEST_F(FileReplacementTest, OnAFullDiskACopyOntoAFileFailsWithDiskFullAndKeepsIt) {
    const QString folder = m_drives.add_drive(u'E');
    const test::SmallTmpfs tmpfs(folder);
    // Mounting a tmpfs needs privileges the test may lack, so the test is skipped rather than
    // failed.
    if (!tmpfs.mounted())
        GTEST_SKIP() << tmpfs.reason().toStdString();
    const QByteArray old(300 * 1024, 'o');
    m_drives.make_file({.path = "C:\\d\\big", .size = 2 << 20});
    m_drives.make_file("E:\\same.bin", old);
    // The 2 MiB copy does not fit in the tmpfs, and the resulting ENOSPC is reported as disk_full.
    EXPECT_EQ(fs().copy_file("C:\\d\\big", "E:\\same.bin").error(), ErrorCode::disk_full);
    EXPECT_EQ(m_drives.content("E:\\same.bin"), old);
    EXPECT_EQ(names_in(folder), QStringList{"same.bin"});

    // The cost of keeping the old file: room for both. A copy that fits beside it replaces it.
    m_drives.make_file({.path = "C:\\d\\small", .size = 500 * 1024});
    // 500 KiB fits beside the 300 KiB original, so the temporary file can be completed and renamed
    // over it.
    ASSERT_TRUE(fs().copy_file("C:\\d\\small", "E:\\same.bin"));
    EXPECT_EQ(m_drives.content("E:\\same.bin"), m_drives.content("C:\\d\\small"));
    EXPECT_EQ(names_in(folder), QStringList{"same.bin"});
}

TEST_F(FileReplacementTest, AnOverwriteTakesTheSourcesModeAttributesAndTimeAndKeepsTheOwner) {
    const QDateTime when(QDate(2003, 4, 5), QTime(6, 7, 8));
    m_drives.make_file({.path = "C:\\d\\src", .content = "new", .modified = when});
    m_drives.make_file("C:\\d\\dst", "the old and longer content");
    m_drives.make_file("C:\\d\\plain", "no attributes");
    m_drives.make_file("C:\\d\\dst2", "old");
    const QString source = m_drives.host("C:\\d\\src");
    const QString target = m_drives.host("C:\\d\\dst");
    ASSERT_EQ(chmod(native(source).constData(), 0640), 0);
    // The target's mode differs from the source's so the check below can tell whose mode survived.
    // chown to another user works only as root.
    ASSERT_EQ(chmod(native(target).constData(), 0606), 0);
    const bool as_root = geteuid() == 0;
    if (as_root) {
        ASSERT_EQ(chown(native(target).constData(), 4321, 4322), 0);
    }
    const bool xattrs = m_drives.user_xattrs_supported();
    if (xattrs) {
        set_host_xattr(source, "0x24");
        // dst2 has an attribute but its source plain has none, so after the copy dst2 must have
        // none as well.
        set_host_xattr(target, "0x2");
        set_host_xattr(m_drives.host("C:\\d\\dst2"), "0x4");
    }

    ASSERT_TRUE(fs().copy_file("C:\\d\\src", "C:\\d\\dst"));
    ASSERT_TRUE(fs().copy_file("C:\\d\\plain", "C:\\d\\dst2"));

    EXPECT_EQ(m_drives.content("C:\\d\\dst"), "new");
    const struct stat copied = host_stat(target);
    // The mode and time come from the source (0640, not 0606), while the owner stays the target's.
    EXPECT_EQ(copied.st_mode & 07777, 0640u);
    EXPECT_EQ(fs().modified("C:\\d\\dst").value_or({}), when);
    if (as_root) {
        EXPECT_EQ(copied.st_uid, 4321u);
        EXPECT_EQ(copied.st_gid, 4322u);
    }
    if (xattrs) {
        EXPECT_EQ(host_xattr(target), "0x24");
        EXPECT_EQ(host_xattr(m_drives.host("C:\\d\\dst2")), "") << "the source had none";
    }
    EXPECT_EQ(names_in(m_drives.host("C:\\d")), (QStringList{"dst", "dst2", "plain", "src"}));
}

TEST_F(FileReplacementTest, ALinkCopiedOntoAFileOrALinkReplacesItAsALink) {
    m_drives.make_file("C:\\d\\ziel", "z");
    m_drives.make_file("C:\\d\\alt", "alt");
    m_drives.make_link("C:\\d\\quelle", "ziel");
    m_drives.make_link("C:\\d\\anderer", "alt");
    m_drives.make_file("C:\\d\\kopie", "alt");
    // Both a regular file and a link as target end up as a link to "ziel", with the same target
    // text as the source link.
    for (const char* target : {"C:\\d\\kopie", "C:\\d\\anderer"}) {
        ASSERT_TRUE(fs().copy_file("C:\\d\\quelle", target)) << target;
        EXPECT_TRUE(S_ISLNK(host_stat(m_drives.host(target)).st_mode)) << target;
        EXPECT_EQ(m_drives.content(target), "z") << target;
    }
    // The old link pointed at "alt", so writing through it would have changed this file.
    EXPECT_EQ(m_drives.content("C:\\d\\alt"), "alt") << "never written through";
    EXPECT_EQ(names_in(m_drives.host("C:\\d")),
              (QStringList{"alt", "anderer", "kopie", "quelle", "ziel"}));
}

TEST_F(FileReplacementTest, AnAtomicWriteKeepsWhatTheReplacedFileHad) {
    const QString path = m_drives.host("C:\\d\\daten.txt");
    m_drives.make_file("C:\\d\\daten.txt", "alt");
    ASSERT_EQ(chmod(native(path).constData(), 0604), 0);
    const bool as_root = geteuid() == 0;
    if (as_root) {
        ASSERT_EQ(chown(native(path).constData(), 4321, 4322), 0);
    }
    const bool xattrs = m_drives.user_xattrs_supported();
    if (xattrs) {
        set_host_xattr(path, "0x22");
    }

    // Unlike copy_file, an atomic write takes mode, owner and attributes from the file it
    // replaces, since it has no source file.
    ASSERT_TRUE(fs().write_file_atomic("C:\\d\\daten.txt", "neu"));

    EXPECT_EQ(m_drives.content("C:\\d\\daten.txt"), "neu");
    const struct stat info = host_stat(path);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    if (as_root) {
        EXPECT_EQ(info.st_uid, 4321u);
        EXPECT_EQ(info.st_gid, 4322u);
    }
    if (xattrs) {
        EXPECT_EQ(host_xattr(path), "0x22");
    }
    EXPECT_EQ(names_in(m_drives.host("C:\\d")), QStringList{"daten.txt"});
}

TEST_F(FileReplacementTest, OnlyACompleteCommitReplacesTheFile) {
    const QString path = m_drives.host("C:\\d\\f.txt");
    m_drives.make_file("C:\\d\\f.txt", "alt");
    {
        // While open, the temporary file sits beside f.txt, which is why the folder has two names.
        // Leaving the scope without commit removes it.
        FileReplacement dropped(path); // never committed
        ASSERT_TRUE(dropped.open());
        ASSERT_EQ(write(dropped.descriptor(), "neu", 3), 3);
        EXPECT_EQ(names_in(m_drives.host("C:\\d")).size(), 2);
    }
    FileReplacement short_one(path);
    ASSERT_TRUE(short_one.open());
    ASSERT_EQ(write(short_one.descriptor(), "ne", 2), 2);
    // commit is given the expected length. With only 2 of 3 bytes written, it refuses, and both
    // the original and the folder stay as they were.
    EXPECT_EQ(short_one.commit(3).error(), ErrorCode::path_access);
    EXPECT_EQ(m_drives.content("C:\\d\\f.txt"), "alt");
    EXPECT_EQ(names_in(m_drives.host("C:\\d")), QStringList{"f.txt"});

    FileReplacement complete(path);
    ASSERT_TRUE(complete.open());
    ASSERT_EQ(write(complete.descriptor(), "neu", 3), 3);
    ASSERT_TRUE(complete.commit(3));
    EXPECT_EQ(m_drives.content("C:\\d\\f.txt"), "neu");
    EXPECT_EQ(names_in(m_drives.host("C:\\d")), QStringList{"f.txt"});
    // open fails when the target's folder is missing, because the temporary file must be made in
    // that folder.
    EXPECT_EQ(FileReplacement(m_drives.host("C:\\fehlt\\f.txt")).open().error(),
              ErrorCode::path_not_found);
}

TEST_F(FileReplacementTest, ANewFileGetsItsNameOnlyWhenCommittedAndNeverOverAnother) {
    const QString folder = m_drives.host("C:\\d");
    FileReplacement made(folder + "/neu.txt");
    ASSERT_TRUE(made.open());
    ASSERT_EQ(write(made.descriptor(), "neu", 3), 3);
    ASSERT_EQ(names_in(folder).size(), 1);
    // The temporary name is the target name with a leading dot and a suffix, so it is hidden until
    // commit_new renames it.
    EXPECT_TRUE(names_in(folder)[0].startsWith(".neu.txt.")) << "hidden until it is whole";
    ASSERT_TRUE(made.commit_new());
    EXPECT_EQ(m_drives.content("C:\\d\\neu.txt"), "neu");
    EXPECT_EQ(names_in(folder), QStringList{"neu.txt"});

    FileReplacement unnamed(folder + "/leer.txt");
    // open_new makes the file without the target name showing in the listing, and commit_new is
    // what gives it that name.
    ASSERT_TRUE(unnamed.open_new(0644));
    ASSERT_EQ(write(unnamed.descriptor(), "leer", 4), 4);
    EXPECT_FALSE(names_in(folder).contains("leer.txt"));
    ASSERT_TRUE(unnamed.commit_new());
    EXPECT_EQ(m_drives.content("C:\\d\\leer.txt"), "leer");
    EXPECT_EQ(names_in(folder), (QStringList{"leer.txt", "neu.txt"}));

    // Both ways of opening must refuse to commit over a file that appeared after opening. The name
    // is removed at the end of each pass so the next pass starts without it.
    for (const bool named : {false, true}) {
        FileReplacement late(folder + "/spät.txt");
        ASSERT_TRUE(named ? late.open(0644) : late.open_new(0644));
        ASSERT_EQ(write(late.descriptor(), "neu", 3), 3);
        m_drives.make_file("C:\\d\\spät.txt", "da");
        EXPECT_FALSE(late.commit_new());
        EXPECT_EQ(m_drives.content("C:\\d\\spät.txt"), "da")
            << "a file that came meanwhile stays; named " << named;
        EXPECT_EQ(names_in(folder), (QStringList{"leer.txt", "neu.txt", "spät.txt"}));
        ASSERT_TRUE(QFile::remove(folder + "/spät.txt"));
    }
}

TEST_F(FileReplacementTest, ASaveGoesThroughLinksToTheFileTheyLeadToAndKeepsThem) {
    m_drives.make_folder("C:\\d\\echt");
    m_drives.make_file("C:\\d\\echt\\f.txt", "alt");
    m_drives.make_link("C:\\d\\absolut", m_drives.host("C:\\d\\echt\\f.txt"));
    // This link goes through another link, and the dangling link, the two-link loop and the link
    // to a FIFO cover the failure paths of following links.
    m_drives.make_link("C:\\d\\relativ", "echt/../absolut");
    m_drives.make_link("C:\\d\\ins-leere", "echt/neu.txt");
    m_drives.make_link("C:\\d\\kreis-a", "kreis-b");
    m_drives.make_link("C:\\d\\kreis-b", "kreis-a");
    m_drives.make_fifo("C:\\d\\echt\\rohr");
    m_drives.make_link("C:\\d\\zum-rohr", "echt/rohr");
    const QStringList names = names_in(m_drives.host("C:\\d"));

    // The save follows relativ to absolut and then to echt/f.txt, and it replaces that file, not
    // the link.
    ASSERT_TRUE(fs().save_file("C:\\d\\relativ", "neu"));
    EXPECT_EQ(m_drives.content("C:\\d\\echt\\f.txt"), "neu");
    // A dangling link makes the file it points to.
    ASSERT_TRUE(fs().save_file("C:\\d\\ins-leere", "angelegt"));
    EXPECT_EQ(m_drives.content("C:\\d\\echt\\neu.txt"), "angelegt");
    // A link loop cannot be resolved, so it fails with path_access.
    EXPECT_EQ(fs().save_file("C:\\d\\kreis-a", "x").error(), ErrorCode::path_access);
    // The FIFO is refused before it is opened: opening a FIFO to write blocks until a reader
    // appears.
    EXPECT_EQ(fs().save_file("C:\\d\\zum-rohr", "x").error(), ErrorCode::path_access)
        << "never opened, so nothing waits for a reader";

    EXPECT_EQ(names_in(m_drives.host("C:\\d")), names) << "every link stays a link";
    for (const QString& link : names) {
        if (link != "echt") {
            EXPECT_TRUE(S_ISLNK(host_stat(m_drives.host("C:\\d\\" + link)).st_mode))
                << link.toStdString();
        }
    }
    EXPECT_EQ(names_in(m_drives.host("C:\\d\\echt")), (QStringList{"f.txt", "neu.txt", "rohr"}));
}

} // namespace
} // namespace zr
