#pragma once

#include <QWidget>

#include <array>
#include <optional>

class QLabel;

namespace zr {

// The toolbar Sym1: ten picture buttons Symb(0..9) with tool tips, which also name them to a
// screen reader, the labels beside the first two, the decorative grip Image4 and the separator
// lines between groups. The button under the mouse gets a raised frame drawn on the panel
// around it, which stays until another button is hovered.
class Toolbar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int button_count = 10;

    explicit Toolbar(QWidget* parent = nullptr);

    std::array<QWidget*, button_count> Symb{};
    QLabel* Label1; // "Öffnen", on Symb(2)
    QLabel* Label3; // "Kopieren", on Symb(0)
    QWidget* Image4;
    QWidget* Line4;
    QWidget* Line5;
    QWidget* Line10;
    QWidget* Line11;
    QWidget* Line12;
    QWidget* Line13;

    // The button indexes from left to right.
    static std::array<int, button_count> screen_order();
    // The button whose frame is drawn; empty until one is hovered.
    std::optional<int> hovered() const { return m_hovered; }
    // Where a menu popped up from button index shows: under the button, in screen coordinates.
    QPoint menu_position(int index) const;

signals:
    void button_clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_buttons();
    void build_lines();
    int index_of(const QObject* watched) const;
    void hover(int index);
    void paint_button(int index);

    std::optional<int> m_hovered;
    std::optional<int> m_pressed;
};

} // namespace zr
