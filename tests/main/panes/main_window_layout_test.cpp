/*
 * Checks two pure functions with fixed twip inputs. layout_main_window turns the window size and
 * the shown bars and panes into rectangles and sizes. drag_splitter turns a pointer move into a
 * new width for pane one plus a title caption, and updates the drag fields in ProgramState. The
 * expected numbers trace this geometry: a 330 top strip, a 390 toolbar, a 255 address row, a 270
 * status bar, a 60 splitter and a pane one 2775 wide by default.
 */
#include "main/panes/main_window_layout.h"
#include "main/panes/splitter_drag.h"
#include "main/startup/program_state.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

// Only the inner size is set; the other fields keep their defaults, which the first tests show as
// all bars shown and pane one hidden.
MainWindowLayoutInput window(int width, int height) {
    MainWindowLayoutInput in;
    in.inner_width = width;
    in.inner_height = height;
    return in;
}

// A missing layout fails the test through EXPECT and yields an empty layout, so the remaining
// checks still run.
MainWindowLayout laid_out(const MainWindowLayoutInput& in) {
    const auto layout = layout_main_window(in);
    EXPECT_TRUE(layout.has_value());
    return layout.value_or(MainWindowLayout{});
}

} // namespace

TEST(MainWindowLayoutTest, PaneZeroFillsTheWidthBesideTheGapWithoutPaneOne) {
    const MainWindowLayout layout = laid_out(window(9000, 6000));
    // Pane 0 starts at x 60, after a gap as wide as the splitter, so it is 9000 - 60 = 8940 wide;
    // its list is 210 shorter than the pane, 4755 becomes 4545.
    EXPECT_EQ(layout.Additional_b, QRect(60, 975, 8940, 4755));
    EXPECT_EQ(layout.caption_width[0], 8940);
    EXPECT_EQ(layout.list_size[0], QSize(8940, 4545));
    EXPECT_FALSE(layout.splitter_visible);
    EXPECT_EQ(layout.additional_width, 2775);
}

TEST(MainWindowLayoutTest, PaneOneSitsLeftOfTheSplitter) {
    MainWindowLayoutInput in = window(9000, 6000);
    in.additional_visible = true;
    const MainWindowLayout layout = laid_out(in);
    // Pane one takes 0 to 2775, the 60-wide splitter follows, and pane 0 fills the rest: 9000 -
    // 2835 = 6165.
    EXPECT_EQ(layout.Additional, QRect(0, 975, 2775, 4755));
    EXPECT_EQ(layout.Image3, QRect(2775, 975, 60, 4755));
    EXPECT_TRUE(layout.splitter_visible);
    EXPECT_EQ(layout.Additional_b, QRect(2835, 975, 6165, 4755));
    EXPECT_EQ(layout.list_size[1], QSize(2775, 4545));
    EXPECT_EQ(layout.caption_width[1], 2775);
    EXPECT_EQ(layout.list_size[0], QSize(6165, 4545));
}

struct BarsCase {
    bool toolbar;
    bool address_row;
    bool status_bar;
    int panes_top;
    int panes_height;
    int address_row_top;
};

class MainWindowBarsTest : public ::testing::TestWithParam<BarsCase> {};

TEST_P(MainWindowBarsTest, PanesStartBelowTheShownBarsAndReachTheStatusBarOrTheBottom) {
    const BarsCase& c = GetParam();
    MainWindowLayoutInput in = window(9000, 6000);
    in.toolbar_visible = c.toolbar;
    in.address_row_visible = c.address_row;
    in.status_bar_visible = c.status_bar;
    const MainWindowLayout layout = laid_out(in);
    EXPECT_EQ(layout.Additional_b.top(), c.panes_top);
    EXPECT_EQ(layout.Additional_b.height(), c.panes_height);
    EXPECT_EQ(layout.Additional.top(), c.panes_top);
    EXPECT_EQ(layout.Sym2, QRect(0, 0, 9000, 330));
    EXPECT_EQ(layout.Sym3.top(), c.address_row_top);
    EXPECT_EQ(layout.Statusbar1, QRect(0, 5730, 9000, 270));
}

// In the first row, 330 strip + 390 toolbar + 255 address row puts the panes at 975, and the
// status bar at 5730 leaves 5730 - 975 = 4755; without the status bar the panes reach 6000.
INSTANTIATE_TEST_SUITE_P(Bars, MainWindowBarsTest,
                         ::testing::Values(BarsCase{true, true, true, 975, 4755, 720},
                                           BarsCase{false, true, false, 585, 5415, 330},
                                           BarsCase{false, false, false, 330, 5670, 330},
                                           BarsCase{true, false, true, 720, 5010, 720},
                                           BarsCase{false, true, true, 585, 5145, 330}));

struct NarrowCase {
    int inner_width;
    bool pane_one_shown;
    int additional_width;
};

class MainWindowNarrowTest : public ::testing::TestWithParam<NarrowCase> {};

TEST_P(MainWindowNarrowTest, PaneOneWiderThanTheWindowShrinksToNinetyPercent) {
    const NarrowCase& c = GetParam();
    MainWindowLayoutInput in = window(c.inner_width, 6000);
    in.additional_visible = c.pane_one_shown;
    const MainWindowLayout layout = laid_out(in);
    EXPECT_EQ(layout.additional_width, c.additional_width);
    EXPECT_EQ(layout.Image3.left(), c.additional_width);
    EXPECT_EQ(layout.list_size[1].width(), c.additional_width);
}

// Pane one is cut to 90 % of the window only when 2775 does not fit, whether or not it is shown:
// 2000 gives 1800, and 2774 gives 2497 from 2496.6.
INSTANTIATE_TEST_SUITE_P(Widths, MainWindowNarrowTest,
                         ::testing::Values(NarrowCase{2000, true, 1800},
                                           NarrowCase{2000, false, 1800},
                                           NarrowCase{2774, true, 2497},
                                           NarrowCase{2775, true, 2775},
                                           NarrowCase{9000, true, 2775}));

TEST(MainWindowLayoutTest, MinimisedWindowIsLeftAlone) {
    MainWindowLayoutInput in = window(300, 200);
    in.minimised = true;
    EXPECT_FALSE(layout_main_window(in).has_value());
}

TEST(MainWindowLayoutTest, AddressLineAndStatusPictureFollowTheWindow) {
    MainWindowLayoutInput in = window(9000, 6000);
    EXPECT_EQ(laid_out(in).address_line_width, 6690);
    // The status picture follows the status bar's tick, not the visibility field.
    EXPECT_TRUE(laid_out(in).Picture2_visible);
    in.status_bar_ticked = false;
    EXPECT_FALSE(laid_out(in).Picture2_visible);
}

TEST(MainWindowLayoutTest, TinyWindowGetsNoNegativeSizes) {
    MainWindowLayoutInput in = window(30, 600);
    in.additional_visible = true;
    const MainWindowLayout layout = laid_out(in);
    // At 30 by 600 the window is narrower than pane one plus the splitter and shorter than the
    // bars' 975 + 270, so pane 0's sizes clamp at 0.
    EXPECT_EQ(layout.Additional_b.width(), 0);
    EXPECT_EQ(layout.Additional_b.height(), 0);
    EXPECT_EQ(layout.list_size[0], QSize(0, 0));
    EXPECT_EQ(layout.address_line_width, 0);
}

TEST(MainWindowLayoutTest, TwipsBecomeWholePixels) {
    // 15 twips per pixel, rounded to the nearest whole: 4090 / 15 = 272.67 gives 273, 7 / 15 gives
    // 0, and -45 gives -3.
    EXPECT_EQ(pixels(390), 26);
    EXPECT_EQ(pixels(4090), 273);
    EXPECT_EQ(pixels(7), 0);
    EXPECT_EQ(pixels(-45), -3);
}

namespace {

// A window 9000 twips wide on a screen of 19200: pane 1 may be 1920 to 8100 wide.
SplitterMove move_to(int x) {
    SplitterMove move;
    move.additional_width = 2775;
    move.splitter_left = 2775;
    move.list_width = 2775;
    move.inner_width = 9000;
    move.screen_width = 19200;
    move.x = x;
    move.y = 500;
    return move;
}

} // namespace

struct SplitterCase {
    int x;
    std::optional<int> additional_width;
};

class SplitterDragTest : public ::testing::TestWithParam<SplitterCase> {};

TEST_P(SplitterDragTest, PaneOneStaysBetweenTenPercentOfTheScreenAndNinetyOfTheWindow) {
    ProgramState state;
    const SplitterDragResult result = drag_splitter(move_to(GetParam().x), state);
    EXPECT_EQ(result.additional_width, GetParam().additional_width);
    // The caption is the list width as a whole percent of the inner width: 2775 / 9000 = 30.8
    // gives 30.
    EXPECT_EQ(result.caption, QString(" 30 % - Zonderel"));
}

// The new width is splitter_left + x, so 300 gives 2775 + 300 = 3075. A result outside 1920 to
// 8100 gives no width rather than a clamped one, as 5326 giving 8101 and -856 giving 1919 show.
INSTANTIATE_TEST_SUITE_P(Moves, SplitterDragTest,
                         ::testing::Values(SplitterCase{300, 3075}, SplitterCase{5325, 8100},
                                           SplitterCase{5326, std::nullopt},
                                           SplitterCase{-855, 1920},
                                           SplitterCase{-856, std::nullopt}));

TEST(SplitterDragTest, CaptionShowsTheWholePercentOfPaneOnesList) {
    ProgramState state;
    SplitterMove move = move_to(30);
    move.list_width = 3150;
    EXPECT_EQ(drag_splitter(move, state).caption, QString(" 35 % - Zonderel"));
    move.list_width = 2999;
    EXPECT_EQ(drag_splitter(move, state).caption, QString(" 33 % - Zonderel"));
    move.inner_width = 0;
    // A zero inner width yields no caption.
    EXPECT_EQ(drag_splitter(move, state).caption, std::nullopt);
    EXPECT_EQ(splitter_released_caption(), "Zonderel");
}

TEST(SplitterDragTest, NewWidthFollowsThePointerFromTheSplitter) {
    ProgramState state;
    SplitterMove move = move_to(300);
    move.splitter_left = 2700;
    EXPECT_EQ(drag_splitter(move, state).additional_width, 3000);
}

TEST(SplitterDragTest, MovesAreTrackedInTheDragFields) {
    ProgramState state;
    state.drag_x = 10;
    state.drag_y = 20;
    ASSERT_TRUE(drag_splitter(move_to(300), state).additional_width);
    // The previous drag position moves into drag_prev_x and drag_prev_y, and the move's x and y
    // become the current one.
    EXPECT_EQ(state.drag_prev_x, 10);
    EXPECT_EQ(state.drag_prev_y, 20);
    EXPECT_EQ(state.drag_x, 300);
    EXPECT_EQ(state.drag_y, 500);
}

TEST(SplitterDragTest, AStepOfExactly240TwipsIsSkipped) {
    // A step of exactly 240 twips from the last drag_x, in either direction, gives no new width,
    // while 241 or more does; the caption and drag_x are updated in every case.
    for (const auto& [from, to, changes] :
         {std::tuple{100, 340, false}, std::tuple{400, 160, false}, std::tuple{100, 341, true},
          std::tuple{100, 700, true}}) {
        ProgramState state;
        state.drag_x = from;
        const SplitterDragResult result = drag_splitter(move_to(to), state);
        EXPECT_EQ(result.additional_width.has_value(), changes) << from << " to " << to;
        EXPECT_TRUE(result.caption.has_value());
        EXPECT_EQ(state.drag_x, to);
    }
}

} // namespace zr
