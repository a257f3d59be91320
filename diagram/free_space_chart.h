#pragma once

#include <QChar>
#include <QList>
#include <QPointF>

#include <array>
#include <cstdint>

namespace zr {

class DosFs;

// A line of the chart in the picture's pixel coordinates; colour as 0xRRGGBB.
struct ChartLine {
    QPointF from;
    QPointF to;
    std::uint32_t colour = 0;
};

// What one tick draws on the cleared picture, and the free space for the label.
struct ChartFrame {
    QList<ChartLine> lines;
    std::int64_t free_megabytes = 0; // units of 1,024,000 bytes
};

// The strip chart of a drive's free space: every tick measures the drive, shifts the history
// of 250 samples one step to the left and draws it against the base taken at the last reset.
class FreeSpaceChart {
public:
    static constexpr int samples = 250;
    // The history value of the sample at which a base was taken.
    static constexpr double base_marker = 1.0093;
    static constexpr double bytes_per_unit = 1'024'000.0;
    static constexpr std::uint32_t drawing_colour = 0x00ff00;
    static constexpr std::uint32_t grid_colour = 0x008000;
    static constexpr std::uint32_t marker_colour = 0xff0000;

    // fs must outlive the chart.
    explicit FreeSpaceChart(const DosFs& fs);

    // Measures the drive and returns what the picture shows now.
    ChartFrame tick(QChar drive_letter);

    bool large_disk() const { return m_large_disk; }
    bool base_pending() const { return m_base_pending; }
    std::int64_t base() const { return m_base; }
    // Sample 1 (oldest) to 250 (newest).
    double history(int index) const { return m_history.at(std::size_t(index)); }

private:
    double measure(QChar drive_letter);

    const DosFs& m_fs;
    bool m_large_disk = false;
    bool m_base_pending = true;
    std::int64_t m_base = 0;
    std::array<double, samples + 1> m_history{}; // index 0 unused
};

} // namespace zr
