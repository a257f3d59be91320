/*
 * Draws the start-up window: a fixed size derived from twips, two pictures, the product title, the
 * status label, the notice, and a colour band along the bottom edge. Timer1 fires once after 750
 * ms and only raises sequence_due. Timer2 ticks every 10 ms and shifts the band left. The band
 * pixmap is far wider than the window, so moving its left edge shows a scrolling gradient.
 */
#include "form30.h"

#include "main/startup/colour_band.h"
#include "main/startup/startup_pictures.h"

#include <QLabel>
#include <QPainter>

namespace zr {

namespace {

// Fifteen twips make one pixel, so the 6000 by 2400 twip window is 400 by 160 pixels.
constexpr int twips_per_pixel = 15;
constexpr int band_step = 10;       // twips a tick
// After 975 ticks the edge reaches -9750 twips, which is 650 pixels, and jumps back to 0.
constexpr int band_wrap = -9750;    // the left edge where the band starts over
constexpr int band_height = 8;      // pixels: one band unit a pixel
constexpr int window_width = 6000;  // twips
constexpr int window_height = 2400; // twips

// Draws one vertical line per green value, 10 001 pixels wide in all, each with red and blue fixed
// at 50.
QPixmap colour_band() {
    const std::vector<int> greens = colour_band_greens();
    QPixmap band(static_cast<int>(greens.size()), band_height);
    QPainter painter(&band);
    for (std::size_t x = 0; x < greens.size(); ++x) {
        painter.setPen(QColor(50, greens[x], 50));
        painter.drawLine(static_cast<int>(x), 0, static_cast<int>(x), band_height - 1);
    }
    return band;
}

} // namespace

Form30::Form30(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen), Picture1(new QLabel(this)), Label1(new QLabel(this)),
      Label2(new QLabel(QStringLiteral("Zonderel 4.1 \u2013 Alle Rechte vorbehalten."), this)),
      Image1(new QLabel(this)), Image2(new QLabel(this)) {
    setObjectName(QStringLiteral("Form30"));
    setWindowTitle(QStringLiteral("Zonderel"));
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{Picture1, "Picture1"},
                 {Label1, "Label1"},
                 {Label2, "Label2"},
                 {Image1, "Image1"},
                 {Image2, "Image2"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));
    const int width = window_width / twips_per_pixel;
    const int height = window_height / twips_per_pixel;
    setFixedSize(width, height);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    Image1->setPixmap(about_picture().scaledToHeight(96, Qt::SmoothTransformation));
    Image1->setGeometry(16, 16, 96, 96);
    Image2->setPixmap(profile_window_picture().scaledToHeight(48, Qt::SmoothTransformation));
    Image2->setGeometry(width - 64, 16, 48, 48);
    QFont title = font();
    title.setPointSizeF(title.pointSizeF() * 1.8);
    title.setBold(true);
    auto* product = new QLabel(QStringLiteral("Zonderel"), this);
    product->setFont(title);
    product->setGeometry(128, 24, width - 200, 40);
    Label1->setGeometry(128, 72, width - 144, 20);
    Label2->setGeometry(16, height - 40, width - 32, 20);
    Picture1->setPixmap(colour_band());
    // The label takes the full band width and sits on the window's bottom 8 pixels.
    Picture1->setGeometry(0, height - band_height, Picture1->pixmap().width(), band_height);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(750);
    Timer1.setSingleShot(true);
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, &Form30::sequence_due);
    connect(&Timer2, &QTimer::timeout, this, &Form30::timer2_timer);
    Timer1.start();
    Timer2.start();
}

void Form30::timer2_timer() {
    // From 0 the edge goes -10, -20 and so on, and resets to 0 at -9750. Dividing by 15 truncates
    // toward zero, so -25 twips is drawn at -1 pixel.
    m_band_left -= band_step;
    if (m_band_left <= band_wrap)
        m_band_left = 0;
    Picture1->move(m_band_left / twips_per_pixel, Picture1->y());
}

} // namespace zr
