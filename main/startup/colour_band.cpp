/*
 * Yields one rounded green value per band line, moving in quarter steps between 128 and 255.
 */
#include "colour_band.h"

#include <cmath>

namespace zr {

std::vector<int> colour_band_greens() {
    constexpr int lines = 10001;
    std::vector<int> greens;
    greens.reserve(lines);
    double green = 105.75;
    double step = 0.25;
    for (int line = 0; line < lines; ++line) {
        greens.push_back(static_cast<int>(std::lround(green)));
        // The step turns before it is added: at 254.75 the next value would reach 255, so green
        // falls to 254.5 instead.
        if ((step > 0 && green + step >= 255) || (step < 0 && green + step <= 128))
            step = -step;
        green += step;
    }
    return greens;
}

} // namespace zr
