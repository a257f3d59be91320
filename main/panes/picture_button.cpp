#include "picture_button.h"

#include <QMouseEvent>

namespace zr {

PictureButton::PictureButton(const QString& accessible_name, QWidget* parent)
    : QAbstractButton(parent) {
    setAccessibleName(accessible_name);
    setFocusPolicy(Qt::NoFocus);
    // The colours of a plain picture box, which the themes set.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
}

void PictureButton::paintEvent(QPaintEvent*) {}

// The owner decides what a press means; the button's own pressed state would only linger.
void PictureButton::mousePressEvent(QMouseEvent* event) {
    event->ignore();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    event->ignore();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) {
    event->ignore();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    event->ignore();
}

} // namespace zr
