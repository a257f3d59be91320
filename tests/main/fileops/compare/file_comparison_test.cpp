/*
 * Tests a line reader that ends lines at CR LF, CR or LF, however its buffer splits them, and a
 * file comparison that reports differing line pairs to a sink. RecordingSink stores each reported
 * pair and counts pumps. A callback it calls at each pump can set a cancel flag, which
 * cancel_requested reports once and clears. The fixture writes both files on drive C before each
 * run, and special, missing, long, binary and cancelled inputs are checked.
 */
#include "main/fileops/compare/file_comparison.h"
#include "main/fileops/compare/line_reader.h"

#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <gtest/gtest.h>

#include <functional>

namespace zr {

namespace {

// Every line of the file, read in pieces through a reader with the given buffer size.
QList<QByteArray> lines_of(const QString& host_path, std::size_t buffer_size) {
    // A line arrives in pieces; next_piece sets ended at the line's end, and only that last piece
    // may be empty.
    LineReader reader(buffer_size);
    QList<QByteArray> lines;
    if (!reader.open(host_path))
        return lines;
    while (!reader.at_end()) {
        QByteArray line;
        bool ended = false;
        while (!ended) {
            const std::string_view piece = reader.next_piece(ended);
            EXPECT_TRUE(ended || !piece.empty());
            line.append(piece.data(), qsizetype(piece.size()));
        }
        lines << line;
    }
    return lines;
}

struct LineCase {
    const char* name;
    QByteArray content;
    QList<QByteArray> lines;
};

TEST(LineReaderTest, LinesEndAtCrLfCrOrLfWhereverTheBufferEnds) {
    // LF followed by CR counts as two ends, so it gives an empty line. A last line without an end
    // still counts, a lone CR LF is one empty line, and an empty file has no lines.
    const LineCase cases[] = {
        {"crlf", "eins\r\nzwei\r\n", {"eins", "zwei"}},
        {"cr only", "eins\rzwei\rdrei", {"eins", "zwei", "drei"}},
        {"lf only", "eins\nzwei\n", {"eins", "zwei"}},
        {"mixed", "a\r\n\r\nb\n\rc", {"a", "", "b", "", "c"}},
        {"no end at the end", "eins\r\nzwei", {"eins", "zwei"}},
        {"lf cr is two ends", "a\n\rb", {"a", "", "b"}},
        {"only a line end", "\r\n", {""}},
        {"empty", "", {}},
    };
    test::TempDrives drives;
    for (const LineCase& c : cases)
        for (const std::size_t buffer :
             {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(1) << 20}) {
            drives.make_file("C:\\f.txt", c.content);
            EXPECT_EQ(lines_of(drives.host("C:\\f.txt"), buffer), c.lines)
                << c.name << ", buffer " << buffer;
        }
}

TEST(LineReaderTest, OnlyRegularFilesOpen) {
    test::TempDrives drives;
    drives.make_fifo("C:\\pipe");
    drives.make_folder("C:\\Ordner");
    LineReader reader;
    // open returns an error code instead of opening a fifo or a folder.
    EXPECT_EQ(reader.open(drives.host("C:\\pipe")).error(), ErrorCode::path_access);
    EXPECT_EQ(reader.open(drives.host("C:\\Ordner")).error(), ErrorCode::path_access);
    EXPECT_EQ(reader.open(drives.host("C:\\fehlt")).error(), ErrorCode::file_not_found);
    // After failed opens the reader reports that it is at its end.
    EXPECT_TRUE(reader.at_end());
}

class RecordingSink final : public ComparisonSink {
public:
    void add_difference(const QString& first, const QString& second) override {
        firsts << first;
        seconds << second;
    }
    void pump() override {
        ++pumps;
        if (on_pump)
            on_pump(pumps);
    }
    // std::exchange returns the flag and resets it, so each request is seen once.
    bool cancel_requested() override { return std::exchange(cancel, false); }

    QStringList firsts;
    QStringList seconds;
    int pumps = 0;
    bool cancel = false;
    std::function<void(int)> on_pump;
};

class FileComparisonTest : public ::testing::Test {
protected:
    ComparisonEnd compare(const QByteArray& one, const QByteArray& two) {
        m_drives.make_file("C:\\eins.txt", one);
        m_drives.make_file("C:\\zwei.txt", two);
        return FileComparison(m_drives.fs(), m_sink).run("C:\\eins.txt", "C:\\zwei.txt");
    }

    test::TempDrives m_drives;
    RecordingSink m_sink;
};

TEST_F(FileComparisonTest, LinesLongerThanTheBufferAreComparedWholeAndShownCut) {
    // Equal for their first 3 MB, different at their ends.
    QByteArray long_line(3 << 20, 'x');
    const ComparisonEnd end =
        compare("kurz\r\n" + long_line + "A\r\nende\r\n", "kurz\r\n" + long_line + "B\r\nende\r\n");
    EXPECT_FALSE(end.identical);
    ASSERT_EQ(m_sink.firsts.size(), 1);
    // Both sides show line number 2, shown_line_limit x's and an ellipsis, so the shown texts are
    // equal even though the lines differ at their ends.
    const QString shown = " 2: " + QString(FileComparison::shown_line_limit, u'x') + u'…';
    EXPECT_EQ(m_sink.firsts[0], shown);
    EXPECT_EQ(m_sink.seconds[0], shown);

    m_sink.firsts.clear();
    // Lines ending in CR LF and in LF alone compare equal.
    EXPECT_TRUE(compare(long_line + "\r\n", long_line + "\n").identical);
    EXPECT_TRUE(m_sink.firsts.isEmpty());

    // One long line is the other's start.
    const ComparisonEnd shorter = compare(long_line + "\r\nx\r\n", long_line + "yy\r\nx\r\n");
    EXPECT_FALSE(shorter.identical);
    EXPECT_EQ(m_sink.firsts.size(), 1);
}

TEST_F(FileComparisonTest, BinaryFilesShowTheirControlBytesAsDots) {
    // NUL and 0x01 show as a middle dot, the tab stays, and 0xff shows as ÿ.
    const ComparisonEnd end = compare(QByteArray("a\0b\x01\tc\xff", 7), QByteArray("a\0b", 3));
    EXPECT_FALSE(end.identical);
    ASSERT_EQ(m_sink.firsts.size(), 1);
    EXPECT_EQ(m_sink.firsts[0], QString::fromUtf8(" 1: a·b·\tcÿ"));
    EXPECT_EQ(m_sink.seconds[0], QString::fromUtf8(" 1: a·b"));
}

TEST_F(FileComparisonTest, MissingOrSpecialFilesAreNeverRead) {
    m_drives.make_file("C:\\leer.txt");
    FileComparison comparison(m_drives.fs(), m_sink);
    const ComparisonEnd missing = comparison.run("C:\\fehlt.txt", "C:\\leer.txt");
    // A missing file makes the result not identical, but it is not named as a special file.
    EXPECT_FALSE(missing.identical);
    EXPECT_TRUE(missing.special_file.isEmpty());

    m_drives.make_fifo("C:\\pipe");
    const ComparisonEnd special = comparison.run("C:\\leer.txt", "C:\\pipe");
    EXPECT_EQ(special.special_file, "C:\\pipe");
    // No pump ran, so neither file was read in the fifo case.
    EXPECT_EQ(m_sink.pumps, 0);
}

TEST_F(FileComparisonTest, ACancelAtAPumpStopsBeforeTheNextPair) {
    // The first pump sets cancel, so the comparison ends at the next check.
    m_sink.on_pump = [this](int pump) { m_sink.cancel = pump == 1; };
    const ComparisonEnd end = compare("a\r\nb\r\nc\r\n", "x\r\nb\r\ny\r\n");
    EXPECT_TRUE(end.cancelled);
    EXPECT_FALSE(end.identical);
    // Only the first pair, which differs, is reported before the cancel.
    EXPECT_EQ(m_sink.firsts, QStringList{" 1: a"});
    EXPECT_EQ(m_sink.pumps, 1);
}

TEST_F(FileComparisonTest, EventsRunAfterTheFirstPairAndThenOnlyNowAndThen) {
    QByteArray one;
    QByteArray two;
    for (int line = 0; line < 20000; ++line) {
        one += "Zeile " + QByteArray::number(line) + "\r\n";
        two += "Zeile " + QByteArray::number(line % 100 ? line : -line) + "\r\n";
    }
    const ComparisonEnd end = compare(one, two);
    EXPECT_EQ(m_sink.firsts.size(), 199);
    EXPECT_GE(m_sink.pumps, 1);
    // Pumps are bounded from above, so they do not run once per line.
    EXPECT_LT(m_sink.pumps, 1000);
    EXPECT_EQ(end.lines, 20001);
}

} // namespace

} // namespace zr
