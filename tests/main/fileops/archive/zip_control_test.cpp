/*
 * Tests the zip control against Info-ZIP's zip and unzip, run as peer processes on temporary
 * drives. Archives the control writes must pass unzip's test and unpack to the same bytes, times
 * and links. Archives written by Info-ZIP must unpack the same way through the control. Further
 * cases build archives by hand or damage them, and check several things: entry names and links
 * leading out of the target are refused, and bad, truncated, oversized or protected entries leave
 * no file behind. A file that is not an archive is never changed, and names in code page 437 and
 * UTF-8 come out under their own names.
 */
#include "main/fileops/archive/archive_messages.h"
#include "main/fileops/archive/unpacking.h"
#include "main/fileops/archive/zip_control.h"
#include "main/fileops/archive/zip_entry_name.h"

#include "tests/main/fileops/archive/archive_peers.h"
#include "tests/main/fileops/host_tree.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/small_tmpfs.h"
#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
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

// Fixture shared by the tests below; each test gets fresh temporary drives and a control working
// on their file system.
class ZipControlTest : public ::testing::Test {
protected:
    // Maps a DOS path such as "D:\\neu.zip" to its place on the host, so peers and host checks can
    // reach it.
    QString host(const QString& dos) const { return m_drives.host(dos); }
    // A file with the folders above it.
    void file(const test::NewFile& made) {
        // The parent is everything before the last backslash; for "C:\\Quelle\\Ordner\\a.txt" that
        // is "C:\\Quelle\\Ordner".
        m_drives.make_folder(made.path.left(made.path.lastIndexOf('\\')));
        m_drives.make_file(made);
    }
    // Short form for a file given only by path and content, with no set time or size.
    void file(const QString& path, const QByteArray& content = {}) {
        file(test::NewFile{.path = path, .content = content});
    }
    // A failed listing becomes the single name "<unreadable>", so a test can compare it with the
    // expected names like any other result.
    QStringList listed(const QString& archive) {
        return Unpacking::entry_names(m_zip, archive).value_or(QStringList{"<unreadable>"});
    }
    // Every entry of the archive into the target, as Form7's "Ok" with all selected would
    // call the control; returns the entries that were refused.
    QStringList extract_all(const QString& archive, const QString& target) {
        // Each entry is extracted on its own with no password, and refusals keep the archive's
        // order.
        QStringList refused;
        for (const QString& entry : listed(archive))
            if (!m_zip.extract(archive, entry, target, {}))
                refused << entry;
        return refused;
    }
    QStringList tree(const QString& dos) const { return test::host_tree(host(dos)); }
    // The fixed seed makes every call of the same size return the same bytes, so runs can be
    // compared.
    static QByteArray random_bytes(int size) {
        QByteArray bytes(size, '\0');
        QRandomGenerator generator(7);
        for (char& byte : bytes)
            byte = char(generator.generate());
        return bytes;
    }
    // lstat reads a link's own time, not that of its target; if the call fails, the zeroed struct
    // gives 0.
    static qint64 modified(const QString& host_path) {
        struct stat info {};
        lstat(QFile::encodeName(host_path).constData(), &info);
        return info.st_mtime;
    }
    // The text of a link; empty for anything else.
    static QString link_of(const QString& host_path) {
        // readlink writes no terminating zero, so only the returned length is used; for a non-link
        // it returns -1, which gives the empty string.
        char text[4096];
        const ssize_t length =
            readlink(QFile::encodeName(host_path).constData(), text, sizeof text);
        return length > 0 ? QString::fromUtf8(text, length) : QString();
    }

    // Defined after the tests; two tests run it, one on a normal drive and one on a small disk.
    void expect_four_gigabyte_claims_refused(const QString& target);

    // The tests use drives C and D from these temporary drives.
    test::TempDrives m_drives{"CD"};
    // Declared after m_drives, so it is constructed after them and can take their file system.
    ZipControl m_zip{m_drives.fs()};
};

// Fixed modification time, checked again after a round trip through an archive.
const QDateTime stamp(QDate(2021, 6, 15), QTime(10, 30, 7));

} // namespace

TEST_F(ZipControlTest, APackedTreePassesUnzipAndUnpacksToTheSameFiles) {
    file({.path = "C:\\Quelle\\Ordner\\a.txt", .content = "Alpha\n", .modified = stamp});
    file({.path = "C:\\Quelle\\Ordner\\Unter\\b.bin", .size = 300000});
    file("C:\\Quelle\\Ordner\\Unter\\zufall.bin", random_bytes(50000));
    file(QString::fromUtf8("C:\\Quelle\\Ordner\\Grüße.txt"), "Hallo");
    file("C:\\Quelle\\Ordner\\null.txt");
    m_drives.make_folder("C:\\Quelle\\Ordner\\Leer");
    m_drives.make_link("C:\\Quelle\\Ordner\\verweis", "a.txt");
    m_drives.make_fifo("C:\\Quelle\\Ordner\\rohr");
    file("C:\\Quelle\\c.txt", "Charlie");

    // The folder holds a regular file, a large one, random bytes, a non-ASCII name, an empty file,
    // an empty folder, a link and a fifo.
    const ZipAddResult folder = m_zip.add("C:\\Quelle\\", "Ordner", "D:\\", "neu.zip", {});
    const ZipAddResult file = m_zip.add("C:\\Quelle\\", "c.txt", "D:\\", "neu.zip", {});
    // The add reports false because one item was left out, yet every other entry is written, as
    // the listing below shows.
    EXPECT_FALSE(folder.added);
    // Only the fifo is reported; the link and the empty folder are packed.
    EXPECT_EQ(folder.not_added, QStringList{"Ordner\\rohr"});
    EXPECT_TRUE(file.added);

    const QString archive = host("D:\\neu.zip");
    // unzip -t checks every entry's data; exit code 0 means it found no error.
    const test::PeerRun check = run_peer("unzip", {"-t", archive});
    EXPECT_EQ(check.exit_code, 0) << check.output.toStdString();
    // -Z1 prints one name per line, and folder entries end in "/". The names are sorted so that
    // only the set is compared, not the order in the archive.
    QStringList names = run_peer("unzip", {"-Z1", archive}).output.split('\n', Qt::SkipEmptyParts);
    names.sort();
    EXPECT_EQ(names, (QStringList{"Ordner/", QString::fromUtf8("Ordner/Grüße.txt"), "Ordner/Leer/",
                                  "Ordner/Unter/", "Ordner/Unter/b.bin", "Ordner/Unter/zufall.bin",
                                  "Ordner/a.txt", "Ordner/null.txt", "Ordner/verweis", "c.txt"}));

    // Info-ZIP gives back the same files, times and the link.
    m_drives.make_folder("D:\\InfoZip");
    ASSERT_EQ(run_peer("unzip", {"-q", archive, "-d", host("D:\\InfoZip")}).exit_code, 0);
    // Our own unpacking does the same.
    EXPECT_TRUE(extract_all("D:\\neu.zip", "D:\\Eigen\\").isEmpty());
    // The fifo was never packed, so it is taken out of the source tree before the comparison.
    QStringList expected = tree("C:\\Quelle");
    expected.removeAll("Ordner/rohr");
    // Info-ZIP's unpacking and the control's own are held to the same tree.
    for (const QString unpacked : {"D:\\InfoZip", "D:\\Eigen"}) {
        SCOPED_TRACE(unpacked.toStdString());
        EXPECT_EQ(tree(unpacked), expected);
        for (const QString& path : expected) {
            const QString from = host("C:\\Quelle") + '/' + path;
            const QString to = host(unpacked) + '/' + path;
            // For non-links both sides give the empty string, so this line only tests links.
            EXPECT_EQ(link_of(to), link_of(from)) << path.toStdString();
            // QFileInfo follows links, so isFile holds for the link "verweis" too; it is excluded
            // so that only real files have their bytes and times compared.
            if (QFileInfo(from).isFile() && !QFileInfo(from).isSymLink()) {
                QFile a(from), b(to);
                ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
                EXPECT_EQ(a.readAll(), b.readAll()) << path.toStdString();
                EXPECT_EQ(modified(to), modified(from)) << path.toStdString();
            }
        }
    }
    // The link keeps its relative text and is not made absolute.
    EXPECT_EQ(link_of(host("D:\\Eigen\\Ordner\\verweis")), "a.txt");
}

TEST_F(ZipControlTest, AnInfoZipArchiveUnpacksToIdenticalFiles) {
    file({.path = "C:\\Baum\\a.txt", .content = "eins", .modified = stamp});
    file({.path = "C:\\Baum\\Tief\\Tiefer\\b.bin", .size = 1 << 20});
    file("C:\\Baum\\Tief\\zufall.bin", random_bytes(70000));
    file("C:\\Baum\\leer.txt");
    file(QString::fromUtf8("C:\\Baum\\Tief\\Äpfel und Öl.txt"), "ä");
    ASSERT_EQ(run_peer("zip", {"-r", "-q", host("D:\\baum.zip"), "Baum"}, host("C:\\")).exit_code,
              0);

    EXPECT_TRUE(extract_all("D:\\baum.zip", "D:\\Ziel").isEmpty());
    EXPECT_EQ(tree("D:\\Ziel"), tree("C:\\"));
    for (const QString& path : tree("C:\\Baum")) {
        const QString from = host("C:\\Baum") + '/' + path;
        // Folders have no content to compare.
        if (!QFileInfo(from).isFile())
            continue;
        QFile a(from), b(host("D:\\Ziel\\Baum") + '/' + path);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << path.toStdString();
        EXPECT_EQ(modified(b.fileName()), modified(from)) << path.toStdString();
    }
}

TEST_F(ZipControlTest, AddingToAnExistingArchiveKeepsItsEntriesAndReplacesOneOfTheSameName) {
    file("C:\\alt.txt", "alt");
    file("C:\\c.txt", "vorher");
    // The starting archive is written by Info-ZIP, with c.txt holding "vorher".
    ASSERT_EQ(
        run_peer("zip", {"-q", host("D:\\da.zip"), "alt.txt", "c.txt"}, host("C:\\")).exit_code, 0);
    file("C:\\c.txt", "nachher");
    file("C:\\d.txt", "neu");

    EXPECT_TRUE(m_zip.add("C:\\", "c.txt", "D:\\", "da.zip", {}));
    EXPECT_TRUE(m_zip.add("C:\\", "d.txt", "D:\\", "da.zip", {}));

    const QString archive = host("D:\\da.zip");
    EXPECT_EQ(run_peer("unzip", {"-tq", archive}).exit_code, 0);
    // alt.txt survives, c.txt keeps its place, and d.txt comes last.
    EXPECT_EQ(run_peer("unzip", {"-Z1", archive}).output, "alt.txt\nc.txt\nd.txt\n");
    // The same name now holds the new content.
    EXPECT_EQ(run_peer("unzip", {"-p", archive, "c.txt"}).output, "nachher");
    EXPECT_EQ(run_peer("unzip", {"-p", archive, "alt.txt"}).output, "alt");
}

TEST_F(ZipControlTest, AFileThatIsNoArchiveIsNeverChanged) {
    file("C:\\c.txt", "Charlie");
    file("D:\\text.zip", "kein Archiv");
    m_drives.make_fifo("D:\\rohr.zip");
    // The inode is recorded, so a file replaced under the same name would show up.
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(host("D:\\text.zip")).constData(), &before), 0);

    // Both a regular file that is no zip and a fifo are refused as archives, and c.txt is reported
    // as not added.
    for (const char* archive : {"text.zip", "rohr.zip"}) {
        const ZipAddResult result = m_zip.add("C:\\", "c.txt", "D:\\", archive, {});
        EXPECT_FALSE(result.added) << archive;
        EXPECT_EQ(result.not_added, QStringList{"c.txt"});
    }
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(host("D:\\text.zip")).constData(), &after), 0);
    // Same inode and content: the file was neither rewritten nor swapped.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(m_drives.content("D:\\text.zip"), "kein Archiv");
    // No temporary file or new archive was left on D.
    EXPECT_EQ(tree("D:\\"), (QStringList{"rohr.zip", "text.zip"}));

    // An empty file is taken for a new archive, as the command's naming of a new one is.
    file("D:\\leer.zip");
    EXPECT_TRUE(m_zip.add("C:\\", "c.txt", "D:\\", "leer.zip", {}));
    EXPECT_EQ(run_peer("unzip", {"-Z1", host("D:\\leer.zip")}).output, "c.txt\n");
}

TEST_F(ZipControlTest, PackingNeverReadsSpecialFilesNorGoesThroughLinksOrIntoPseudoFileSystems) {
    m_drives.make_folder("C:\\Quelle");
    m_drives.make_fifo("C:\\Quelle\\rohr");
    file("C:\\Woanders\\geheim.txt", "geheim");
    // The link's target is an absolute host path outside the source tree.
    m_drives.make_link("C:\\Quelle\\zum_ordner", m_drives.host("C:\\Woanders"));
    file("C:\\Quelle\\Ordner\\a.txt", "a");
    file("C:\\Quelle\\Ordner\\proc\\status", "Pid: 1");
    // The proc folder is registered as a mount of type proc, so packing must not enter it.
    m_drives.volumes().add_mount({host("C:\\Quelle\\Ordner\\proc"), "proc", "proc", false});

    // A fifo is reported as not added.
    EXPECT_EQ(m_zip.add("C:\\Quelle", "rohr", "D:\\", "x.zip", {}).not_added, QStringList{"rohr"});
    // The link is stored as an entry whose data is its target text, as the last check reads; the
    // folder it points to is not packed.
    EXPECT_TRUE(m_zip.add("C:\\Quelle", "zum_ordner", "D:\\", "x.zip", {}));
    EXPECT_TRUE(m_zip.add("C:\\Quelle", "Ordner", "D:\\", "x.zip", {}));

    const QString archive = host("D:\\x.zip");
    // Neither the proc folder nor anything from Woanders is in the archive.
    EXPECT_EQ(run_peer("unzip", {"-Z1", archive}).output, "zum_ordner\nOrdner/\nOrdner/a.txt\n");
    EXPECT_EQ(run_peer("unzip", {"-p", archive, "zum_ordner"}).output, host("C:\\Woanders"));
}

TEST_F(ZipControlTest, EntryNamesThatLeadOutOfTheTargetAreRefused) {
    struct Case {
        const char* name;
        bool safe;
    };
    // safe means safe_parts yields a value. Dots and empty parts such as "./a//b.txt" are
    // accepted. Any "..", a leading slash or backslash, or a drive prefix is refused, even
    // "a/../b.txt", which would stay inside. A name with no parts left, such as "" or "./", is
    // refused too.
    const Case cases[] = {
        {"gut.txt", true},
        {"a/b/c.txt", true},
        {"./a//b.txt", true},
        {"ordner/", true},
        {"../flucht.txt", false},
        {"a/../../flucht.txt", false},
        {"a/../b.txt", false},
        {"..\\flucht.txt", false},
        {"/abs.txt", false},
        {"\\abs.txt", false},
        {"C:flucht.txt", false},
        {"c:\\flucht.txt", false},
        {"..", false},
        {"", false},
        {"./", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZipEntryName::safe_parts(QString::fromUtf8(c.name)).has_value(), c.safe)
            << c.name;

    // Every case that is not empty and not a folder becomes a file entry holding "x".
    QList<test::HandEntry> entries;
    for (const Case& c : cases)
        if (*c.name && !QByteArray(c.name).endsWith('/'))
            entries.append(test::HandEntry{c.name, "x"});
    // Links that would lead out, and one that stays in.
    entries.append(test::HandEntry{"weg", "../../Draussen", ZIP_FL_ENC_UTF_8, true});
    entries.append(test::HandEntry{"a/zurueck", "x/../..", ZIP_FL_ENC_UTF_8, true});
    entries.append(test::HandEntry{"a/hoch", "../gut.txt", ZIP_FL_ENC_UTF_8, true});
    entries.append(test::HandEntry{"absolut", "/etc", ZIP_FL_ENC_UTF_8, true});
    // "drin" already exists in the target as a link to Draussen, so this entry would be written
    // outside through it.
    entries.append(test::HandEntry{"drin/durch/flucht.txt", "x"});
    test::make_hand_archive(host("C:\\schlitz.zip"), entries);
    m_drives.make_folder("D:\\Draussen");
    // A link that is already in the target is never written through.
    m_drives.make_folder("D:\\Ziel\\Tief");
    m_drives.make_link("D:\\Ziel\\Tief\\drin", m_drives.host("D:\\Draussen"));

    // The target is two levels deep, so escapes of one or two levels can be seen.
    const QStringList refused = extract_all("C:\\schlitz.zip", "D:\\Ziel\\Tief\\");
    // Refusals come in archive order.
    EXPECT_EQ(refused,
              (QStringList{"../flucht.txt", "a/../../flucht.txt", "a/../b.txt", "..\\flucht.txt",
                           "/abs.txt", "\\abs.txt", "C:flucht.txt", "c:\\flucht.txt", "..", "weg",
                           "a/zurueck", "absolut", "drin/durch/flucht.txt"}));
    // Draussen stays empty, "./a//b.txt" lands as a/b.txt, and "drin" stays a link with nothing
    // added through it.
    EXPECT_EQ(tree("D:\\"),
              (QStringList{"Draussen", "Ziel", "Ziel/Tief", "Ziel/Tief/a", "Ziel/Tief/a/b",
                           "Ziel/Tief/a/b.txt", "Ziel/Tief/a/b/c.txt", "Ziel/Tief/a/hoch",
                           "Ziel/Tief/drin", "Ziel/Tief/gut.txt"}));
    // A link that resolves inside the target is kept with its text as given.
    EXPECT_EQ(link_of(host("D:\\Ziel\\Tief\\a\\hoch")), "../gut.txt");
}

TEST_F(ZipControlTest, BadArchivesGiveAClearResultAndLeaveNothingHalfWritten) {
    file("C:\\a.txt", QByteArray(200000, 'a'));
    file("C:\\b.txt", "b");
    ASSERT_EQ(
        run_peer("zip", {"-q", host("C:\\gut.zip"), "a.txt", "b.txt"}, host("C:\\")).exit_code, 0);
    const QByteArray good = m_drives.content("C:\\gut.zip");
    QByteArray damaged = good;
    // Bits are flipped in bytes 100 to 139, inside the first entry's data, so only a.txt fails
    // when it is read, as the case table expects.
    for (int i = 100; i < 140; ++i)
        damaged[i] = char(~damaged[i]);
    ASSERT_EQ(
        run_peer("zip", {"-q", "-P", "geheim", host("C:\\passwort.zip"), "b.txt"}, host("C:\\"))
            .exit_code,
        0);
    file("C:\\kaputt.zip", damaged);
    // The first half is missing its central directory, so it cannot be listed.
    file("C:\\halb.zip", good.left(good.size() / 2));
    file("C:\\null.zip");
    // An end-of-central-directory record with zero entries and nothing else: a valid empty
    // archive.
    file("C:\\leer.zip", QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    file("C:\\muell.zip", random_bytes(5000));
    // A single entry that claims 2^50 bytes.
    test::make_size_claim_archive(host("C:\\bombe.zip"), "bombe.bin", quint64(1) << 50);
    // The data is longer than the sizes say.
    file("C:\\lang.zip", good);
    // The sizes claim 10 bytes while the data is longer, so both entries are refused.
    test::claim_size(host("C:\\lang.zip"), 10);

    struct Case {
        const char* archive;
        QStringList listed;
        QStringList refused;
    };
    const QStringList unreadable{"<unreadable>"};
    const Case cases[] = {
        {"kaputt.zip", {"a.txt", "b.txt"}, {"a.txt"}},
        {"halb.zip", unreadable, {}},
        {"null.zip", unreadable, {}},
        {"muell.zip", unreadable, {}},
        {"leer.zip", {}, {}},
        {"bombe.zip", {"bombe.bin"}, {"bombe.bin"}},
        {"lang.zip", {"a.txt", "b.txt"}, {"a.txt", "b.txt"}},
        {"passwort.zip", {"b.txt"}, {"b.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        const QString archive = QString("C:\\") + c.archive;
        const QString target = QString("D:\\") + c.archive;
        EXPECT_EQ(listed(archive), c.listed);
        // An archive that cannot be listed refuses any name given to it.
        if (c.listed == unreadable) {
            EXPECT_FALSE(m_zip.extract(archive, "a.txt", target, {}));
            continue;
        }
        EXPECT_EQ(extract_all(archive, target), c.refused);
        // Each listed name exists in the target exactly when it was not refused.
        for (const QString& name : c.listed)
            EXPECT_EQ(m_drives.host_exists(target + '\\' + name), !c.refused.contains(name));
    }
    // No temporary file is left behind anywhere.
    for (const QString& path : tree("D:\\"))
        EXPECT_FALSE(path.contains(".zr~")) << path.toStdString();

    // With its password the protected entry unpacks.
    EXPECT_TRUE(m_zip.extract("C:\\passwort.zip", "b.txt", "D:\\mit", "geheim"));
    EXPECT_EQ(m_drives.content("D:\\mit\\b.txt"), "b");
}

// Three entries that claim four gigabytes each are listed with their claims; unpacking writes
// none of them, names them all and leaves no file behind: where the claim exceeds the free
// space, and where the data ends long before the claim.
void ZipControlTest::expect_four_gigabyte_claims_refused(const QString& target) {
    file("C:\\a.txt", "a");
    file("C:\\b.txt", "bb");
    file("C:\\Ordner\\c.txt", "ccc");
    ASSERT_EQ(run_peer("zip", {"-q", host("C:\\vier.zip"), "a.txt", "b.txt", "Ordner/c.txt"},
                       host("C:\\"))
                  .exit_code,
              0);
    // Every entry now claims 0xfffffffe bytes, which is 4294967294, just under 4 GiB.
    test::claim_size(host("C:\\vier.zip"), 0xfffffffeu);
    QList<qint64> claims;
    // The control reports each entry during listing; this collects the claimed uncompressed sizes.
    QObject::connect(
        &m_zip, &ZipControl::ZipFileInformation,
        [&claims](const ZipEntryInformation& entry) { claims << entry.ZipUncompressedSize; });
    const QStringList entries = listed("C:\\vier.zip");
    EXPECT_EQ(entries, (QStringList{"a.txt", "b.txt", "Ordner/c.txt"}));
    EXPECT_EQ(claims, (QList<qint64>{0xfffffffe, 0xfffffffe, 0xfffffffe}));

    test::ScriptedDesktop desktop;
    // With all three entries selected, unpacking still ends as done even though nothing is
    // written.
    EXPECT_EQ(Unpacking::unpack(m_drives.fs(), desktop, m_zip, "C:\\vier.zip", target, entries,
                                {true, true, true}),
              UnpackEnd::done);
    // There is exactly one message, naming all three entries.
    ASSERT_EQ(desktop.messages().size(), 1);
    EXPECT_EQ(desktop.messages()[0].text, ArchiveMessages::not_unpacked(entries));
    // Only folders may remain in the target, such as one made for Ordner/c.txt.
    for (const QString& path : tree(target))
        EXPECT_TRUE(QFileInfo(host(target) + '/' + path).isDir()) << path.toStdString();
}

TEST_F(ZipControlTest, EntriesClaimingFourGigabytesEachAreListedButNotUnpacked) {
    expect_four_gigabyte_claims_refused("D:\\Ziel\\");
}

TEST_F(ZipControlTest, EntriesClaimingFourGigabytesEachDoNotFitOnASmallDisk) {
    // Mounts a small file system at D's root; the test is skipped with the given reason when that
    // is not possible.
    const test::SmallTmpfs small(m_drives.root(u'D'));
    if (!small.mounted())
        GTEST_SKIP() << small.reason().toStdString();
    expect_four_gigabyte_claims_refused("D:\\Ziel\\");
}

// Found by fuzzing: an entry in an encryption method that libzip does not know, unpacked with
// a password. libzip lost memory on its way to refusing it; now it is never opened.
TEST_F(ZipControlTest, AnEntryInAnUnknownEncryptionIsRefusedUnopened) {
    // A one-entry archive given as raw bytes.
    file("C:\\unbekannt.zip",
         QByteArray::fromHex(
             "504b03040a000000000020bb8c5d8316dc8c01000000010000000b001c00c39c646c6175"
             "742e7478745554090003ccd71d6bccd71d6b75780b00010400000000040000000078504b"
             "01021efdf5ffff010000000000000516dc8c01000000010000000b001800000000000100"
             "0000a481fcff0000c39c6d6c6175742e7478745554050003ccd71d6b75780b0001040000"
             "00000400000000504b0506000000000100010051000000460000000000"));
    const QStringList entries = listed("C:\\unbekannt.zip");
    ASSERT_EQ(entries.size(), 1);
    // Refused with a password and without one, and nothing is created in the target.
    EXPECT_FALSE(m_zip.extract("C:\\unbekannt.zip", entries[0], "D:\\Ziel", "geheim"));
    EXPECT_FALSE(m_zip.extract("C:\\unbekannt.zip", entries[0], "D:\\Ziel", {}));
    EXPECT_TRUE(tree("D:\\Ziel").isEmpty());
}

TEST_F(ZipControlTest, NamesInCodePage437AndInUtf8AreUnpackedUnderTheirOwnNames) {
    // The first name is byte 0x81 followed by "ber.txt", stored as code page 437; the second is
    // UTF-8.
    test::make_hand_archive(host("C:\\namen.zip"),
                            {{"\x81"
                              "ber.txt",
                              "cp437", ZIP_FL_ENC_CP437},
                             {QString::fromUtf8("Grüße/Straße.txt").toUtf8(), "utf8"}});
    // The second entry is marked as UTF-8 (general-purpose bit 11), the first is not.
    const QByteArray bytes = m_drives.content("C:\\namen.zip");
    // The second local header is found by searching past the first one's signature at offset 0.
    const qsizetype second = bytes.indexOf("PK\x03\x04", 4);
    // Byte 7 is the high byte of the general-purpose flags, which start at offset 6; there, 0x08
    // is bit 11.
    EXPECT_EQ(bytes[7] & 0x08, 0);
    EXPECT_EQ(bytes[second + 7] & 0x08, 0x08);

    EXPECT_EQ(listed("C:\\namen.zip"),
              (QStringList{QString::fromUtf8("über.txt"), QString::fromUtf8("Grüße/Straße.txt")}));
    EXPECT_TRUE(extract_all("C:\\namen.zip", "D:\\").isEmpty());
    EXPECT_EQ(m_drives.content(QString::fromUtf8("D:\\über.txt")), "cp437");
    EXPECT_EQ(m_drives.content(QString::fromUtf8("D:\\Grüße\\Straße.txt")), "utf8");
}

TEST_F(ZipControlTest, AnExistingFileIsReplacedOnlyByACompleteOne) {
    file("C:\\b.txt", QByteArray(100000, 'b'));
    ASSERT_EQ(run_peer("zip", {"-q", host("C:\\gut.zip"), "b.txt"}, host("C:\\")).exit_code, 0);
    QByteArray damaged = m_drives.content("C:\\gut.zip");
    // Bits are flipped in bytes 80 to 119, inside b.txt's data, so its extraction fails after
    // writing has begun.
    for (int i = 80; i < 120; ++i)
        damaged[i] = char(~damaged[i]);
    file("C:\\kaputt.zip", damaged);
    file("D:\\b.txt", "alt");

    // The failed extraction leaves the old "alt" and no temporary file.
    EXPECT_FALSE(m_zip.extract("C:\\kaputt.zip", "b.txt", "D:\\", {}));
    EXPECT_EQ(m_drives.content("D:\\b.txt"), "alt");
    EXPECT_EQ(tree("D:\\"), QStringList{"b.txt"});

    // A read-only file is never replaced; once writable it is.
    ASSERT_TRUE(m_drives.fs().set_attributes("D:\\b.txt", attr::read_only));
    EXPECT_FALSE(m_zip.extract("C:\\gut.zip", "b.txt", "D:\\", {}));
    EXPECT_EQ(m_drives.content("D:\\b.txt"), "alt");
    // Attributes 0 clear read-only, so the same extraction now succeeds.
    ASSERT_TRUE(m_drives.fs().set_attributes("D:\\b.txt", 0));
    EXPECT_TRUE(m_zip.extract("C:\\gut.zip", "b.txt", "D:\\", {}));
    EXPECT_EQ(m_drives.content("D:\\b.txt"), QByteArray(100000, 'b'));
    EXPECT_EQ(tree("D:\\"), QStringList{"b.txt"});
}

} // namespace zr
