/*
 * Tests IniSettingsStore against real files in temporary folders. Section and key names match
 * without regard to case, and a value is everything after the first '='. Several stores on one
 * path each see the others' puts. A file that is garbled, a folder, or over the size limit reads
 * as empty. Puts rewrite only the changed line and refuse values that would split a line. The last
 * test checks that program_directory falls back to its second argument when boot/dir is unset and
 * always ends the result in a backslash.
 */
#include "common/ini_settings_store.h"
#include "common/program_directory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr {

namespace {

// Creates the parent folders first, because some tests point the store into a subfolder that does
// not exist yet; a failed open ends only this helper.
void write_text(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray read_text(const QString& path) {
    QFile file(path);
    // A missing file reads as an empty array, so a comparison against expected text fails instead
    // of crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(IniSettingsStore, LivesUnderTheUsersConfigFolder) {
    // The path is built from XDG_CONFIG_HOME, so the test depends on that variable in the test
    // environment.
    EXPECT_EQ(default_settings_file_path(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + "/Zonderel/Zonderel 4.1.ini");
}

TEST(IniSettingsStore, ReadsAHandWrittenFileWithValuesTakenWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zonderel 4.1.ini");
    // CRLF line ends, a ';' comment line, a section written "[Boot]" and a key in lower case; the
    // proxy value keeps its leading space, commas and quotes.
    write_text(path, "; by hand\r\n[Boot]\r\ndir=C:\\Programme\\Zonderel\\\r\n"
                     "[proxy]\nproxy = host,with,commas \"quoted\"\n");
    const IniSettingsStore store(path);
    // Section "boot" and key "DIR" still find "[Boot]" and "dir", and the trailing backslash
    // survives.
    EXPECT_EQ(store.get("boot", "DIR"), "C:\\Programme\\Zonderel\\");
    EXPECT_EQ(store.get("proxy", "proxy"), " host,with,commas \"quoted\"");
    // A key absent from an existing section and a section absent from the file both give the
    // passed default.
    EXPECT_EQ(store.get("proxy", "remoteport", "80"), "80");
    EXPECT_EQ(store.get("themes", "current", "standard"), "standard");
    // keys() takes the section name in any case and returns the key names as the file spells them.
    EXPECT_EQ(store.keys("PROXY"), QStringList{"proxy"});
}

TEST(IniSettingsStore, PutKeepsOtherLinesAndEveryStoreSeesIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/Zonderel 4.1.ini");
    IniSettingsStore writer(path);
    // A second store on the same path: its later gets must see the writer's puts, so each get
    // reflects the file as it is then.
    const IniSettingsStore reader(path);
    EXPECT_EQ(reader.get("boot", "dir", "none"), "none");

    ASSERT_TRUE(writer.put("boot", "dir", "D:\\Daten\\"));
    ASSERT_TRUE(writer.put("proxy", "setting", "3"));
    ASSERT_TRUE(writer.put("Boot", "windir", "C:\\Windows"));
    // Different case in section and key replaces the existing "dir" line instead of adding one.
    ASSERT_TRUE(writer.put("BOOT", "Dir", "E:\\"));
    EXPECT_EQ(reader.get("boot", "dir"), "E:\\");
    EXPECT_EQ(reader.get("boot", "windir"), "C:\\Windows");
    EXPECT_EQ(reader.get("proxy", "setting"), "3");
    // The section and key keep the spelling of their first put ("boot", "dir"), and a blank line
    // separates the sections.
    EXPECT_EQ(read_text(path), "[boot]\ndir=E:\\\nwindir=C:\\Windows\n\n[proxy]\nsetting=3\n");

    // A value that would break the file's lines is refused, and the file stays as it was.
    EXPECT_FALSE(writer.put("boot", "dir", "a\nb"));
    EXPECT_EQ(reader.get("boot", "dir"), "E:\\");
}

TEST(IniSettingsStore, AnUnreadableOrGarbledFileGivesTheDefaults) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zonderel 4.1.ini");
    // A NUL byte, invalid UTF-8, unmatched brackets, a line that starts with '=', an unclosed
    // section header and a line without '='.
    static const char garbage[] = "\x00\xff\xfe garbage ]]] [[[ =\n=x\n[boot\ndir";
    // The length drops only the terminator, so the leading NUL byte is written too; building the
    // array from the pointer alone would stop at that byte.
    write_text(path, QByteArray(garbage, sizeof garbage - 1));
    IniSettingsStore store(path);
    EXPECT_EQ(store.get("boot", "dir", "fallback"), "fallback");
    // A put still succeeds on a garbled file and is read back afterwards.
    ASSERT_TRUE(store.put("boot", "dir", "C:\\"));
    EXPECT_EQ(store.get("boot", "dir"), "C:\\");

    // A folder passed as the path reads as an empty store.
    const IniSettingsStore folder_instead(dir.path());
    EXPECT_EQ(folder_instead.get("boot", "dir", "x"), "x");
}

// A line of a megabyte is read whole, and a put keeps it byte for byte.
TEST(IniSettingsStore, AMegabyteLineIsReadAndKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zonderel 4.1.ini");
    const QByteArray long_value(1024 * 1024, 'x');
    const QByteArray text =
        "[boot]\ndir=C:\\Zonderel\\\n[lang]\nwert=" + long_value + "\n[proxy]\nsetting=2\n";
    write_text(path, text);
    IniSettingsStore store(path);
    // The value is all 'x', so converting it to Latin-1 gives back the original bytes.
    EXPECT_EQ(store.get("lang", "wert").toLatin1(), long_value);
    EXPECT_EQ(store.get("proxy", "setting"), "2");

    ASSERT_TRUE(store.put("proxy", "setting", "3"));
    // Only the changed line differs; the megabyte line before it is kept byte for byte.
    EXPECT_EQ(read_text(path), QByteArray(text).replace("setting=2", "setting=3"));
}

// A file beyond the size limit is no store of ours: it reads as empty and is never replaced by
// the few lines a put would write.
TEST(IniSettingsStore, AFileBeyondTheSizeLimitIsNeitherReadNorReplaced) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zonderel 4.1.ini");
    write_text(path, "[boot]\ndir=C:\\Zonderel\\\n");
    QFile file(path);
    // Resizing pads the file with zero bytes to one past the limit and keeps its first line
    // intact.
    ASSERT_TRUE(file.resize(IniSettingsStore::max_file_size + 1));
    IniSettingsStore store(path);
    EXPECT_EQ(store.get("boot", "dir", "keiner"), "keiner");
    EXPECT_TRUE(store.keys("boot").isEmpty());
    EXPECT_FALSE(store.put("boot", "dir", "D:\\"));
    // The refused put must not touch the file: its size and its first line stay as they were.
    EXPECT_EQ(QFileInfo(path).size(), IniSettingsStore::max_file_size + 1);
    EXPECT_TRUE(read_text(path).startsWith("[boot]\ndir=C:\\Zonderel\\\n"));
}

TEST(ProgramDirectory, AlwaysEndsInABackslash) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.filePath("s.ini"));
    // With no boot/dir in the store the fallback is used; "C:\\" already ends in a backslash and
    // gets none added.
    EXPECT_EQ(program_directory(store, "C:\\"), "C:\\");
    EXPECT_EQ(program_directory(store, "C:\\Start"), "C:\\Start\\");
    ASSERT_TRUE(store.put("boot", "dir", "C:\\Programme\\X"));
    // A stored boot/dir takes precedence over the fallback and gets the missing backslash.
    EXPECT_EQ(program_directory(store, "C:\\Start"), "C:\\Programme\\X\\");
    ASSERT_TRUE(store.put("boot", "dir", "C:\\Programme\\X\\"));
    EXPECT_EQ(program_directory(store, "C:\\Start"), "C:\\Programme\\X\\");
}

} // namespace zr
