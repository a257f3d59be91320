/*
 * Builds a toolbar of ten picture buttons, two text labels, a grip and three pairs of separator
 * lines from fixed tables whose positions and sizes pass through pixels(). The buttons draw
 * nothing and ignore the mouse themselves. The toolbar watches them with an event filter, paints
 * each one's icon and tracks the hovered and pressed button. It emits button_clicked with the
 * button's index for a completed left click or a screen reader's press. The hovered button's frame
 * is drawn on the toolbar itself, so a hover change repaints the toolbar rather than the button.
 */
#include "toolbar.h"

#include "bar_grip.h"
#include "main_window_layout.h"
#include "picture_button.h"

#include "common/icon_painter.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace zr {

namespace {

// What a button's picture adds to its icon.
enum class Mark { none, copy, cross, upload };

// One button's place and width, in the units pixels() converts, with its tip text, icon key and
// added mark.
struct ToolButton {
    int left;
    int width;
    const char* tip;
    const char* icon;
    Mark mark;
};

// By button index.
constexpr std::array<ToolButton, Toolbar::button_count> tool_buttons{{
    {1410, 1020, "Kopieren", "Datei", Mark::copy},
    {2655, 240, "Löschen", "Datei", Mark::cross},
    {195, 870, "Öffnen", "Ordner", Mark::none},
    {3105, 240, "Drucken", "txt", Mark::none},
    {3510, 240, "Anzeigen", "bmp", Mark::none},
    {6030, 240, "Hilfe", "l_info", Mark::none},
    {5580, 240, "Upload (FTP)", "l_pc", Mark::upload},
    {4530, 240, "CD-Wiedergabe", "cdr", Mark::none},
    {5010, 240, "Gehe zu Internetadresse", "htm", Mark::none},
    {4090, 240, "DOS-Eingabeaufforderung", "app", Mark::none},
}};

// Shared by all buttons in the same units as the table; only label_pixel_size is already in
// pixels.
constexpr int button_top = 60;
constexpr int button_height = 225;
constexpr int icon_width = 240;
constexpr int frame_margin = 45;
constexpr int label_left = 285; // inside the button, right of its icon
constexpr int label_pixel_size = 11;

// A separator is a dark and a light line side by side; one between each group of buttons.
struct SeparatorLine {
    const char* name;
    int left;
    QPalette::ColorRole colour;
};

// Each dark line has its light partner 15 units to its right.
constexpr std::array<SeparatorLine, 6> separator_lines{{
    {"Line4", 1230, QPalette::Dark},
    {"Line5", 1245, QPalette::Light},
    {"Line10", 3915, QPalette::Dark},
    {"Line11", 3930, QPalette::Light},
    {"Line12", 5415, QPalette::Dark},
    {"Line13", 5430, QPalette::Light},
}};
constexpr int line_top = 45;
constexpr int line_height = 300;

// Coordinates are in the 32-unit square that paint_icon scales to the icon size; Mark::none draws
// nothing here.
void paint_mark(QPainter& painter, Mark mark) {
    if (mark == Mark::cross) {
        painter.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(12, 14), QPointF(28, 30));
        painter.drawLine(QPointF(28, 14), QPointF(12, 30));
    } else if (mark == Mark::upload) {
        painter.setPen(QPen(QColor(20, 100, 30), 1));
        painter.setBrush(QColor(40, 170, 60));
        painter.drawPolygon(
            QPolygonF({QPointF(24, 2), QPointF(32, 12), QPointF(27, 12), QPointF(27, 22),
                       QPointF(21, 22), QPointF(21, 12), QPointF(16, 12)}));
    }
}

// The icon drawn to the size of the button's icon area.
void paint_icon(QPainter& painter, const ToolButton& button, int size) {
    painter.save();
    // Scales the 32-unit drawing to size pixels; a size of 24 gives a factor of 0.75.
    painter.scale(size / 32.0, size / 32.0);
    const QString key = QString::fromUtf8(button.icon);
    // A copy icon is the same picture drawn twice at four fifths size, the second shifted down and
    // right and drawn over the first.
    if (button.mark == Mark::copy) {
        for (QPointF offset : {QPointF(-3, -2), QPointF(8, 6)}) {
            painter.save();
            painter.translate(offset);
            painter.scale(0.8, 0.8);
            IconPainter(painter).draw(key);
            painter.restore();
        }
    } else {
        IconPainter(painter).draw(key);
        paint_mark(painter, button.mark);
    }
    painter.restore();
}

QLabel* button_label(QWidget& button, const QString& name, const QString& text) {
    auto* label = new QLabel(text, &button);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Spans from label_left to the button's right edge, so it reads the button's size and needs
    // the button placed first.
    label->setGeometry(pixels(label_left), 0, button.width() - pixels(label_left), button.height());
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPixelSize(label_pixel_size);
    label->setFont(font);
    return label;
}

} // namespace

Toolbar::Toolbar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Sym1"));
    setAccessibleName(QStringLiteral("Symbolleiste"));
    setFixedHeight(pixels(main_window_size::toolbar_height));
    // Buttons come first because their labels take their size; the grip, created last, lies above
    // its earlier siblings.
    build_buttons();
    build_lines();
    Image4 = new BarGrip(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setGeometry(pixels(45), pixels(60), pixels(75), pixels(270));
}

void Toolbar::build_buttons() {
    for (int i = 0; i < button_count; ++i) {
        const ToolButton& entry = tool_buttons[std::size_t(i)];
        const QString tip = QString::fromUtf8(entry.tip);
        auto* button = new PictureButton(tip, this);
        // All buttons share this name; index_of tells them apart by pointer.
        button->setObjectName(QStringLiteral("Symb"));
        button->setToolTip(tip);
        button->setGeometry(pixels(entry.left), pixels(button_top), pixels(entry.width),
                            pixels(button_height));
        button->setMouseTracking(true);
        button->installEventFilter(this);
        // A screen reader's press; the mouse's click comes through the event filter.
        connect(button, &QAbstractButton::clicked, this, [this, i] { emit button_clicked(i); });
        Symb[std::size_t(i)] = button;
    }
    Label1 = button_label(*Symb[2], QStringLiteral("Label1"), QStringLiteral("Öffnen"));
    Label3 = button_label(*Symb[0], QStringLiteral("Label3"), QStringLiteral("Kopieren"));
}

void Toolbar::build_lines() {
    std::array<QWidget*, 6> lines{};
    for (std::size_t i = 0; i < separator_lines.size(); ++i) {
        const SeparatorLine& entry = separator_lines[i];
        auto* line = new QWidget(this);
        line->setObjectName(QString::fromLatin1(entry.name));
        line->setBackgroundRole(entry.colour);
        line->setAutoFillBackground(true);
        line->setGeometry(pixels(entry.left), pixels(line_top), 1, pixels(line_height));
        lines[i] = line;
    }
    Line4 = lines[0];
    Line5 = lines[1];
    Line10 = lines[2];
    Line11 = lines[3];
    Line12 = lines[4];
    Line13 = lines[5];
}

std::array<int, Toolbar::button_count> Toolbar::screen_order() {
    // Sorted by each entry's left: index 2 stands at 195, 0 at 1410, 1 at 2655, and so on up to 5
    // at 6030.
    return {2, 0, 1, 3, 4, 9, 7, 8, 6, 5};
}

QPoint Toolbar::menu_position(int index) const {
    // An unknown index drops the menu from the toolbar's lower left corner.
    if (index < 0 || index >= button_count)
        return mapToGlobal(QPoint(0, height()));
    const ToolButton& entry = tool_buttons[std::size_t(index)];
    // Below the frame plus 15 units: 60 + 225 + 45 + 15 = 345 units from the toolbar's top.
    return mapToGlobal(
        QPoint(pixels(entry.left), pixels(button_top + button_height + frame_margin + 15)));
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event) {
    // index_of gives -1 for anything but a button, which then passes through untouched.
    const int index = index_of(watched);
    if (index < 0)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        paint_button(index);
        // Consumed, so the toolbar's drawing takes the place of the button's own paint.
        return true;
    case QEvent::Enter:
    case QEvent::MouseMove:
        hover(index);
        // Not consumed; the hover only chooses which frame the toolbar draws.
        return false;
    case QEvent::MouseButtonPress:
        // Only the left button arms a click, but every press is consumed.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_pressed = index;
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A click needs the left button released inside the same button that took the press;
        // dragging off before releasing cancels it.
        const bool click = mouse->button() == Qt::LeftButton && m_pressed == index &&
                           Symb[std::size_t(index)]->rect().contains(mouse->position().toPoint());
        // Cleared on every release, so an old press can never complete later.
        m_pressed.reset();
        if (click)
            emit button_clicked(index);
        return true;
    }
    default:
        return false;
    }
}

int Toolbar::index_of(const QObject* watched) const {
    for (int i = 0; i < button_count; ++i)
        if (Symb[std::size_t(i)] == watched)
            return i;
    return -1;
}

void Toolbar::hover(int index) {
    // Moving within one button repaints nothing.
    if (m_hovered == index)
        return;
    m_hovered = index;
    // Repaints the toolbar, since the frame is drawn on it and not on a button.
    update();
}

void Toolbar::paint_button(int index) {
    QWidget& button = *Symb[std::size_t(index)];
    QPainter painter(&button);
    painter.setRenderHint(QPainter::Antialiasing);
    paint_icon(painter, tool_buttons[std::size_t(index)],
               std::min(pixels(icon_width), button.height()));
}

void Toolbar::paintEvent(QPaintEvent*) {
    if (!m_hovered)
        return;
    const ToolButton& entry = tool_buttons[std::size_t(*m_hovered)];
    const int left = pixels(entry.left - frame_margin);
    const int top = pixels(button_top - frame_margin);
    const int right = pixels(entry.left + entry.width + frame_margin);
    // The frame lies frame_margin outside the button: for button 0 it spans 1365 to 2475 across
    // and 15 to 330 down.
    const int bottom = pixels(button_top + button_height + frame_margin);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(left, top, right, top);
    painter.drawLine(left, top, left, bottom);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(right, top, right, bottom);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(left, bottom, right, bottom);
    // Dark bottom and right edges go over the light outline; the right one runs 15 units further
    // down, to 345.
    painter.drawLine(right, top, right, pixels(button_top + button_height + 60));
}

} // namespace zr
