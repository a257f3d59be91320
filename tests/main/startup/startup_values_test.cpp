#include "main/startup/colour_band.h"
#include "main/startup/window_bounds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zr {

TEST(ColourBand, RisesToTheTopThenSwingsBetweenItsBounds) {
    const std::vector<int> greens = colour_band_greens();
    ASSERT_EQ(greens.size(), 10001u);
    EXPECT_EQ(greens[0], 106);   // 105.75
    EXPECT_EQ(greens[4], 107);   // 106.75
    EXPECT_EQ(greens[596], 255); // 254.75, the last value going up
    EXPECT_EQ(greens[597], 255); // 254.5 on the way down
    EXPECT_EQ(greens[598], 254); // 254.25
    const auto after_peak = greens.begin() + 597;
    EXPECT_EQ(*std::min_element(after_peak, greens.end()), 128);
    EXPECT_EQ(*std::max_element(greens.begin(), greens.end()), 255);
    // 128.25 is the lowest drawn value; the band then rises again.
    const auto low = std::find(after_peak, greens.end(), 128);
    ASSERT_NE(low, greens.end());
    EXPECT_GT(*(low + 4), 128);
}

TEST(WindowBounds, KeepsTheWindowUsableAndOnTheWorkArea) {
    const QRect area(0, 0, 1024, 738);
    struct Case {
        QRect wanted;
        QRect shown;
    };
    const Case cases[] = {
        {{100, 100, 600, 400}, {100, 100, 600, 400}},
        {{-6000, -6000, 600, 400}, {0, 0, 600, 400}}, // off the screen
        {{900, 600, 600, 400}, {900, 600, 600, 400}}, // partly on it: left alone
        {{1000, 730, 600, 400}, {0, 0, 600, 400}},    // too little on it
        {{100, 100, 0, 0}, {100, 100, 320, 240}},     // no size
        {{0, 0, 90000, 90000}, {0, 0, 1024, 738}},    // larger than the screen
        {{100, -20, 600, 400}, {100, 0, 600, 400}},   // title bar above the screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(visible_window_bounds(c.wanted, area), c.shown) << c.wanted.x();
    EXPECT_EQ(window_bounds_from_twips(1500, -1500, 9000, 6000), QRect(100, -100, 600, 400));
    EXPECT_EQ(window_bounds_from_twips(1e12, std::nullopt, -1e12, 15), QRect(66667, 0, 0, 1));
}

} // namespace zr
