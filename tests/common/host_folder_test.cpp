/*
 * Checks the host folder listing against a reference list built here, one entry at a time, with
 * readdir, lstat and stat. Both lists are sorted by name and then compared on name, attributes,
 * size, modification time, link flag and special flag. A second test fills a folder with thousands
 * of long names, so the listing needs several reads of it. It compares both lists in host order
 * and checks total_size on names that are missing or unusable. A third test checks the errors for
 * a missing path and for a file where a folder is expected.
 */
#include "common/display_text.h"
#include "common/file_attributes.h"
#include "common/host_attributes.h"
#include "common/host_folder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zr {

namespace {

// The entries of a folder read entry by entry with readdir, lstat and stat: what the listing
// reported before it read in batches.
QList<DirEntry> entries_one_by_one(const QString& folder) {
    QList<DirEntry> result;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened gives an empty list, so a comparison against it fails on the
    // count.
    if (!dir)
        return result;
    while (const dirent* item = readdir(dir)) {
        const QByteArray raw(item->d_name);
        // Dot entries are skipped, and so is any name holding a backslash, the same rule the
        // listing is expected to apply.
        if (raw == "." || raw == ".." || raw.contains('\\'))
            continue;
        const QString name = QString::fromUtf8(raw);
        // A name whose UTF-8 round trip changes its bytes is dropped here; the test expects such
        // names in refused_names instead.
        if (name.toUtf8() != raw)
            continue; // not valid UTF-8
        const QByteArray path = QFile::encodeName(folder) + '/' + raw;
        struct stat own {};
        // An entry that vanishes between readdir and lstat is skipped rather than reported with
        // empty data.
        if (lstat(path.constData(), &own) != 0)
            continue;
        struct stat info = own;
        // For a link the target's data is used; if stat fails, as for a broken link, the link's
        // own lstat data is kept, so a dangling link still appears.
        if (S_ISLNK(own.st_mode) && stat(path.constData(), &info) != 0)
            info = own;
        DirEntry entry;
        entry.name = name;
        entry.attributes = HostAttributes::of(QString::fromUtf8(path), info);
        // Only regular files report a size: folders, pipes and links to folders give 0, while a
        // link to a file takes its target's size.
        entry.size = S_ISREG(info.st_mode) ? info.st_size : 0;
        // Time is kept to the millisecond: 5 s and 2 500 000 ns give 5 s plus 2 ms, and the
        // sub-millisecond rest is dropped.
        entry.modified = QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec)
                             .addMSecs(info.st_mtim.tv_nsec / 1000000);
        entry.is_link = S_ISLNK(own.st_mode);
        // Tested on the followed data, so a pipe counts as special, while a broken link, whose
        // data is its own link mode, does not.
        entry.is_special =
            !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode) && !S_ISLNK(info.st_mode);
        result << entry;
    }
    closedir(dir);
    return result;
}

// Plain QString order, only so that the two lists line up index by index.
void sort_by_name(QList<DirEntry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
}

// Creates or truncates the file and fills it with size bytes; a failed ASSERT here returns only
// from this helper.
void write(const QString& path, qsizetype size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(QByteArray(size, 'x'));
}

class HostFolderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        m_folder = m_root.filePath(QStringLiteral("f"));
        // The listing runs on this subfolder, never on the temporary root itself.
        ASSERT_EQ(mkdir(QFile::encodeName(m_folder).constData(), 0755), 0);
    }
    // A name that is no UTF-8 is beyond QDir's reach.
    void TearDown() override { unlink(raw_at("\xff\xfe.bin").constData()); }
    QString at(const char* name) const { return m_folder + u'/' + QString::fromUtf8(name); }
    // Byte path for POSIX calls, where a name must keep its exact bytes; at() builds the QString
    // path for Qt calls.
    QByteArray raw_at(const char* name) const { return QFile::encodeName(m_folder) + '/' + name; }

    QTemporaryDir m_root;
    QString m_folder;
};

TEST_F(HostFolderTest, ReportsEveryEntryAsReadOneByOne) {
    write(at("plain.txt"), 1234);
    write(at("\xc3\x84rger \xc3\xbc.TXT"), 5);
    write(at(".hidden"), 0);
    write(at("back\\slash.txt"), 1);
    // Created with open on raw bytes, because this name is not valid UTF-8 and cannot pass through
    // a QString.
    const int invalid = open(raw_at("\xff\xfe.bin").constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(invalid, 0);
    close(invalid);
    write(at("read only"), 7);
    // Mode 0444 makes the file read-only for the attribute check below.
    ASSERT_EQ(chmod(raw_at("read only").constData(), 0444), 0);
    ASSERT_EQ(mkdir(raw_at("Sub").constData(), 0755), 0);
    ASSERT_EQ(mkdir(raw_at(".hdir").constData(), 0755), 0);
    ASSERT_EQ(symlink("plain.txt", raw_at("to file").constData()), 0);
    ASSERT_EQ(symlink("Sub", raw_at("to folder").constData()), 0);
    ASSERT_EQ(symlink("nowhere", raw_at("broken").constData()), 0);
    ASSERT_EQ(mkfifo(raw_at("pipe").constData(), 0644), 0);
    // Marked system through the attribute where the file system keeps user attributes.
    write(at("sys.dat"), 3);
    (void)HostAttributes::set(at("sys.dat"), attr::system | attr::archive);

    const Result<QList<DirEntry>> listed = HostFolder::entries(m_folder);
    ASSERT_TRUE(listed);
    QList<DirEntry> listed_entries = *listed;
    // got points at the copy, so sorting listed_entries also reorders what got shows.
    const QList<DirEntry>* got = &listed_entries;
    QList<DirEntry> expected = entries_one_by_one(m_folder);
    sort_by_name(listed_entries);
    sort_by_name(expected);
    // 13 entries are created; the backslash name and the non-UTF-8 name are left out, giving 11.
    ASSERT_EQ(got->size(), 11);
    ASSERT_EQ(got->size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const DirEntry& g = got->at(i);
        const DirEntry& e = expected.at(i);
        SCOPED_TRACE(e.name.toStdString());
        EXPECT_EQ(g.name, e.name);
        EXPECT_EQ(g.attributes, e.attributes);
        EXPECT_EQ(g.size, e.size);
        EXPECT_EQ(g.modified, e.modified);
        EXPECT_EQ(date_time_text(g.modified), date_time_text(e.modified));
        EXPECT_EQ(g.is_link, e.is_link);
        EXPECT_EQ(g.is_special, e.is_special);
    }
    // Looks up an entry in the listed entries by exact name.
    const auto find = [&](const char* name) {
        return *std::find_if(got->begin(), got->end(), [&](const DirEntry& entry) {
            return entry.name == QString::fromUtf8(name);
        });
    };
    // A link to a file reports its target's size, the 1234 bytes of plain.txt.
    EXPECT_EQ(find("to file").size, 1234);
    EXPECT_TRUE(find("to folder").attributes & attr::directory);
    EXPECT_TRUE(find("pipe").is_special);
    EXPECT_TRUE(find("read only").attributes & attr::read_only);

    QStringList names = HostFolder::names(m_folder).value_or({});
    names.sort();
    QStringList expected_names;
    for (const DirEntry& entry : expected)
        expected_names << entry.name;
    expected_names.sort();
    EXPECT_EQ(names, expected_names);
    // refused_names holds the names the listing leaves out; after sorting, the backslash name is
    // expected first.
    QStringList refused = HostFolder::refused_names(m_folder).value_or({});
    refused.sort();
    ASSERT_EQ(refused.size(), 2);
    EXPECT_EQ(refused.at(0), QStringLiteral("back\\slash.txt"));
    EXPECT_TRUE(refused.at(1).endsWith(QStringLiteral(".bin")));
}

TEST_F(HostFolderTest, ReadsFoldersLargerThanOneBatch) {
    // Long names, so that the entries take several reads of the folder, and enough of them to
    // be shared out.
    const QString stem(120, u'n');
    // 5000 names of 120 characters plus a number.
    const int count = 5000;
    for (int i = 0; i < count; ++i)
        write(m_folder + u'/' + stem + QString::number(i), i % 3);
    const Result<QList<DirEntry>> got = HostFolder::entries(m_folder);
    ASSERT_TRUE(got);
    QList<DirEntry> expected = entries_one_by_one(m_folder);
    ASSERT_EQ(got->size(), count);
    ASSERT_EQ(expected.size(), count);
    // Compared without sorting, so the listing must keep the order in which readdir returns
    // entries.
    for (qsizetype i = 0; i < count; ++i) { // both in host order
        EXPECT_EQ(got->at(i).name, expected.at(i).name);
        EXPECT_EQ(got->at(i).size, expected.at(i).size);
        EXPECT_EQ(got->at(i).modified, expected.at(i).modified);
    }
    EXPECT_EQ(HostFolder::names(m_folder).value_or({}).size(), count);

    QStringList names;
    qint64 total = 0;
    for (const DirEntry& entry : expected) {
        names << entry.name;
        total += entry.size;
    }
    // Three unusable names: "gone" at index 10, a path through a file at 4000 (after the first
    // insert), and a backslash name appended at index 5002, that is count + 2.
    names.insert(10, QStringLiteral("gone"));
    names.insert(4000, stem + QStringLiteral("1/x"));
    names << QStringLiteral("back\\slash");
    QList<qsizetype> missed;
    // total_size sums the sizes of the names it can use and records the index of each name it
    // cannot use in missed.
    EXPECT_EQ(HostFolder::total_size(m_folder, names, missed), total);
    // 5000 = 3 × 1666 + 2: the full cycles give 1666 × 3 = 4998, then i = 4998 adds 0 and i = 4999
    // adds 1, for 4999.
    EXPECT_EQ(total, 4999);
    EXPECT_EQ(missed, (QList<qsizetype>{10, 4000, count + 2}));
}

// A missing last part gives file_not_found, a missing parent gives path_not_found, and a file
// where a folder is expected just fails.
TEST_F(HostFolderTest, FailsForWhatIsNoFolder) {
    write(at("file"), 1);
    EXPECT_EQ(HostFolder::entries(at("missing")).error(), ErrorCode::file_not_found);
    EXPECT_EQ(HostFolder::entries(at("gone/deeper")).error(), ErrorCode::path_not_found);
    EXPECT_FALSE(HostFolder::entries(at("file")));
    EXPECT_FALSE(HostFolder::names(at("missing")));
    EXPECT_FALSE(HostFolder::refused_names(at("missing")));
}

} // namespace

} // namespace zr
