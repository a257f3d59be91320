/*
 * Computes, in twips, where each part of the main window goes, from a snapshot of sizes and
 * visibility flags, without touching any widget. layout_main_window returns nothing while the
 * window is minimised. Otherwise it docks the menu strip, toolbar and address row at the top and
 * the status bar at the bottom. The height left between them is shared by the optional left panel
 * Additional and the right panel Additional_b, which a splitter of pane_gap width separates. Any
 * size that would be negative is clamped to zero.
 */
#include "main_window_layout.h"

#include <algorithm>

namespace zr {

namespace {

using namespace main_window_size;

int at_least_zero(int value) {
    return std::max(value, 0);
}

// With the toolbar and address row both visible, the panes start at 330 + 390 + 255 = 975 twips.
int top_of_panes(const MainWindowLayoutInput& in) {
    int top = menu_strip_height;
    if (in.toolbar_visible)
        top += toolbar_height;
    if (in.address_row_visible)
        top += address_row_height;
    return top;
}

// Every bar gets a rectangle even when it is hidden. The toolbar always starts at 330. The address
// row starts at 720 below a visible toolbar and at 330 otherwise. The status bar stays pinned to
// the bottom edge.
void place_docked_bars(const MainWindowLayoutInput& in, MainWindowLayout& out) {
    out.Sym2 = QRect(0, 0, in.inner_width, menu_strip_height);
    const int toolbar_top = menu_strip_height;
    out.Sym1 = QRect(0, toolbar_top, in.inner_width, toolbar_height);
    const int address_top = toolbar_top + (in.toolbar_visible ? toolbar_height : 0);
    out.Sym3 = QRect(0, address_top, in.inner_width, address_row_height);
    out.Statusbar1 =
        QRect(0, in.inner_height - status_bar_height, in.inner_width, status_bar_height);
}

} // namespace

std::optional<MainWindowLayout> layout_main_window(const MainWindowLayoutInput& in) {
    if (in.minimised)
        return std::nullopt;
    MainWindowLayout out;
    place_docked_bars(in, out);

    out.additional_width = in.additional_width;
    // A stored width wider than the window shrinks to 90 percent of the inner width: with an inner
    // width of 2000 and the default 2775, the width becomes qRound(1800) = 1800.
    if (out.additional_width > in.inner_width)
        out.additional_width = at_least_zero(qRound(0.9 * in.inner_width));
    // A hidden left panel takes no width, but Additional still gets a rectangle of the stored
    // width.
    const int left_width = in.additional_visible ? out.additional_width : 0;

    const int top = top_of_panes(in);
    const int bottom = in.status_bar_visible ? status_bar_height : 0;
    // For example, an inner height of 6000 with all bars visible gives 6000 - 975 - 270 = 4755.
    const int panel_height = at_least_zero(in.inner_height - top - bottom);
    out.Additional = QRect(0, top, out.additional_width, panel_height);
    // With an inner width of 9000 and a visible left panel of 2775, the right panel starts at 2835
    // and is 6165 wide. When the left panel is hidden, it starts at 60.
    out.Additional_b = QRect(left_width + pane_gap, top,
                             at_least_zero(in.inner_width - left_width - pane_gap), panel_height);

    // The lists sit list_top below their panel's top: with 4755, each list is 4545 high.
    const int list_height = at_least_zero(panel_height - list_top);
    out.caption_width[0] = out.Additional_b.width();
    out.list_size[0] = QSize(out.Additional_b.width(), list_height);
    out.caption_width[1] = out.additional_width;
    out.list_size[1] = QSize(out.additional_width, list_height);

    out.address_line_width = at_least_zero(in.inner_width - address_line_margin);
    // This follows the menu tick, not status_bar_visible.
    out.Picture2_visible = in.status_bar_ticked;
    // The splitter is always placed at the stored left width; whether it shows depends on
    // splitter_visible.
    out.Image3 = QRect(out.additional_width, top, pane_gap, panel_height);
    out.splitter_visible = in.additional_visible;
    return out;
}

} // namespace zr
