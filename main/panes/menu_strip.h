#pragma once

#include <QWidget>

#include <array>

class QMenu;

namespace zr {

// The menu strip Sym2: six picture buttons menue_1(0..5) with the menu titles, which pop up the
// window's menus, and the decorative grip Image5. A hovered button shows a raised frame, a
// pressed one a sunken frame until its menu has closed.
class MenuStrip final : public QWidget {
    Q_OBJECT
public:
    enum class Frame { none, raised, pressed };
    static constexpr int button_count = 6;

    explicit MenuStrip(QWidget* parent = nullptr);

    std::array<QWidget*, button_count> menue_1{};
    QWidget* Image5;

    // The menu button index pops up when pressed; none by default.
    void set_menu(int index, QMenu* menu);
    // Pops the menu up under button index, the button drawn pressed until the menu closes.
    void pop_up(int index, QMenu& menu);
    Frame frame(int index) const;
    void clear_frames();

signals:
    // A button was pressed; sent before its frame is drawn and its menu pops up, so the
    // window can give the active pane's list the focus first.
    void pressed(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int index_of(const QObject* watched) const;
    void show_only(int index, Frame frame);
    void button_pressed(int index);
    void paint_button(int index);

    std::array<Frame, button_count> m_frames{};
    std::array<QMenu*, button_count> m_menus{};
};

} // namespace zr
