#pragma once

#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <array>
#include <optional>

namespace zr {

constexpr int twips_per_pixel = 15;

// Twips to whole screen pixels, rounded.
inline int pixels(int twips) {
    return qRound(twips / double(twips_per_pixel));
}

// The main window's heights and widths of its fixed parts, in twips.
namespace main_window_size {
constexpr int menu_strip_height = 330;  // Sym2
constexpr int toolbar_height = 390;     // Sym1
constexpr int address_row_height = 255; // Sym3
constexpr int status_bar_height = 270;  // Statusbar1
constexpr int pane_gap = 60;            // the splitter's width
constexpr int list_top = 210;           // ListView1 in its panel
constexpr int caption_height = 225;     // Label12
constexpr int address_line_margin = 2310;
} // namespace main_window_size

// What the layout reads from the window. Sizes in twips.
struct MainWindowLayoutInput {
    bool minimised = false;
    int inner_width = 0;
    int inner_height = 0;
    int additional_width = 2775;
    bool additional_visible = false;
    bool toolbar_visible = true;
    bool address_row_visible = true;
    bool status_bar_visible = true;
    // The tick of symbolleisten_statusleiste.
    bool status_bar_ticked = true;
};

// Where the main window's parts go, in twips of the window's inner area. The caption Label12(i)
// sits at the top of its panel, the list ListView1(i) at list_top below it; panes are indexed
// as the lists are: 0 in Additional_b, 1 in Additional.
struct MainWindowLayout {
    int additional_width = 0;
    QRect Sym2;
    QRect Sym1;
    QRect Sym3;
    QRect Statusbar1;
    QRect Additional;
    QRect Additional_b;
    std::array<int, 2> caption_width{};
    std::array<QSize, 2> list_size{};
    int address_line_width = 0; // Text1
    bool Picture2_visible = false;
    QRect Image3;
    bool splitter_visible = false;
};

// The placement of the window's parts; empty while the window is minimised, when nothing is
// to be done. A size that would come out negative is 0.
std::optional<MainWindowLayout> layout_main_window(const MainWindowLayoutInput& in);

} // namespace zr
