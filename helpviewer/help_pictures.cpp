/*
 * Draws the viewer's pictures with QPainter into transparent pixmaps. Each drawing uses a 16-unit
 * grid that is scaled to the requested size, so one routine serves 16 and 32 px. Nothing is
 * cached, and every call draws anew. Most coordinates fall on half units, which puts thin strokes
 * on pixel centres at 16 px. icon bundles both sizes.
 */
#include "help_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace zr {

namespace {

// Every picture is drawn on a 16 by 16 grid.
constexpr double grid = 16.0;

// Rules lines every 2 units, starting 2.5 below the top and stopping 1 above the bottom. For a
// sheet spanning 1.5 to 11.5, that gives rows 4, 6, 8 and 10.
void sheet(QPainter& p, QRectF r, QColor paper) {
    p.setPen(QPen(QColor(64, 64, 64), 0.8));
    p.setBrush(paper);
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 120, 140), 0.7));
    for (double y = r.top() + 2.5; y < r.bottom() - 1.0; y += 2.0)
        p.drawLine(QPointF(r.left() + 1.5, y), QPointF(r.right() - 1.5, y));
}

// The pages are drawn first, and the cover, shifted up and left, is painted over them, so only the
// page edges at the right and bottom stay visible.
void book(QPainter& p) {
    // pages seen from the side, then the cover over them
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.setBrush(QColor(250, 248, 235));
    p.drawRect(QRectF(4.5, 2.5, 9.5, 11.5));
    p.setBrush(QColor(30, 70, 160));
    p.setPen(QPen(QColor(15, 35, 90), 0.8));
    p.drawRect(QRectF(2.5, 1.5, 10.0, 11.5));
    p.setPen(QPen(QColor(120, 160, 230), 1.0));
    p.drawLine(QPointF(4.0, 2.5), QPointF(4.0, 12.0));
    p.setPen(QPen(QColor(235, 200, 80), 1.0));
    p.drawLine(QPointF(6.0, 5.0), QPointF(11.0, 5.0));
    p.drawLine(QPointF(6.0, 7.0), QPointF(10.0, 7.0));
}

// The outline cuts off the bottom-right corner. Rules fall at 4.5, 6.5, 8.5 and 10.5, and the fold
// triangle is filled a shade darker over the cut.
void note(QPainter& p) {
    QPainterPath outline;
    outline.moveTo(2.5, 1.5);
    outline.lineTo(13.5, 1.5);
    outline.lineTo(13.5, 11.0);
    outline.lineTo(10.0, 14.5);
    outline.lineTo(2.5, 14.5);
    outline.closeSubpath();
    p.setPen(QPen(QColor(120, 100, 20), 0.8));
    p.setBrush(QColor(255, 236, 120));
    p.drawPath(outline);
    p.setPen(QPen(QColor(150, 130, 60), 0.7));
    for (double y = 4.5; y < 11.0; y += 2.0)
        p.drawLine(QPointF(4.0, y), QPointF(12.0, y));
    QPainterPath fold;
    fold.moveTo(13.5, 11.0);
    fold.lineTo(10.0, 11.0);
    fold.lineTo(10.0, 14.5);
    p.setBrush(QColor(225, 200, 90));
    p.drawPath(fold);
}

// The second sheet is drawn later and overlaps the first, lower right.
void copy(QPainter& p) {
    sheet(p, QRectF(1.5, 1.5, 8.0, 10.0), Qt::white);
    sheet(p, QRectF(6.5, 4.5, 8.0, 10.0), QColor(235, 242, 255));
}

// Paper feeds in at the top, then the body, then the output sheet over the body's lower edge, with
// a green status dot.
void printer(QPainter& p) {
    p.setPen(QPen(QColor(64, 64, 64), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7.0, 5.0));
    p.setBrush(QColor(190, 190, 190));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13.0, 5.5), 1.0, 1.0);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 7.0, 4.0));
    p.setPen(QPen(QColor(40, 160, 60), 1.2));
    p.drawPoint(QPointF(12.5, 8.5));
}

} // namespace

// At size 32 the scale is 2.0. A key that matches no drawing leaves the pixmap fully transparent.
QPixmap HelpPictures::picture(const QString& key, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / grid, size / grid);
    if (key == u"Buch")
        book(painter);
    else if (key == u"Notiz")
        note(painter);
    else if (key == u"Kopieren")
        copy(painter);
    else if (key == u"Drucken")
        printer(painter);
    return pixmap;
}

// Carries both sizes so each view can use the pixmap closest to its icon size.
QIcon HelpPictures::icon(const QString& key) {
    QIcon icon;
    icon.addPixmap(picture(key, 16));
    icon.addPixmap(picture(key, 32));
    return icon;
}

} // namespace zr
