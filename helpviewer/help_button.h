#pragma once

#include <QAbstractButton>
#include <QPixmap>

class QLabel;

namespace zr {

enum class ButtonBorder { none, raised, sunken };

// A flat picture box of the toolbar with a small picture and a caption; a border of four
// one-pixel lines is drawn on it while the mouse is over it or presses it. To a screen reader
// it is a button named by its caption; like the picture box, it never takes the focus.
class HelpButton final : public QAbstractButton {
    Q_OBJECT
public:
    HelpButton(const QPixmap& picture, const QString& caption, QWidget* parent = nullptr);

    void set_border(ButtonBorder border);
    ButtonBorder border() const { return m_border; }
    QLabel* caption() const { return m_caption; }

signals:
    void mouse_moved();
    void mouse_pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    QLabel* m_caption;
    ButtonBorder m_border = ButtonBorder::none;
};

} // namespace zr
