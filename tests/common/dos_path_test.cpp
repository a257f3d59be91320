/*
 * Checks the DOS-side helpers against tables of inputs and expected results: path parsing and
 * normalising, host-name acceptance, wildcard matching, reading and writing the DOS attribute
 * extended attribute, volume serial numbers, and the Linux mount table reader. Most tests are
 * pure: each case is fed through one static function and compared. The last test instead reads the
 * running host's own mounts and file-system figures, so it needs a root folder mounted at "/".
 */
#include "common/dos_attrib.h"
#include "common/dos_path.h"
#include "common/dos_wildcard.h"
#include "common/file_attributes.h"
#include "common/linux_volume_source.h"
#include "common/volume_serial.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zr {
namespace {

TEST(DosPathTest, TakesTextApart) {
    struct Case {
        const char* text;
        QChar drive;
        bool rooted;
        QStringList parts;
    };
    // Drive letters come back upper-cased ("c:a" gives C). A drive without a backslash is not
    // rooted. Repeated and trailing separators leave no empty parts, "/" splits like "\\", and
    // ".." survives parsing for normalized to handle. "1:" is no drive letter, so it stays an
    // ordinary part and the path is unrooted.
    const Case cases[] = {
        {"C:\\a\\b", u'C', true, {"a", "b"}},      {"c:a", u'C', false, {"a"}},
        {"\\a\\\\b\\", QChar(), true, {"a", "b"}}, {"a\\..\\b", QChar(), false, {"a", "..", "b"}},
        {"d:/x/y", u'D', true, {"x", "y"}},        {"C:", u'C', false, {}},
        {"1:\\a", QChar(), false, {"1:", "a"}},
    };
    for (const Case& c : cases) {
        const DosPath path = DosPath::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(path.drive, c.drive) << c.text;
        EXPECT_EQ(path.rooted, c.rooted) << c.text;
        EXPECT_EQ(path.parts, c.parts) << c.text;
    }
}

TEST(DosPathTest, NormalisesWithoutClimbingAboveTheRoot) {
    // Each ".." removes the part before it, and a ".." with nothing left to remove is dropped. In
    // {"a", "..", "..", "..", "y"}, the first ".." cancels "a", the next two find nothing to
    // climb, and only {"y"} remains.
    EXPECT_EQ(DosPath::normalized({"a", ".", "b", "..", "c"}), (QStringList{"a", "c"}));
    EXPECT_EQ(DosPath::normalized({"..", "x"}), (QStringList{"x"}));
    EXPECT_EQ(DosPath::normalized({"a", "..", "..", "..", "y"}), (QStringList{"y"}));
    // With no parts the result is the drive root, which keeps its trailing backslash.
    EXPECT_EQ(DosPath::absolute_text(u'C', {}), QStringLiteral("C:\\"));
    EXPECT_EQ(DosPath::absolute_text(u'E', {"a", "b"}), QStringLiteral("E:\\a\\b"));
}

// Names must be non-empty and whole UTF-8, and a backslash is refused because it would split the
// name into two DOS path parts. Spaces and non-ASCII letters are allowed.
TEST(DosPathTest, RefusesHostNamesTheSystemCannotExpress) {
    EXPECT_TRUE(DosPath::is_acceptable_host_name("Bericht 1.txt"));
    EXPECT_TRUE(DosPath::is_acceptable_host_name("\xc3\xa4rger.txt"));
    EXPECT_FALSE(DosPath::is_acceptable_host_name("a\\b"));
    EXPECT_FALSE(DosPath::is_acceptable_host_name("\xff\xfe.txt"));
    EXPECT_FALSE(DosPath::is_acceptable_host_name("half\xc3"));
    EXPECT_FALSE(DosPath::is_acceptable_host_name(""));
}

TEST(DosWildcardTest, MatchesAsDirDoes) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // Matching ignores case, non-ASCII letters included. "*.*" also matches names with no dot,
    // "*." matches only dotless names, and "brief.*" matches a bare "BRIEF". "?" needs exactly one
    // character, so "x?" fails on "x". A "*" inside the name is an ordinary character, so "a*"
    // cannot match a name that starts with "*".
    const Case cases[] = {
        {"*.*", "README", true},
        {"*.*", "a.txt", true},
        {"*.*", ".profile", true},
        {"*", "a.b.c", true},
        {"*.TXT", "brief.txt", true},
        {"*.txt", "brief.txta", false},
        {"?.txt", "a.txt", true},
        {"?.txt", "ab.txt", false},
        {"a*b", "axxb", true},
        {"a*b", "axxbc", false},
        {"*.", "README", true},
        {"*.", "a.txt", false},
        {"brief.*", "BRIEF", true},
        {"brief.*", "brief.doc", true},
        {"*a*", "BANANE", true},
        {"\xc3\x84*", "\xc3\xa4rger", true},
        {"x?", "x", false},
        {"*.*", "*x", true}, // a "*" in the name is no wildcard of the pattern
        {"*.*", "*.txt", true},
        {"a*", "*a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dos_wildcard_match(QString::fromUtf8(c.pattern), QString::fromUtf8(c.name)),
                  c.matches)
            << c.pattern << " vs " << c.name;
}

TEST(DosAttribTest, ReadsBothSambaForms) {
    const QByteArray nul(1, '\0');
    // The blob: hex text, version 3 twice, valid flags, then the attributes.
    const QByteArray v3 = QByteArray("\x03\x00\x03\x00", 4) + QByteArray("\x01\x00\x00\x00", 4) +
                          QByteArray("\x24\x00\x00\x00", 4);
    const QByteArray v1 = QByteArray("\x01\x00\x01\x00", 4) + QByteArray("\x06\x00\x00\x00", 4);
    struct Case {
        QByteArray value;
        std::uint32_t bits;
    };
    // Plain hex text is read with or without a trailing NUL, and a binary blob after the NUL is
    // read even with no text before it. Unreadable text, a number too large for the attribute
    // bits, or a blob of an unrecognised shape all give 0.
    const Case cases[] = {
        {"0x20", attr::archive},
        {"0x26" + nul, attr::archive | attr::system | attr::hidden},
        {"0x24" + nul + v3, attr::archive | attr::system},
        {nul + v3, attr::archive | attr::system},
        {nul + v1, attr::system | attr::hidden},
        {nul + QByteArray("\x09\x00\x09\x00\x01\x00\x00\x00", 8), 0},
        {"garbage", 0},
        {"0x10000", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DosAttrib::parse(c.value), c.bits) << c.value.toHex().toStdString();
}

TEST(DosAttribTest, WritesThePlainTextForm) {
    // The written form is lowercase "0x" hex text with no NUL, and parse reads it back to the same
    // bits.
    EXPECT_EQ(DosAttrib::format(attr::archive | attr::hidden), QByteArray("0x22"));
    EXPECT_EQ(DosAttrib::parse(DosAttrib::format(attr::system)), attr::system);
}

TEST(VolumeSerialTest, FollowsTheFileSystemsRule) {
    struct Case {
        const char* fs_type;
        const char* uuid;
        std::uint64_t fsid;
        std::uint32_t serial;
    };
    // Worked cases. FAT and exFAT join the two hex halves of the UUID. NTFS keeps the last 8 of
    // its 16 hex digits. ext4 takes the first 8 hex digits. ISO 9660 takes the first 8 digits of
    // its UUID text. With no UUID, the low 32 bits of fsid are used, so 0x1122334455667788 gives
    // 0x55667788.
    const Case cases[] = {
        {"vfat", "ABCD-1234", 7, 0xABCD1234u},
        {"exfat", "0a1b-2c3d", 7, 0x0A1B2C3Du},
        {"ntfs", "0123456789ABCDEF", 7, 0x89ABCDEFu},
        {"ntfs3", "FEDCBA9876543210", 7, 0x76543210u},
        {"ext4", "1b2c3d4e-5f60-7182-93a4-b5c6d7e8f901", 7, 0x1B2C3D4Eu},
        {"iso9660", "2023-05-06-07-08-09-00", 7, 0x20230506u},
        {"ext4", "", 0x1122334455667788u, 0x55667788u},
        {"tmpfs", "", 0xFFFFFFFF00000001u, 1u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(volume_serial(QString::fromUtf8(c.fs_type), QString::fromUtf8(c.uuid), c.fsid),
                  c.serial)
            << c.fs_type << " " << c.uuid;
}

TEST(LinuxVolumeSourceTest, ParsesTheMountTable) {
    // The second line's mount point holds the kernel's octal escape for a space. The file-system
    // type and source are the two fields after the " - " separator, whatever optional fields come
    // before it. The line without enough fields is dropped, which is why only 3 mounts are
    // expected.
    const QByteArray text =
        "21 27 0:20 / /proc rw,relatime - proc proc rw\n"
        "30 27 8:17 / /media/anna/MEIN\\040STICK rw shared:5 - vfat /dev/sdb1 rw\n"
        "31 27 0:50 / /mnt/net rw - nfs4 server:/export rw\n"
        "broken line\n";
    const QList<MountInfo> mounts = LinuxVolumeSource::parse_mountinfo(text);
    ASSERT_EQ(mounts.size(), 3);
    EXPECT_EQ(mounts[0].mount_point, QStringLiteral("/proc"));
    EXPECT_EQ(mounts[0].fs_type, QStringLiteral("proc"));
    EXPECT_EQ(mounts[1].mount_point, QStringLiteral("/media/anna/MEIN STICK"));
    EXPECT_EQ(mounts[1].fs_type, QStringLiteral("vfat"));
    EXPECT_EQ(mounts[1].source, QStringLiteral("/dev/sdb1"));
    EXPECT_EQ(mounts[2].source, QStringLiteral("server:/export"));
}

TEST(LinuxVolumeSourceTest, DecodesDiskFolderNames) {
    // An escape needs exactly two hex digits after "\\x". An incomplete one at the end is left as
    // literal text.
    EXPECT_EQ(LinuxVolumeSource::decode_hex_escapes("MEIN\\x20STICK"),
              QStringLiteral("MEIN STICK"));
    EXPECT_EQ(LinuxVolumeSource::decode_hex_escapes("A\\x2"), QStringLiteral("A\\x2"));
}

// Runs against the real host, so it checks only facts true of any Linux system: "/" is mounted and
// its statvfs-style figures make sense.
TEST(LinuxVolumeSourceTest, ReadsTheHostsOwnMountsAndFigures) {
    const LinuxVolumeSource source;
    const QList<MountInfo> mounts = source.mounts();
    EXPECT_TRUE(std::any_of(mounts.begin(), mounts.end(),
                            [](const MountInfo& m) { return m.mount_point == u"/"; }));
    const Result<VolumeFigures> figures = source.figures(QStringLiteral("/"));
    ASSERT_TRUE(figures);
    EXPECT_GT(figures->fragment_size, 0u);
    EXPECT_GE(figures->total_blocks, figures->available_blocks);
    // A folder that does not exist maps to file_not_found, and an unknown device yields an empty
    // UUID rather than an error.
    EXPECT_EQ(source.figures(QStringLiteral("/no/such/folder")).error(), ErrorCode::file_not_found);
    EXPECT_EQ(source.uuid(QStringLiteral("/dev/no-such-device")), QString());
}

} // namespace
} // namespace zr
