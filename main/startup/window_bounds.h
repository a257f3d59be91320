#pragma once

#include "common/data_file.h"

#include <QRect>

namespace zr {

// The main window's bounds in pixels for the profile's left, top, width and height in twips;
// numbers out of any sensible range are held to it.
QRect window_bounds_from_twips(NumberValue left, NumberValue top, NumberValue width,
                               NumberValue height);

// Where a window of the wanted bounds is shown: no smaller than a usable size, no larger than
// the work area, and moved back onto the work area when too little of it would be there.
QRect visible_window_bounds(const QRect& wanted, const QRect& work_area);

} // namespace zr
