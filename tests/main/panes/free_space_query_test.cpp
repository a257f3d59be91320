/*
 * Tests FreeSpaceQuery, which starts zrtask hidden through a launcher with the drive letter of a
 * listed folder, waits on the desktop's clock and event pumps for it to end, and reads the answer
 * file dskspcf.tmp from the given folder. An answer counts only if it was written for this request
 * and, where its serial can be read and the drive measured, for the listed drive's volume;
 * otherwise the figure is measured here from the volume. The fixture times answers through the
 * scripted desktop's pump hooks, and the recording launcher sets how many polls the process takes
 * to end or whether starting fails.
 */
#include "main/panes/free_space_query.h"

#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/linux_volume_source.h"

#include <QFile>
#include <gtest/gtest.h>

#include <sys/statvfs.h>

#include <cmath>

namespace zr {

namespace {

// The file sits in the folder passed to every query, C:\Zonderel\.
const QString answer_path = QStringLiteral("C:\\Zonderel\\dskspcf.tmp");

// 1,310,720,000 bytes free: 40,000 clusters of 64 sectors, which zrtask writes as 1220,703125.
VolumeFigures figures_of_1220(std::uint64_t fsid) {
    // 40000 × 32768 bytes, divided by 2^30 and times 1000, gives 1220.7, cut to 1220. The fsid
    // sets the volume's identity: drives with equal figures and fsid count as one volume later on.
    return {.available_blocks = 40000, .fragment_size = 32768, .total_blocks = 80000, .fsid = fsid};
}

// The second line zrtask writes for a serial.
QByteArray serial_line(std::uint32_t serial) {
    // For example, a serial 0xA1B2C3 becomes "00A1B2C3" and then "00A1-B2C3".
    const QByteArray digits = QByteArray::number(serial, 16).rightJustified(8, '0').toUpper();
    return digits.left(4) + '-' + digits.mid(4);
}

class FreeSpaceQueryTest : public testing::Test {
protected:
    // Only D gets figures here; tests that measure other drives add their own.
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        // Drive D is a volume of its own.
        m_drives.volumes().set_figures(m_drives.root('D'), figures_of_1220(0xd00d));
    }

    // An answer of zrtask for the given drive's volume.
    QByteArray answer_of(QChar letter, const QByteArray& number) {
        // The first line is the number between blanks, the second the drive's serial line, each
        // ending in CRLF. volume(letter) is dereferenced, so the drive must exist.
        return " " + number + " \r\n" + serial_line(m_drives.fs().volume(letter)->serial) + "\r\n";
    }

    // An answer file as zrtask would leave it, with the given time on the desktop's clock.
    void answer(const QByteArray& content, const QDateTime& written) {
        m_drives.make_file({.path = answer_path, .content = content, .modified = written});
    }
    // The answer arrives at the given event pump of the wait.
    void answer_at_pump(int pump, const QByteArray& content) {
        // The content is captured by value; the file is stamped with the clock's time at that
        // pump, so it counts as written after the start.
        m_desktop.at_pump(pump, [this, content] { answer(content, m_desktop.now()); });
    }

    // A new query each call; by default pane folder D:\Daten.
    double ask(const QString& pane_folder = QStringLiteral("D:\\Daten")) {
        const FreeSpaceQuery query(m_drives.fs(), m_launcher, m_desktop, "C:\\Zonderel\\");
        return query.ask(pane_folder);
    }

    test::TempDrives m_drives{"CD"};
    test::RecordingLauncher m_launcher;
    test::ScriptedDesktop m_desktop;
};

} // namespace

TEST_F(FreeSpaceQueryTest, StartsZrtaskHiddenForTheDriveOfTheListedFolder) {
    ask("D:\\Daten");
    // An empty folder still starts zrtask, but with no letter after the blank.
    ask("");
    ASSERT_EQ(m_launcher.records().size(), 2);
    EXPECT_EQ(m_launcher.records()[0].command_line, "C:\\Zonderel\\zrtask.exe D");
    EXPECT_EQ(m_launcher.records()[0].style, WindowStyle::hidden);
    EXPECT_EQ(m_launcher.records()[1].command_line, "C:\\Zonderel\\zrtask.exe ");
}

TEST_F(FreeSpaceQueryTest, WaitsUntilZrtaskHasEndedAndReadsItsAnswer) {
    // zrtask ends on the third poll and the answer arrives at pump 2; the counts show that pumps
    // run between polls, with one more poll than pumps.
    m_launcher.set_polls_until_end(3);
    answer_at_pump(2, answer_of('D', "1000"));
    EXPECT_EQ(ask(), 1000.0);
    EXPECT_EQ(m_desktop.pump_count(), 3);
    EXPECT_EQ(m_launcher.handle(0)->polls(), 4);
}

TEST_F(FreeSpaceQueryTest, GivesUpWaitingAfterTwoSecondsOnTheDesktopClock) {
    const QDateTime start = m_desktop.now();
    // -1 keeps zrtask running; the answer at pump 5 is still read when the wait stops, exactly 2 s
    // later on the desktop clock.
    m_launcher.set_polls_until_end(-1);
    answer_at_pump(5, answer_of('D', "1000"));
    EXPECT_EQ(ask(), 1000.0);
    EXPECT_EQ(m_desktop.now(), start.addSecs(2));
}

TEST_F(FreeSpaceQueryTest, TakesOnlyAnAnswerWrittenForThisRequest) {
    const QDateTime second = m_desktop.now();
    const struct {
        const char* case_name;
        qint64 start_ms;
        qint64 written_ms;
        double free_space;
    } cases[] = {
        {"clearly older", 0, -5000, 1220},
        {"stamped in the second before the start", 0, -1, 1220},
        {"stamped in the start's second by a coarse clock", 400, 0, 1000},
        {"after the start", 0, 300, 1000},
    };
    // Each case first leaves a stale 850 answer a minute old, then sets the start and writes 1000
    // at the next pump with the given stamp. Rejected answers fall back to D's measured 1220: a
    // stamp 1 ms before a start at a whole second is refused, while one at +0 ms for a start at
    // +400 ms, in the same second, is taken.
    for (const auto& c : cases) {
        answer(answer_of('D', "850"), second.addSecs(-60));
        m_desktop.set_now(second.addMSecs(c.start_ms));
        const QDateTime written = second.addMSecs(c.written_ms);
        m_desktop.at_pump(m_desktop.pump_count() + 1,
                          [this, written] { answer(answer_of('D', "1000"), written); });
        m_launcher.set_polls_until_end(1);
        EXPECT_EQ(ask(), c.free_space) << c.case_name;
    }
}

TEST_F(FreeSpaceQueryTest, AnAnswerLeftFromBeforeIsNeverShown) {
    // Even one stamped within the start's second: the file is the same as before the start.
    answer(answer_of('D', "850"), m_desktop.now());
    m_launcher.set_polls_until_end(2);
    // zrtask ends after two polls without writing, so D is measured: 1220.
    EXPECT_EQ(ask(), 1220.0);
    // A failed start adds no pumps, so the count stays at 2 and the figure again comes from
    // measuring.
    m_launcher.set_starts_fail(true);
    EXPECT_EQ(ask(), 1220.0);
    EXPECT_EQ(m_desktop.pump_count(), 2);
}

TEST_F(FreeSpaceQueryTest, WithoutAFreshAnswerTheListedDriveIsMeasuredHere) {
    m_drives.volumes().set_figures(m_drives.root('C'), figures_of_1220(0xc0c0));
    m_drives.add_drive('E');
    // Exactly 1 GiB free: 32,768 clusters of 64 sectors.
    m_drives.volumes().set_figures(m_drives.root('E'), {32768, 32768, 65536, 0xe0e0});
    m_drives.add_drive('F');
    // F has no available blocks, so 0.
    m_drives.volumes().set_figures(m_drives.root('F'), {0, 4096, 256, 0xf0f0});
    // The file system is rebuilt so the added drives and figures are seen.
    m_drives.rebuild_fs();
    const struct {
        const char* pane_folder;
        const char* answer; // null: none
        double free_space;
    } cases[] = {
        {"D:\\Daten", nullptr, 1220},
        {"E:\\", nullptr, 1000},
        {"F:\\", nullptr, 0}, // a full drive
        {"d:\\", nullptr, 1220},
        {"E:\\", "frei\r\n", 1000},
        {"E:\\", "\r\n", 1000},
        // Nothing to measure here: a letter without a drive, a network path.
        {"X:\\", nullptr, 0},
        {"\\\\server\\teil", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const auto& c : cases) {
        // Each case runs a second later, so earlier answers are older than the next start.
        m_desktop.advance(1000);
        if (c.answer)
            answer_at_pump(m_desktop.pump_count() + 1, c.answer);
        m_launcher.set_polls_until_end(1);
        EXPECT_EQ(ask(c.pane_folder), c.free_space) << c.pane_folder << " " << c.answer;
    }
}

TEST_F(FreeSpaceQueryTest, AFreshAnswerForAnotherVolumeIsNotTaken) {
    // C and X share every figure, fsid included, so they count as one volume.
    m_drives.volumes().set_figures(m_drives.root('C'), {1000, 4096, 5000, 0xc0c0});
    m_drives.add_drive('X');
    m_drives.volumes().set_figures(m_drives.root('X'), {1000, 4096, 5000, 0xc0c0});
    m_drives.rebuild_fs();
    const QByteArray for_c = answer_of('C', "850");
    const struct {
        const char* case_name;
        QByteArray answer;
        QString pane_folder;
        double free_space;
    } cases[] = {
        {"drive C's answer while D is listed", for_c, "D:\\", 1220},
        {"the answer of another letter on the same volume", for_c, "X:\\", 850},
        {"an answer that cannot tell its volume", " 850 \r\n", "D:\\", 850},
        {"an answer whose serial is junk", " 850 \r\nxyz\r\n", "D:\\", 850},
        {"any answer where nothing can be measured", for_c, "Q:\\", 850},
    };
    for (const auto& c : cases) {
        m_desktop.advance(1000); // each answer in a second of its own
        answer_at_pump(m_desktop.pump_count() + 1, c.answer);
        m_launcher.set_polls_until_end(1);
        EXPECT_EQ(ask(c.pane_folder), c.free_space) << c.case_name;
    }
}

// The figure measured here is the one zrtask's answer gives: thousandths of a GiB from the
// cluster geometry, cut to the whole part.
TEST(FreeSpaceOfAVolume, AgreesWithZrtasksAnswer) {
    // Results scale with sectors times clusters: 40000 clusters are 40000/32768 of the 1000 case,
    // 1220.7 cut to 1220; 8 sectors of one cluster cut to 0; 8 × 0xffffffff needs more than 32
    // bits and gives 16383.999… × 1000 cut to 16383999.
    const struct {
        std::uint32_t sectors_per_cluster;
        std::uint32_t free_clusters;
        double number;
    } cases[] = {
        {64, 32768, 1000}, {64, 40000, 1220}, {1, 0, 0}, {8, 1, 0}, {8, 0xffffffff, 16383999},
    };
    for (const auto& c : cases) {
        // Fields not set keep VolumeInfo's defaults.
        VolumeInfo volume;
        volume.sectors_per_cluster = c.sectors_per_cluster;
        volume.free_clusters = c.free_clusters;
        EXPECT_EQ(FreeSpaceQuery::volume_number(volume), c.number) << c.free_clusters;
    }
}

// With the host's own volumes: the figure of the listed drive is that of statvfs of its folder.
TEST(FreeSpaceQueryHost, MeasuresTheListedDriveWithStatvfs) {
    test::TempDrives drives("CD");
    drives.make_folder("C:\\Zonderel");
    LinuxVolumeSource volumes;
    LinuxDosFs fs(drives.settings(), volumes);
    test::RecordingLauncher launcher;
    test::ScriptedDesktop desktop;
    const FreeSpaceQuery query(fs, launcher, desktop, "C:\\Zonderel\\");

    // Same figure from statvfs: free bytes for unprivileged users divided by 2^30, times 1000, cut
    // down.
    const auto statvfs_number = [&] {
        struct statvfs figures {};
        EXPECT_EQ(statvfs(QFile::encodeName(drives.root('D')).constData(), &figures), 0);
        return std::floor(double(figures.f_bavail) * double(figures.f_frsize) /
                          (1024.0 * 1024.0 * 1024.0) * 1000);
    };
    // Others may write to the same file system meanwhile.
    const double before = statvfs_number();
    const double figure = query.ask("D:\\");
    const double after = statvfs_number();
    // The figure must lie between the two readings, give or take 1.
    EXPECT_GE(figure, std::min(before, after) - 1);
    EXPECT_LE(figure, std::max(before, after) + 1);
    EXPECT_GT(figure, 0.0);
}

// The comma is the decimal separator, so "1220,703125" reads as 1220; empty, blank, wordy or
// non-numeric first lines give 0.
TEST(FreeSpaceAnswer, ReadsTheFirstItemUpToTheComma) {
    const struct {
        QByteArray answer;
        double number;
    } cases[] = {
        {" 1000 \r\n00A1-B2C3\r\n", 1000},
        {" 1220,703125 \r\n00A1-B2C3\r\n", 1220},
        {" 0 \r\n0000-0000\r\n", 0},
        {"", 0},
        {"\r\n", 0},
        {"frei\r\n", 0},
        {"\x01\xff\r\n", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FreeSpaceQuery::answer_number(c.answer), c.number) << c.answer.toStdString();
}

TEST(FreeSpaceAnswer, IsShownWithOneLeadingBlank) {
    // The number follows one blank and is followed by " MB frei".
    EXPECT_EQ(FreeSpaceQuery::status_text(1000), " 1000 MB frei");
    EXPECT_EQ(FreeSpaceQuery::status_text(1220), " 1220 MB frei");
    EXPECT_EQ(FreeSpaceQuery::status_text(0), " 0 MB frei");
}

} // namespace zr
