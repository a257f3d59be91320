/*
 * Checks that a data file is read only up to a byte limit and cut back to whole lines, and that
 * read_data_file_head refuses anything but a regular file with the matching error.
 */
#include "common/data_file_head.h"
#include "common/linux_dos_fs.h"

#include "tests/support/temp_drives.h"

#include <QFile>
#include <gtest/gtest.h>

namespace zr {
namespace {

TEST(CompleteLinesWithin, CutsAfterTheLastLineEndWithinTheLimit) {
    // The cut keeps bytes up to the last CR or LF within the limit, unless the whole text fits:
    // "eins\r\nzwei" stays whole at 10, keeps "eins\r\n" at 9 and "eins\r" at 5.
    const struct {
        QByteArray bytes;
        qint64 limit;
        QByteArray kept;
    } cases[] = {
        {"eins\r\nzwei", 10, "eins\r\nzwei"},
        {"eins\r\nzwei\r\n", 12, "eins\r\nzwei\r\n"},
        {"eins\r\nzwei\r\n", 11, "eins\r\nzwei\r"},
        {"eins\r\nzwei", 9, "eins\r\n"},
        {"eins\rzwei\ndrei", 10, "eins\rzwei\n"},
        {"eins\r\nzwei", 5, "eins\r"},
        {"einelangezeile", 4, ""},
        {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(complete_lines_within(c.bytes, c.limit), c.kept)
            << c.bytes.toStdString() << " " << c.limit;
}

TEST(ReadDataFileHead, ReadsAGigabyteOnlyUpToItsLimitAndNoSpecialFileAtAll) {
    test::TempDrives drives;
    drives.make_file("C:\\riesig.txt", "Name\r\nZweite Zeile\r\n");
    QFile host(drives.host("C:\\riesig.txt"));
    // resize pads the two lines with zero bytes up to a gigabyte; the kept head is still only
    // those lines.
    ASSERT_TRUE(host.resize(qint64(1) << 30));
    drives.make_file("C:\\klein.txt", "a\r\nb");
    drives.make_fifo("C:\\fifo");
    drives.make_folder("C:\\ordner");
    LinuxDosFs& fs = drives.fs();

    EXPECT_EQ(read_data_file_head(fs, "C:\\riesig.txt", 65536).value_or("?"),
              "Name\r\nZweite Zeile\r\n");
    // The name is found whatever its case.
    EXPECT_EQ(read_data_file_head(fs, "C:\\KLEIN.TXT", 65536).value_or("?"), "a\r\nb");
    EXPECT_EQ(read_data_file_head(fs, "C:\\klein.txt", 3).value_or("?"), "a\r\n");
    EXPECT_EQ(read_data_file_head(fs, "C:\\fifo", 65536).error(), ErrorCode::path_access);
    EXPECT_EQ(read_data_file_head(fs, "C:\\ordner", 65536).error(), ErrorCode::path_access);
    EXPECT_EQ(read_data_file_head(fs, "C:\\fehlt.txt", 65536).error(), ErrorCode::file_not_found);
    EXPECT_EQ(read_data_file_head(fs, "Q:\\x.txt", 65536).error(), ErrorCode::bad_drive);
}

} // namespace
} // namespace zr
