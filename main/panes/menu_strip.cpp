/*
 * Builds the menu strip Sym2 from a table of six titled buttons plus a grip, and converts every
 * twip position to pixels. The strip installs itself as event filter on each button and takes over
 * its painting: it draws the title text and a frame chosen from m_frames. Entering or moving over
 * a button raises its frame. A press emits pressed and then pops up the menu set for that index.
 * show_only keeps at most one button framed at a time, and a one-shot aboutToHide connection
 * clears the frames when the popped-up menu closes.
 */
#include "menu_strip.h"

#include "bar_grip.h"
#include "main_window_layout.h"
#include "picture_button.h"

#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace zr {

namespace {

// A button's left edge and width in twips, and the title drawn on it.
struct StripButton {
    int left;
    int width;
    const char* title;
};

// Index i of this table is the index of menue_1, m_menus and m_frames. For example, the first
// button starts at 135 twips, which is 9 pixels, and is 38 pixels wide.
constexpr std::array<StripButton, MenuStrip::button_count> strip_buttons{{
    {135, 570, "Datei"},
    {720, 705, "Ansicht"},
    {1440, 1065, "Datenträger"},
    {2520, 840, "Optionen"},
    {3375, 765, "Gehe zu"},
    {4155, 255, "?"},
}};

// Twips, like the table. title_pixel_size, by contrast, is in screen pixels.
constexpr int button_top = 15;
constexpr int title_pixel_size = 11;
constexpr int button_height = 285;

// The titles are drawn in the small type the strip was laid out for.
QFont title_font(QFont font) {
    font.setPixelSize(title_pixel_size);
    return font;
}

} // namespace

MenuStrip::MenuStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Sym2"));
    setAccessibleName(QString::fromUtf8("Menüleiste"));
    // 330 twips / 15 = 22 pixels.
    setFixedHeight(pixels(main_window_size::menu_strip_height));
    for (int i = 0; i < button_count; ++i) {
        const StripButton& entry = strip_buttons[std::size_t(i)];
        auto* button = new PictureButton(QString::fromUtf8(entry.title), this);
        // All six buttons share this object name; the filter tells them apart by pointer in
        // index_of.
        button->setObjectName(QStringLiteral("menue_1"));
        button->setGeometry(pixels(entry.left), pixels(button_top), pixels(entry.width),
                            pixels(button_height));
        // Tracking lets MouseMove reach the filter without a mouse button held, so hovering raises
        // the frame.
        button->setMouseTracking(true);
        button->setFont(title_font(button->font()));
        button->installEventFilter(this);
        // A screen reader's press opens the menu as a mouse press does.
        connect(button, &QAbstractButton::clicked, this, [this, i] { button_pressed(i); });
        menue_1[std::size_t(i)] = button;
    }
    Image5 = new BarGrip(this);
    Image5->setObjectName(QStringLiteral("Image5"));
    // At 45 twips in from the top left, which is 3 pixels, and 5 by 16 pixels in size.
    Image5->setGeometry(pixels(45), pixels(45), pixels(75), pixels(240));
}

// Out-of-range indices are ignored. A null menu makes a press only draw the button pressed.
void MenuStrip::set_menu(int index, QMenu* menu) {
    if (index >= 0 && index < button_count)
        m_menus[std::size_t(index)] = menu;
}

MenuStrip::Frame MenuStrip::frame(int index) const {
    if (index < 0 || index >= button_count)
        return Frame::none;
    return m_frames[std::size_t(index)];
}

// -1 matches no index, so every frame goes back to none.
void MenuStrip::clear_frames() {
    show_only(-1, Frame::none);
}

void MenuStrip::pop_up(int index, QMenu& menu) {
    if (index < 0 || index >= button_count)
        return;
    const StripButton& entry = strip_buttons[std::size_t(index)];
    show_only(index, Frame::pressed);
    // The connection removes itself after it fires once. Without that, each popup would add
    // another clear_frames call to the same menu.
    connect(&menu, &QMenu::aboutToHide, this, &MenuStrip::clear_frames, Qt::SingleShotConnection);
    // The menu opens at the button's left edge, 300 twips (20 pixels) below the strip's top.
    menu.popup(mapToGlobal(QPoint(pixels(entry.left), pixels(button_height + 15))));
}

// Paint and MouseButtonPress are consumed, so the button's own drawing and press handling never
// run. Enter and MouseMove only change the frame and let the event go on. Objects that are not
// buttons pass through untouched.
bool MenuStrip::eventFilter(QObject* watched, QEvent* event) {
    const int index = index_of(watched);
    if (index < 0)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        paint_button(index);
        return true;
    case QEvent::Enter:
    case QEvent::MouseMove:
        show_only(index, Frame::raised);
        return false;
    case QEvent::MouseButtonPress:
        button_pressed(index);
        return true;
    default:
        return false;
    }
}

int MenuStrip::index_of(const QObject* watched) const {
    for (int i = 0; i < button_count; ++i)
        if (menue_1[std::size_t(i)] == watched)
            return i;
    return -1;
}

// Only buttons whose frame actually changes are repainted.
void MenuStrip::show_only(int index, Frame frame) {
    for (int i = 0; i < button_count; ++i) {
        const Frame wanted = i == index ? frame : Frame::none;
        if (m_frames[std::size_t(i)] != wanted) {
            m_frames[std::size_t(i)] = wanted;
            menue_1[std::size_t(i)]->update();
        }
    }
}

// Without a menu, the button stays drawn pressed until hovering or clear_frames changes its frame.
void MenuStrip::button_pressed(int index) {
    emit pressed(index);
    QMenu* menu = m_menus[std::size_t(index)];
    if (menu)
        pop_up(index, *menu);
    else
        show_only(index, Frame::pressed);
}

// The title is drawn first, and the frame lines are drawn over its edges.
void MenuStrip::paint_button(int index) {
    QWidget& button = *menue_1[std::size_t(index)];
    QPainter painter(&button);
    const QPalette& palette = button.palette();
    painter.setPen(palette.color(QPalette::ButtonText));
    painter.drawText(button.rect(), Qt::AlignCenter,
                     QString::fromUtf8(strip_buttons[std::size_t(index)].title));

    const Frame frame = m_frames[std::size_t(index)];
    if (frame == Frame::none)
        return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    // A raised frame is light at the top left and dark at the bottom right; a pressed frame swaps
    // the two colours, so the button looks sunken.
    const QColor top_left = frame == Frame::raised ? light : dark;
    const QColor bottom_right = frame == Frame::raised ? dark : light;
    // The last pixel row and column, one less than the size.
    const int right = button.width() - 1;
    const int bottom = button.height() - 1;
    painter.setPen(top_left);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(bottom_right);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
}

} // namespace zr
