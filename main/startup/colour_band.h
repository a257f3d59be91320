#pragma once

#include <vector>

namespace zr {

// The green parts of the start-up window's colour band, one per line of its 10 001: from
// 105.75 up by a quarter per line until 255 is reached, then down until 128 is reached, and
// so on, each rounded to a whole number. The line that reaches a bound is never drawn.
std::vector<int> colour_band_greens();

} // namespace zr
