/*
 * Maps the fixed twip layout of the window to pixels at 15 twips per pixel. Integer division
 * rounds toward zero, and clamping keeps the list and text sizes from going negative.
 */
#include "help_layout.h"

#include <algorithm>

namespace zr {

namespace {

constexpr int above_middle = 120;
constexpr int list_bottom_gap = 120;
constexpr int button_left = 60;
constexpr int button_top = 45;
constexpr int button_gap = 60;

int twips(int pixels) {
    return pixels * HelpLayout::twips_per_pixel;
}

int positive_pixels(int twips) {
    return HelpLayout::pixels(std::max(twips, 0));
}

} // namespace

// For a 1024 by 768 screen, the twips are 15360 and 11520. Left is (15360 - 8400) / 2 = 3480, or
// 232 px, and top is (11520 - 6600) / 2 - 120 = 2340, or 156 px, with a size of 560 by 440 px. A
// screen smaller than the window gives negative offsets.
QRect HelpLayout::window_bounds(QSize screen) {
    const int left = (twips(screen.width()) - window_width) / 2;
    const int top = (twips(screen.height()) - window_height) / 2 - above_middle;
    return {pixels(left), pixels(top), pixels(window_width), pixels(window_height)};
}

// For an inner height of 440 px, the height is 6600 - 600 - 120 = 5880 twips, which is 392 px.
QRect HelpLayout::list_bounds(QSize inner) {
    return {pixels(list_left), pixels(list_top), pixels(list_width),
            positive_pixels(twips(inner.height()) - list_top - list_bottom_gap)};
}

QRect HelpLayout::text_bounds(QSize inner) {
    return {pixels(text_left), pixels(text_top), positive_pixels(twips(inner.width()) - text_left),
            positive_pixels(twips(inner.height()) - text_top)};
}

// Index 0 starts at 60 twips (4 px) and index 1 at 60 + 1215 + 60 = 1335 twips (89 px). Both are
// 81 by 24 px, 3 px from the top.
QRect HelpLayout::button_bounds(int index) {
    const int left = button_left + index * (button_width + button_gap);
    return {pixels(left), pixels(button_top), pixels(button_width), pixels(button_height)};
}

} // namespace zr
