/*
 * Tests TypeStore, which keeps one type file per description, named "<description>.flt", in a
 * program folder on a temporary drive. load_table parses these into a RegisteredTypes table.
 * Broken files and folders are skipped, and the table stops at its capacity. descriptions lists
 * every .flt file, even ones that do not parse. register_type, set_icon and remove refuse
 * descriptions that are no plain file name. On a full disk they leave an old file whole and leave
 * no partial file behind.
 */
#include "main/panes/entry_classification.h"
#include "main/panes/type_store.h"

#include "tests/main/fileops/host_tree.h"
#include "tests/support/small_tmpfs.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace zr {

namespace {

// The helpers append the description directly, so the folder must end in a backslash.
const QString program_dir = QStringLiteral("C:\\Zonderel\\");

class TypeStoreTest : public ::testing::Test {
protected:
    // The program folder must exist before any type file is written into it.
    void SetUp() override { m_drives.make_folder("C:\\Zonderel"); }

    // Writes raw bytes, so broken files can be set up as well as valid ones.
    void type_file(const QString& description, const QByteArray& content) {
        m_drives.make_file(program_dir + description + ".flt", content);
    }
    QByteArray content(const QString& description) const {
        return m_drives.content(program_dir + description + ".flt");
    }
    // Every host path below the drive, to show that nothing was written anywhere.
    QStringList all_files() const {
        // Hidden entries are included, so a leftover dot-file would show. The paths are sorted so
        // that the before-and-after comparison does not depend on directory order.
        QStringList paths;
        QDirIterator it(m_drives.base(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.append(it.next());
        paths.sort();
        return paths;
    }
    // Builds a new TypeStore on each call, over the drive's file system and program_dir.
    TypeStore store() { return TypeStore(m_drives.fs(), program_dir); }

    test::TempDrives m_drives{"C"};
};

// Keys the table by description. QMap returns its keys sorted, so they can be compared with a
// fixed list.
QMap<QString, RegisteredType> by_description(const RegisteredTypes& table) {
    QMap<QString, RegisteredType> map;
    for (const RegisteredType& type : table.types())
        map.insert(type.description, type);
    return map;
}

} // namespace

// Among the files set up here, only four parse. Leer is empty, Lang has an overlong line, Riesig
// is too large, Ordner.flt is a folder and settings.1 lacks the .flt suffix.
TEST_F(TypeStoreTest, LoadsEveryWellFormedTypeFileOnce) {
    type_file("Word-Dokument", ".doc\r\nC:\\Office\\winword.exe\\\r\nauto_word\r\n");
    type_file(QString::fromUtf8("Notiz für später"), ".txt\r\nC:\\e.exe\\\r\n\r\n");
    type_file("Leer", "");
    type_file("Kurz", ".kz\r\nC:\\k.exe\\\r\n");
    type_file("Eine", ".ez\r\n");
    type_file("Lang", ".lg\r\n" + QByteArray(TypeFile::max_line_length + 1, 'p') + "\r\ni15\r\n");
    type_file("Riesig", QByteArray(TypeFile::max_file_size + 10, 'r'));
    m_drives.make_folder("C:\\Zonderel\\Ordner.flt");
    m_drives.make_file("C:\\Zonderel\\settings.1", "Anna\r\n");

    const RegisteredTypes table = store().load_table();
    const QMap<QString, RegisteredType> types = by_description(table);
    EXPECT_EQ(types.keys(), (QStringList{"Eine", "Kurz", QString::fromUtf8("Notiz für später"),
                                         "Word-Dokument"}));
    EXPECT_EQ(types["Word-Dokument"].extension, ".doc");
    EXPECT_EQ(types["Word-Dokument"].icon_key, "auto_word");
    EXPECT_EQ(types[QString::fromUtf8("Notiz für später")].icon_key, "");
    // A missing line is empty, whatever file was read before.
    EXPECT_EQ(types["Kurz"].extension, ".kz");
    EXPECT_EQ(types["Kurz"].icon_key, "");
    EXPECT_EQ(types["Eine"].extension, ".ez");
    EXPECT_EQ(types["Eine"].icon_key, "");

    // descriptions still names the three broken files, but not the folder Ordner.flt.
    QStringList listed = store().descriptions();
    listed.sort();
    EXPECT_EQ(listed,
              (QStringList{"Eine", "Kurz", "Lang", "Leer", QString::fromUtf8("Notiz für später"),
                           "Riesig", "Word-Dokument"}));
}

TEST_F(TypeStoreTest, ShortTypeFilesClassifyAndOpen) {
    type_file("Bild", ".pcx\r\nC:\\Malen\\\r\ni15\r\n");
    type_file("Protokoll", ".log\r\nInterner Textbetrachter\r\n");
    type_file("Rohdaten", ".raw\r\n");
    type_file("Leer", "");

    const RegisteredTypes table = store().load_table();
    // The extension matches without regard to case ("b.LOG" finds .log). An empty icon key gives
    // "Datei", and ".txt", registered by no file here, classifies as "Textdatei" with "txt".
    EXPECT_EQ(classify_entry("a.pcx", table), (EntryClassification{"Bild", "i15"}));
    EXPECT_EQ(classify_entry("b.LOG", table), (EntryClassification{"Protokoll", "Datei"}));
    EXPECT_EQ(classify_entry("c.raw", table), (EntryClassification{"Rohdaten", "Datei"}));
    EXPECT_EQ(classify_entry("d.txt", table), (EntryClassification{"Textdatei", "txt"}));

    const std::optional<TypeFile> log = store().first_match("C:\\Daten\\b.LOG");
    ASSERT_TRUE(log.has_value());
    EXPECT_EQ(log->program, "Interner Textbetrachter");
    const std::optional<TypeFile> raw = store().first_match("C:\\Daten\\c.raw");
    ASSERT_TRUE(raw.has_value());
    // A file of one line gives an empty program, not a missing match.
    EXPECT_EQ(raw->program, "");
    EXPECT_EQ(store().first_match("C:\\Daten\\a.pcx")->program, "C:\\Malen\\");
    // An empty file is no type, so it does not match every name as an empty extension would.
    EXPECT_FALSE(store().first_match("C:\\Daten\\d.txt").has_value());
}

// However a binary file's bytes break into lines, it names no extension, program or key.
TEST_F(TypeStoreTest, ATypeFileOfBinaryJunkAddsNoType) {
    QByteArray junk;
    for (int i = 0; i < 2000; ++i)
        junk += char((i * 7) % 256);
    type_file("Junk", junk);
    type_file("Bild", ".pcx\r\nC:\\Malen\\\r\ni15\r\n");

    const RegisteredTypes table = store().load_table();
    // The junk file adds no entry, so the valid "Bild" is the table's only type.
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(table.types()[0].description, "Bild");
    EXPECT_EQ(store().read("Junk").error(), ErrorCode::bad_file_format);
    EXPECT_EQ(store().first_match("C:\\Daten\\a.pcx")->program, "C:\\Malen\\");
}

TEST_F(TypeStoreTest, OnlyTheFirst1024TypeFilesTakePart) {
    // Six files beyond the table's capacity. descriptions must report all of them.
    const int files = int(RegisteredTypes::capacity) + 6;
    for (int i = 0; i < files; ++i)
        type_file(QStringLiteral("Typ%1").arg(i),
                  QByteArray(".t") + QByteArray::number(i) + "\r\nC:\\p.exe\\\r\ni15\r\n");
    const QStringList listed = store().descriptions();
    ASSERT_EQ(listed.size(), files);
    const RegisteredTypes table = store().load_table();
    ASSERT_EQ(table.size(), RegisteredTypes::capacity);
    // The table holds the first capacity descriptions, in the order descriptions gives them.
    for (qsizetype i = 0; i < table.size(); ++i)
        EXPECT_EQ(table.types()[i].description, listed[i]);
}

TEST_F(TypeStoreTest, RegisterWritesThreeLinesAndOverwrites) {
    ASSERT_TRUE(
        store()
            .register_type(".doc", "Word-Dokument", "C:\\Programme\\Editor\\edit.exe", "Floppy")
            .ok());
    // The program is stored with a trailing backslash added, as by TypeFile::stored_program.
    EXPECT_EQ(content("Word-Dokument"), ".doc\r\nC:\\Programme\\Editor\\edit.exe\\\r\nFloppy\r\n");
    ASSERT_TRUE(store().register_type("", "Word-Dokument", "C:\\Office\\", "i20").ok());
    // Registering under the same description replaces the whole file. An empty extension gives an
    // empty first line, and "C:\Office\" keeps its single backslash.
    EXPECT_EQ(content("Word-Dokument"), "\r\nC:\\Office\\\r\ni20\r\n");
}

TEST_F(TypeStoreTest, RefusesDescriptionsThatAreNoPlainFileName) {
    // A real subfolder, so that "sub\x" and "sub/x" would name a reachable path if they were
    // accepted.
    m_drives.make_folder("C:\\Zonderel\\sub");
    const QStringList before = all_files();
    for (const char* description :
         {"", "..", "..\\..\\boot", "../x", "sub/x", "sub\\x", "a..b", "C:x", "*", "wer?",
          "\"zitat\"", "<", ">", "a|b", "tab\there", "neu\nzeile"}) {
        SCOPED_TRACE(description);
        const Status status =
            store().register_type(".x", QString::fromUtf8(description), "C:\\p.exe", "i15");
        // register_type and remove must both refuse the same names with bad_file_name.
        EXPECT_EQ(status.error(), ErrorCode::bad_file_name);
        EXPECT_EQ(store().remove(QString::fromUtf8(description)).error(), ErrorCode::bad_file_name);
    }
    // The unchanged tree shows that no refused name created or deleted anything.
    EXPECT_EQ(all_files(), before);
}

TEST_F(TypeStoreTest, SetIconRewritesTheThirdLineOnly) {
    type_file("Bild", ".pcx\r\nC:\\Malen\\\r\ni15\r\n");
    ASSERT_TRUE(store().set_icon("Bild", "bmp").ok());
    EXPECT_EQ(content("Bild"), ".pcx\r\nC:\\Malen\\\r\nbmp\r\n");
    EXPECT_EQ(store().set_icon("Fehlt", "bmp").error(), ErrorCode::file_not_found);
    type_file("Kurz", ".k\r\n");
    ASSERT_TRUE(store().set_icon("Kurz", "bmp").ok());
    // A one-line file gains an empty program line before the new icon key.
    EXPECT_EQ(content("Kurz"), ".k\r\n\r\nbmp\r\n");
    type_file("Kaputt", "");
    // An empty file cannot be parsed, so set_icon refuses it with input_past_end and leaves it
    // empty.
    EXPECT_EQ(store().set_icon("Kaputt", "bmp").error(), ErrorCode::input_past_end);
    EXPECT_EQ(content("Kaputt"), "");
}

TEST_F(TypeStoreTest, RemoveDeletesTheFileAndReportsOneAlreadyGone) {
    type_file("Bild", ".pcx\r\nC:\\Malen\\\r\ni15\r\n");
    ASSERT_TRUE(store().remove("Bild").ok());
    EXPECT_FALSE(m_drives.host_exists(program_dir + "Bild.flt"));
    EXPECT_TRUE(store().descriptions().isEmpty());
    // A second remove reports file_not_found, not success.
    EXPECT_EQ(store().remove("Bild").error(), ErrorCode::file_not_found);
}

TEST_F(TypeStoreTest, OnAFullDiskATypeFileIsReplacedWholeOrNotAtAll) {
    const QString root = m_drives.add_drive(u'E');
    test::SmallTmpfs tmpfs(root);
    // Mounting a small tmpfs can fail for lack of rights; the test is then skipped with the
    // reason.
    if (!tmpfs.mounted())
        GTEST_SKIP() << tmpfs.reason().toStdString();
    const QByteArray old = ".doc\r\nC:\\Office\\winword.exe\\\r\nauto_word\r\n";
    m_drives.make_file("E:\\Word.flt", old);
    ASSERT_TRUE(tmpfs.fill("füller"));
    // rebuild_fs picks up drive E, now on the small file system. on_full keeps its type files in
    // E:\.
    TypeStore on_full(m_drives.rebuild_fs(), "E:\\");

    // Replacing a file, changing an icon and creating a new file all fail with disk_full.
    EXPECT_EQ(on_full.register_type(".doc", "Word", "C:\\Neu\\neu.exe", "txt").error(),
              ErrorCode::disk_full);
    EXPECT_EQ(on_full.set_icon("Word", "htm").error(), ErrorCode::disk_full);
    EXPECT_EQ(on_full.register_type(".neu", "Neu", "C:\\neu.exe", "txt").error(),
              ErrorCode::disk_full);
    EXPECT_EQ(m_drives.content("E:\\Word.flt"), old);
    // Only the old file and the filler remain, so no temporary or partly written file was left.
    EXPECT_EQ(test::host_tree(root), (QStringList{"Word.flt", "füller"}))
        << "no temporary file and no part of a new one is left";

    ASSERT_TRUE(QFile::remove(root + "/füller"));
    // Once the filler is removed, the same set_icon call succeeds and replaces only the third
    // line.
    ASSERT_TRUE(on_full.set_icon("Word", "htm"));
    EXPECT_EQ(m_drives.content("E:\\Word.flt"), ".doc\r\nC:\\Office\\winword.exe\\\r\nhtm\r\n");
    EXPECT_EQ(test::host_tree(root), QStringList{"Word.flt"});
}

} // namespace zr
