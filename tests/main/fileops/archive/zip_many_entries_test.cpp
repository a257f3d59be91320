// Packing and unpacking trees of many entries, where the control works on several threads.
#include "main/fileops/archive/archive_messages.h"
#include "main/fileops/archive/unpacking.h"
#include "main/fileops/archive/zip_control.h"
#include "main/fileops/archive/zip_parallel_extraction.h"

#include "tests/main/fileops/archive/archive_peers.h"
#include "tests/main/fileops/host_tree.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace zr {

namespace {

using test::run_peer;
using test::ScriptedDesktop;

// Base time for the many-files tree; each file gets stamp plus its seed in seconds.
const QDateTime stamp(QDate(2022, 3, 4), QTime(5, 6, 7));

// Bytes that depend only on size and seed, so source and unpacked copies can be compared across
// runs.
QByteArray random_bytes(qsizetype size, quint32 seed) {
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(seed);
    for (char& byte : bytes)
        byte = char(generator.generate());
    return bytes;
}

// Text that deflates well, different for each seed.
QByteArray lines(qsizetype size, int seed) {
    // Reserving 64 bytes more than size leaves room for the last appended line before the cut.
    // Size 0 gives empty text.
    QByteArray text;
    text.reserve(size + 64);
    for (int line = 0; text.size() < size; ++line)
        text += "Zeile " + QByteArray::number(line * 7 + seed) + " von Datei " +
                QByteArray::number(seed) + '\n';
    text.truncate(size);
    return text;
}

// Fixture for large trees; the helpers below compare trees, including permissions.
class ZipManyEntriesTest : public ::testing::Test {
protected:
    QString host(const QString& dos) const { return m_drives.host(dos); }
    void file(const test::NewFile& made) {
        m_drives.make_folder(made.path.left(made.path.lastIndexOf('\\')));
        m_drives.make_file(made);
    }
    QStringList tree(const QString& dos) const { return test::host_tree(host(dos)); }
    static qint64 modified(const QString& host_path) {
        struct stat info {};
        lstat(QFile::encodeName(host_path).constData(), &info);
        return info.st_mtime;
    }
    static QString link_of(const QString& host_path) {
        char text[4096];
        const ssize_t length =
            readlink(QFile::encodeName(host_path).constData(), text, sizeof text);
        return length > 0 ? QString::fromUtf8(text, length) : QString();
    }
    // Form7's "Ok" with every entry selected; the messages it showed.
    QList<ScriptedDesktop::Message> unpack(const QString& archive, const QString& target) {
        // A listing that fails gives an empty list, which the next check reports.
        const QStringList entries = Unpacking::entry_names(m_zip, archive).value_or(QStringList{});
        EXPECT_FALSE(entries.isEmpty()) << archive.toStdString();
        ScriptedDesktop desktop;
        EXPECT_EQ(Unpacking::unpack(m_drives.fs(), desktop, m_zip, archive, target, entries,
                                    QList<bool>(entries.size(), true)),
                  UnpackEnd::done);
        return desktop.messages();
    }
    // The unpacked folder holds the source's entries with the same bytes, times and links.
    void expect_same_tree(const QString& source, const QString& unpacked) {
        SCOPED_TRACE(unpacked.toStdString());
        const QStringList paths = tree(source);
        // A different set of paths stops this helper before it compares file by file.
        ASSERT_EQ(tree(unpacked), paths);
        for (const QString& path : paths) {
            const QString from = host(source) + '/' + path;
            const QString to = host(unpacked) + '/' + path;
            EXPECT_EQ(link_of(to), link_of(from)) << path.toStdString();
            if (!QFileInfo(from).isFile() || QFileInfo(from).isSymLink())
                continue;
            QFile a(from), b(to);
            ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            // Compared with == inside EXPECT_TRUE, so a mismatch in files of several megabytes
            // does not print their bytes.
            EXPECT_TRUE(a.readAll() == b.readAll()) << path.toStdString();
            EXPECT_EQ(modified(to), modified(from)) << path.toStdString();
            // Permissions must survive too; one file is made read-only below.
            EXPECT_EQ(QFileInfo(to).permissions(), QFileInfo(from).permissions())
                << path.toStdString();
        }
    }

    test::TempDrives m_drives{"CD"};
    ZipControl m_zip{m_drives.fs()};
};

} // namespace

TEST_F(ZipManyEntriesTest, APackedTreePassesUnzipAndBothUnpackToTheSameFiles) {
    // Many small files, empty ones, links, an empty folder; files whose sum is larger than
    // what is deflated ahead at a time, and one too large to be deflated ahead at all.
    for (int folder = 0; folder < 12; ++folder) {
        const QString at = QString("C:\\Quelle\\Baum\\Ordner%1\\").arg(folder);
        for (int i = 0; i < 25; ++i) {
            // With 12 folders of 25 files, every i divisible by 5 gives random bytes, 3000+97i of
            // them. Of the rest, i = 7, 14 or 21 gives an empty file. Every other i gives text of
            // i*1500+folder bytes; for example, folder 2 with i = 3 gives 4502 bytes.
            const int seed = folder * 100 + i;
            const QByteArray content = i % 5 == 0   ? random_bytes(3000 + i * 97, quint32(seed))
                                       : i % 7 == 0 ? QByteArray()
                                                    : lines(i * 1500 + folder, seed);
            file({.path = at + QString("datei%1.txt").arg(i),
                  .content = content,
                  .modified = stamp.addSecs(seed)});
        }
        // Each folder gets a relative link to its datei1.txt.
        m_drives.make_link(at + "verweis", "datei1.txt");
    }
    m_drives.make_folder("C:\\Quelle\\Baum\\Leer");
    m_drives.make_link("C:\\Quelle\\Baum\\zum_ordner", "Ordner3");
    // Each part is 64 KiB of text repeated 112 times, which is 7 MiB. riesig.bin is 9 MiB of text
    // followed by 100000 random bytes.
    for (int i = 0; i < 5; ++i)
        file({.path = QString("C:\\Quelle\\Baum\\Gross\\teil%1.bin").arg(i),
              .content = lines(1 << 16, i).repeated(112)});
    file({.path = "C:\\Quelle\\Baum\\Gross\\riesig.bin",
          .content = lines(1 << 16, 99).repeated(144) + random_bytes(100000, 5)});
    // Read for owner and group only, with no write bit, to test that permissions come back.
    ASSERT_TRUE(QFile::setPermissions(host("C:\\Quelle\\Baum\\Ordner2\\datei3.txt"),
                                      QFile::ReadOwner | QFile::ReadGroup));

    const ZipAddResult added = m_zip.add("C:\\Quelle\\", "Baum", "D:\\", "neu.zip", {});
    EXPECT_TRUE(added.added);
    EXPECT_TRUE(added.not_added.isEmpty());
    const QString archive = host("D:\\neu.zip");
    const test::PeerRun check = run_peer("unzip", {"-t", archive});
    EXPECT_EQ(check.exit_code, 0) << check.output.toStdString();

    m_drives.make_folder("D:\\InfoZip");
    ASSERT_EQ(run_peer("unzip", {"-q", archive, "-d", host("D:\\InfoZip")}).exit_code, 0);
    expect_same_tree("C:\\Quelle", "D:\\InfoZip");
    EXPECT_TRUE(unpack("D:\\neu.zip", "D:\\Eigen\\").isEmpty());
    expect_same_tree("C:\\Quelle", "D:\\Eigen");

    // Info-ZIP's archive of the same tree unpacks to the same files.
    ASSERT_EQ(run_peer("zip", {"-r", "-y", "-q", host("D:\\info.zip"), "Baum"}, host("C:\\Quelle"))
                  .exit_code,
              0);
    EXPECT_TRUE(unpack("D:\\info.zip", "D:\\VonInfoZip\\").isEmpty());
    expect_same_tree("C:\\Quelle", "D:\\VonInfoZip");
}

TEST(ZipParallelExtractionTest, EntriesAtOrBelowThePlaceOfAnotherAreWrittenInOrder) {
    struct Case {
        QList<std::pair<QStringList, bool>> entries; // parts, folder
        bool entangled;
    };
    // A folder over other folders or files is never entangled, and names that differ only in case
    // are separate. A repeated name, a file at the place of a folder, or a file on another entry's
    // path is entangled.
    const Case cases[] = {
        {{{{"a", "b.txt"}, false}, {{"a", "c.txt"}, false}, {{"a"}, true}}, false},
        {{{{"a"}, true}, {{"a", "b"}, true}, {{"a", "b", "c"}, false}}, false},
        {{{{"a.txt"}, false}, {{"A.txt"}, false}}, false},
        {{{{"a.txt"}, false}, {{"a.txt"}, false}}, true},
        {{{{"a"}, false}, {{"a"}, true}}, true},
        {{{{"x"}, false}, {{"x", "y.txt"}, false}}, true},
        {{{{"l", "m", "n.txt"}, false}, {{"l"}, false}}, true},
        {{{{"p", "q"}, false}, {{"p", "q", "r", "s"}, true}}, true},
    };
    for (const Case& c : cases) {
        std::vector<ZipParallelExtraction::Item> items;
        QStringList shown;
        for (const auto& [parts, folder] : c.entries) {
            // The index is the item's position, which is its order in the archive.
            items.push_back({std::uint64_t(items.size()), parts, folder});
            shown << parts.join('/') + (folder ? "/" : "");
        }
        EXPECT_EQ(ZipParallelExtraction::entangled(items), c.entangled)
            << shown.join(", ").toStdString();
    }
}

TEST_F(ZipManyEntriesTest, AmongManyEntriesEveryRefusalHoldsAndOrderStillDecides) {
    QList<test::HandEntry> many;
    for (int i = 0; i < 100; ++i)
        many.append({QString("viele/d%1.txt").arg(i).toUtf8(), lines(i * 50, i)});
    const QList<test::HandEntry> refused{
        {"../flucht.txt", "x"},
        {"weg", "../../Draussen", ZIP_FL_ENC_UTF_8, true},
        {"absolut", "/etc", ZIP_FL_ENC_UTF_8, true},
    };
    // Entries at or below the place of another: the earlier one wins, as one after the other.
    const QList<test::HandEntry> entangled{
        {"x", "erst"},
        {"x/y.txt", "darunter"},
        {"l", "viele", ZIP_FL_ENC_UTF_8, true},
        {"l/z.txt", "durch den Verweis"},
    };
    test::make_hand_archive(host("C:\\getrennt.zip"), many + refused);
    test::make_hand_archive(host("C:\\verwoben.zip"), many + refused + entangled);
    m_drives.make_folder("D:\\Draussen");

    struct Case {
        const char* archive;
        const char* target;
        QStringList not_unpacked;
    };
    const Case cases[] = {
        {"getrennt.zip", "D:\\G\\", {"../flucht.txt", "weg", "absolut"}},
        {"verwoben.zip", "D:\\V\\", {"../flucht.txt", "weg", "absolut", "x/y.txt", "l/z.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        // An existing file is replaced by the entry.
        file({.path = QString(c.target) + "viele\\d7.txt", .content = "alt"});
        const auto messages = unpack(QString("C:\\") + c.archive, c.target);
        ASSERT_EQ(messages.size(), 2);
        EXPECT_EQ(messages[0].text, ArchiveMessages::overwrite_question());
        EXPECT_EQ(messages[1].text, ArchiveMessages::not_unpacked(c.not_unpacked));
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(m_drives.content(QString("%1viele\\d%2.txt").arg(c.target).arg(i)),
                      lines(i * 50, i))
                << i;
    }
    // 100 files plus the folder viele.
    EXPECT_EQ(tree("D:\\G").size(), 101);
    EXPECT_EQ(m_drives.content("D:\\V\\x"), "erst");
    EXPECT_EQ(link_of(host("D:\\V\\l")), "viele");
    // Nothing was written through the link l.
    EXPECT_FALSE(m_drives.host_exists("D:\\V\\viele\\z.txt"));
    // The refused link "weg" did not lead to anything being written in Draussen.
    EXPECT_TRUE(tree("D:\\Draussen").isEmpty());
    for (const QString& path : tree("D:\\"))
        EXPECT_FALSE(path.contains(".zr~")) << path.toStdString();
}

} // namespace zr
