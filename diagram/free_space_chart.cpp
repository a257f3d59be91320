/*
 * Keeps a 250-sample strip chart of how much a drive's free space has shrunk since a base. Each
 * tick measures, shifts the history left, appends the newest difference and returns the lines for
 * a cleared picture; a value leaving the 0 to 80 band clears the history and takes a new base on
 * the next tick.
 */
#include "free_space_chart.h"

#include "free_disk_space.h"

#include <cmath>

namespace zr {

namespace {

constexpr double middle_line = 40;
constexpr double grid_step = 25;
constexpr double grid_height = 200;
constexpr double marker_height = 100;
constexpr double chart_height = 80;

std::int64_t units_of(double bytes) {
    return std::int64_t(std::trunc(bytes / FreeSpaceChart::bytes_per_unit));
}

} // namespace

FreeSpaceChart::FreeSpaceChart(const DosFs& fs) : m_fs(fs) {}

double FreeSpaceChart::measure(QChar drive_letter) {
    std::optional<double> value = freediskspace(m_fs, drive_letter, m_large_disk);
    // An overflow switches to large-disk mode for good; nothing sets it back.
    if (!value) {
        m_large_disk = true;
        value = freediskspace(m_fs, drive_letter, true);
    }
    const double measured = value.value_or(0.0);
    // Large-disk values are scaled so units_of gives a thousand units per GiB: 2.5 becomes
    // 2,560,000,000, that is 2500 units.
    return m_large_disk ? measured * 1'024'000'000.0 : measured;
}

ChartFrame FreeSpaceChart::tick(QChar drive_letter) {
    ChartFrame frame;
    const double bytes = measure(drive_letter);
    frame.free_megabytes = units_of(bytes);

    const bool base_tick = m_base_pending;
    if (base_tick) {
        m_base_pending = false;
        m_base = units_of(bytes);
    }

    // Grid lines stand at x = -1, 24, ..., 249: eleven lines.
    for (double x = -1; x <= samples - 1; x += grid_step)
        frame.lines.append({{x, 0}, {x, grid_height}, grid_colour});

    QPointF current(0, 0);
    const auto draw_to = [&](QPointF point) {
        frame.lines.append({current, point, drawing_colour});
        current = point;
    };
    for (int i = 1; i < samples; ++i) {
        // Index 250 feeds 249, so after the loop every older sample has moved one place left.
        m_history[std::size_t(i)] = m_history[std::size_t(i) + 1];
        const double value = m_history[std::size_t(i)];
        // The pen starts at (0, 0), and a value is drawn at 40 plus its value, so a shrinking
        // drive plots below the middle.
        draw_to({double(i), middle_line + value});
        if (value == base_marker) {
            frame.lines.append({{double(i), 0}, {double(i), marker_height}, marker_colour});
            // After a base marker the line starts again from the middle line.
            current = {double(i), middle_line};
        }
    }
    double& newest = m_history[samples];
    // For a base of 5000 units and 4950 now, newest is 50 and plots at 90.
    newest = base_tick ? base_marker : double(m_base - units_of(bytes));
    draw_to({double(samples), middle_line + newest});

    // A plot point above 80 or below 0, such as 90, clears the history and takes a new base on the
    // next tick.
    if (middle_line + newest > chart_height || middle_line + newest < 0) {
        m_history.fill(0);
        m_base_pending = true;
    }
    return frame;
}

} // namespace zr
