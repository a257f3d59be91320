#pragma once

#include <QAbstractButton>

namespace zr {

// A picture box of the menu strip or the toolbar. It is a button to a screen reader, with the
// given name and a press action, but its owner draws it and handles its mouse events through
// an event filter. Like the picture boxes it stands for, it never takes the focus.
class PictureButton final : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const QString& accessible_name, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace zr
