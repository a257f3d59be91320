#pragma once

#include <QRect>
#include <QSize>

namespace zr {

// Where the viewer's window and its parts go, worked out in twips and given in pixels.
class HelpLayout {
public:
    static constexpr int twips_per_pixel = 15;
    static constexpr int window_width = 8400;
    static constexpr int window_height = 6600;
    static constexpr int toolbar_height = 480;
    static constexpr int list_left = 60;
    static constexpr int list_top = 600;
    static constexpr int list_width = 3495;
    static constexpr int text_left = 3600;
    static constexpr int text_top = 480;
    static constexpr int button_width = 1215;
    static constexpr int button_height = 360;

    // The window centred on the screen, 120 twips above the middle.
    static QRect window_bounds(QSize screen);
    // The list and the text area for the window's inner size; never of negative size.
    static QRect list_bounds(QSize inner);
    static QRect text_bounds(QSize inner);
    // The toolbar button of index 0 ("Kopieren") or 1 ("Drucken") on the toolbar strip.
    static QRect button_bounds(int index);

    static int pixels(int twips) { return twips / twips_per_pixel; }
};

} // namespace zr
