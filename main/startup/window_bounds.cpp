/*
 * Turns the profile's bounds in twips into pixels and fits a wanted rectangle onto the work area.
 * The conversion rounds at 15 twips per pixel after clamping each value. The fitting clamps the
 * size first. It then moves the rectangle to the work area's corner when too little of it
 * overlaps, and it never lets the top sit above the work area.
 */
#include "window_bounds.h"

#include <algorithm>
#include <cmath>

namespace zr {

namespace {

constexpr int twips_per_pixel = 15;
constexpr int min_width = 320;
constexpr int min_height = 240;
// How much of a window must lie on the work area for it to be reachable with the mouse.
constexpr int min_visible = 48;
constexpr double far_away = 1'000'000;

// Missing numbers count as zero, and NaN or infinity gives 0. Clamping to a million twips before
// dividing keeps lround within int range; for example, 1500 twips gives 100 pixels and 1e12 gives
// 66667.
int pixels_of(NumberValue twips) {
    const double value = number_or_zero(twips);
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::lround(std::clamp(value, -far_away, far_away) / twips_per_pixel));
}

} // namespace

QRect window_bounds_from_twips(NumberValue left, NumberValue top, NumberValue width,
                               NumberValue height) {
    return {pixels_of(left), pixels_of(top), std::max(pixels_of(width), 0),
            std::max(pixels_of(height), 0)};
}

QRect visible_window_bounds(const QRect& wanted, const QRect& work_area) {
    // The lower bound is 320, or the work area's width when that is narrower, and max(…, 1) keeps
    // the bounds ordered for an empty work area; a wanted width of 100 on a 1920-wide area becomes
    // 320.
    const int width = std::clamp(wanted.width(), std::min(min_width, work_area.width()),
                                 std::max(work_area.width(), 1));
    const int height = std::clamp(wanted.height(), std::min(min_height, work_area.height()),
                                  std::max(work_area.height(), 1));
    QRect bounds(wanted.topLeft(), QSize(width, height));
    const QRect visible = bounds.intersected(work_area);
    // At least 48 pixels must show each way, or the whole side when the window is smaller; a
    // 640-wide window with only 30 columns on screen goes to the top-left corner.
    if (visible.width() < std::min(min_visible, width) ||
        visible.height() < std::min(min_visible, height))
        bounds.moveTopLeft(work_area.topLeft());
    // The title bar stays reachable.
    if (bounds.top() < work_area.top())
        bounds.moveTop(work_area.top());
    return bounds;
}

} // namespace zr
