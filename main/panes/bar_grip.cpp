#include "bar_grip.h"

#include <QPainter>

namespace zr {

// Draws each of the two lines as a light column with a dark column to its right, at x 0–1 and 3–4,
// over the full height.
void BarGrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int bottom = height() - 1;
    for (const int x : {0, 3}) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(x, 0, x, bottom);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(x + 1, 0, x + 1, bottom);
    }
}

} // namespace zr
