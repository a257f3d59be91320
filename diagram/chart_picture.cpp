/*
 * Paints chart frames into an off-screen image and shows that image in the widget. draw replaces
 * the whole picture; paintEvent only copies the image, so a repaint never redraws the lines.
 */
#include "chart_picture.h"

#include "free_space_chart.h"

#include <QPainter>

namespace zr {

ChartPicture::ChartPicture(QSize size, QWidget* parent)
    : QWidget(parent), m_image(size, QImage::Format_RGB32) {
    m_image.fill(Qt::black);
    setFixedSize(size);
    // The image covers the whole fixed-size widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartPicture::draw(const ChartFrame& frame) {
    m_image.fill(Qt::black);
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const ChartLine& line : frame.lines) {
        QPen pen(QColor::fromRgb(QRgb(line.colour)));
        pen.setWidth(1);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        const QPoint from = line.from.toPoint();
        const QPoint to = line.to.toPoint();
        // Endpoints that round to the same pixel are drawn as a single point.
        if (from == to)
            painter.drawPoint(from);
        else
            painter.drawLine(from, to);
    }
    painter.end();
    // Only schedules a repaint; the widget shows the new image on its next paint event.
    update();
}

void ChartPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

} // namespace zr
