/*
 * Draws a toolbar button with its picture at the left, a caption label starting at x = 24, and an
 * optional four-line border. Mouse moves and presses are sent on as signals for the owner to act
 * on, and set_border repaints only when the border changes.
 */
#include "help_button.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zr {

namespace {

constexpr int picture_left = 4;
constexpr int caption_left = 24;

} // namespace

HelpButton::HelpButton(const QPixmap& picture, const QString& caption, QWidget* parent)
    : QAbstractButton(parent), m_picture(picture), m_caption(new QLabel(caption, this)) {
    setAccessibleName(caption);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setMouseTracking(true);
    // The caption is part of the button: the mouse over it is the mouse over the button.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_caption->move(caption_left, 0);
}

// The early return keeps a stream of mouse moves from repainting again and again.
void HelpButton::set_border(ButtonBorder border) {
    if (m_border == border)
        return;
    m_border = border;
    update();
}

// The picture is centred vertically: a 24 px button and a 16 px picture give y = 4. A raised
// border is light at the top and left and dark at the bottom and right; sunken swaps the two.
void HelpButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(picture_left, (height() - m_picture.height()) / 2, m_picture);
    if (m_border == ButtonBorder::none)
        return;
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor top_left = m_border == ButtonBorder::raised ? light : dark;
    const QColor bottom_right = m_border == ButtonBorder::raised ? dark : light;
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(top_left);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(bottom_right);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
}

void HelpButton::resizeEvent(QResizeEvent*) {
    // The width is clamped so a button narrower than 24 px gives the caption zero width rather
    // than a negative one.
    m_caption->setGeometry(caption_left, 0, std::max(width() - caption_left, 0), height());
}

void HelpButton::mouseMoveEvent(QMouseEvent* event) {
    emit mouse_moved();
    QAbstractButton::mouseMoveEvent(event);
}

// The press is accepted without the base handler, so the button never goes down and a mouse click
// does not also emit clicked; the action runs once, through mouse_pressed.
void HelpButton::mousePressEvent(QMouseEvent* event) {
    emit mouse_pressed();
    event->accept();
}

} // namespace zr
