/*
 * Tests FreeSpaceChart on its own. A tick measures a drive and keeps base minus measurement in a
 * history indexed 1 to samples, with the newest sample at 250. It returns a ChartFrame of coloured
 * lines and the free megabytes. The tests follow the base marker as it scrolls, the reset after
 * more than 40 units of change, the switch to large-disk mode once the byte count passes the int
 * range, and drives that cannot be measured.
 */
#include "chart_drives.h"

#include "diagram/free_disk_space.h"
#include "diagram/free_space_chart.h"

#include "common/linux_dos_fs.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

class FreeSpaceChartTest : public testing::Test {
protected:
    test::TempDrives m_drives{"C"};
};

// Counts the frame's lines that have exactly the given colour.
int count_colour(const ChartFrame& frame, std::uint32_t colour) {
    return int(std::count_if(frame.lines.begin(), frame.lines.end(),
                             [&](const ChartLine& line) { return line.colour == colour; }));
}

} // namespace

TEST_F(FreeSpaceChartTest, FirstTickTakesTheBaseAndMarksIt) {
    test::set_free_units(m_drives, 'C', 1500);
    FreeSpaceChart chart(m_drives.fs());
    // A new chart has no base until its first tick.
    ASSERT_TRUE(chart.base_pending());
    const ChartFrame frame = chart.tick('c');
    EXPECT_FALSE(chart.base_pending());
    EXPECT_EQ(chart.base(), 1500);
    EXPECT_EQ(chart.history(250), FreeSpaceChart::base_marker);
    // The label shows what was measured, also on the tick that takes the base.
    EXPECT_EQ(frame.free_megabytes, 1500);
    // Eleven vertical grid lines, 25 pixels apart from x = -1 to 249.
    EXPECT_EQ(count_colour(frame, FreeSpaceChart::grid_colour), 11);
    EXPECT_EQ(frame.lines.first().from, QPointF(-1, 0));
    // The marker is stored in the history but not drawn on the tick that takes the base.
    EXPECT_EQ(count_colour(frame, FreeSpaceChart::marker_colour), 0);
    // The first segment starts in the top-left corner.
    const auto first_curve = std::find_if(frame.lines.begin(), frame.lines.end(), [](auto& l) {
        return l.colour == FreeSpaceChart::drawing_colour;
    });
    EXPECT_EQ(first_curve->from, QPointF(0, 0));
    EXPECT_EQ(first_curve->to, QPointF(1, 40));
}

TEST_F(FreeSpaceChartTest, HistoryShiftsAndTheMarkerScrollsLeft) {
    test::set_free_units(m_drives, 'C', 1500);
    FreeSpaceChart chart(m_drives.fs());
    chart.tick('c');
    test::set_free_units(m_drives, 'C', 1490);
    ChartFrame frame = chart.tick('c');
    // Each sample holds base minus measurement: 1500 − 1490 = 10, and below 1500 − 1520 = −20.
    EXPECT_EQ(chart.history(250), 10);
    EXPECT_EQ(chart.history(249), FreeSpaceChart::base_marker);
    ASSERT_EQ(count_colour(frame, FreeSpaceChart::marker_colour), 1);
    test::set_free_units(m_drives, 'C', 1520);
    frame = chart.tick('c');
    EXPECT_EQ(chart.history(250), -20);
    EXPECT_EQ(chart.history(249), 10);
    const auto marker = std::find_if(frame.lines.begin(), frame.lines.end(), [](auto& l) {
        return l.colour == FreeSpaceChart::marker_colour;
    });
    // The marker is a vertical line at its sample's column that reaches past the 82-pixel height.
    EXPECT_EQ(marker->from, QPointF(248, 0));
    EXPECT_EQ(marker->to, QPointF(248, 100));
    // After the marker the curve goes on from the middle line.
    EXPECT_EQ((marker + 1)->from, QPointF(248, 40));
    EXPECT_EQ((marker + 1)->to, QPointF(249, 50));
}

TEST_F(FreeSpaceChartTest, MoreThanFortyUnitsEitherWayResetsTheChart) {
    // The same check for a fall and for a rise of 41 units.
    for (const std::int64_t change : {-41, 41}) {
        test::set_free_units(m_drives, 'C', 1500);
        FreeSpaceChart chart(m_drives.fs());
        chart.tick('c');
        test::set_free_units(m_drives, 'C', 1500 + 40);
        chart.tick('c');
        EXPECT_FALSE(chart.base_pending()) << "exactly 40 units stay on the chart";
        test::set_free_units(m_drives, 'C', 1500 + change);
        chart.tick('c');
        EXPECT_TRUE(chart.base_pending()) << change;
        // A reset sets every sample from 1 to samples to 0.
        for (int i = 1; i <= FreeSpaceChart::samples; ++i)
            ASSERT_EQ(chart.history(i), 0) << i;
        // The tick after the reset takes the present measurement as the base and marks it.
        chart.tick('c');
        EXPECT_EQ(chart.base(), 1500 + change);
        EXPECT_EQ(chart.history(250), FreeSpaceChart::base_marker);
    }
}

TEST_F(FreeSpaceChartTest, OverflowSwitchesToLargeDiskModeForGood) {
    // 2.5 GiB overflows the normal byte count, so this first tick turns on large-disk mode and
    // takes 2500 as the base.
    test::set_free_bytes(m_drives, 'C', 5 * test::gib / 2);
    FreeSpaceChart chart(m_drives.fs());
    ChartFrame frame = chart.tick('c');
    EXPECT_TRUE(chart.large_disk());
    EXPECT_EQ(frame.free_megabytes, 2500);
    EXPECT_EQ(chart.base(), 2500);
    test::set_free_units(m_drives, 'C', 1000);
    frame = chart.tick('c');
    EXPECT_TRUE(chart.large_disk());
    // 1000 units in GiB times 1,024,000,000 bytes: the large-disk scale.
    EXPECT_EQ(frame.free_megabytes, 953);
}

TEST_F(FreeSpaceChartTest, TheLastByteCountThatFitsStaysInNormalMode) {
    VolumeFigures figures;
    figures.fragment_size = 512;
    // 4,194,303 blocks of 512 bytes make 2,147,483,136 bytes, still within the int range.
    figures.available_blocks = 2147483647ull / 512;
    m_drives.volumes().set_figures(m_drives.root('C'), figures);
    EXPECT_EQ(freediskspace(m_drives.fs(), 'C', false), double(figures.available_blocks * 512));
    // 4,194,304 blocks make 2,147,483,648 bytes, one more than fits, so freediskspace returns
    // nothing.
    figures.available_blocks += 1;
    m_drives.volumes().set_figures(m_drives.root('C'), figures);
    EXPECT_EQ(freediskspace(m_drives.fs(), 'C', false), std::nullopt);
}

TEST_F(FreeSpaceChartTest, ADriveThatCannotBeMeasuredCountsAsEmpty) {
    test::set_free_units(m_drives, 'C', 30);
    FreeSpaceChart chart(m_drives.fs());
    chart.tick('c');
    // An unknown letter, a digit and a null QChar all count as zero free bytes.
    for (const QChar letter : {QChar('q'), QChar('1'), QChar()}) {
        const ChartFrame frame = chart.tick(letter);
        EXPECT_EQ(frame.free_megabytes, 0);
        // With a base of 30, a measurement of 0 is stored as 30 and is not taken as a reset.
        EXPECT_EQ(chart.history(250), 30) << "0 drawn like any value";
        EXPECT_FALSE(chart.large_disk());
    }
}

} // namespace zr
