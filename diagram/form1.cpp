/*
 * Builds the chart window from layout figures given in twips, and drives the chart with a
 * half-second timer. Each tick reads the drive letter held in the hidden Label3, asks
 * FreeSpaceChart for a frame, draws it in Picture1 and shows the free space in Label2. Form2
 * changes the watched drive only by writing into Label3, so the change takes effect at the next
 * tick.
 */
#include "form1.h"

#include "chart_picture.h"
#include "form2.h"

#include "common/desktop.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace zr {

namespace {

constexpr int twips_per_pixel = 15;

// Rounds to the nearest pixel: 3835 twips give (3835 + 7) / 15 = 256, 1230 give 82.
constexpr int pixels(int twips) {
    return (twips + twips_per_pixel / 2) / twips_per_pixel;
}

QRect twips_rect(int left, int top, int width, int height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

} // namespace

Form1::Form1(const DosFs& fs, Desktop& desktop, QWidget* parent)
    : QWidget(parent), Picture1(new ChartPicture(QSize(pixels(3835), pixels(1230)), this)),
      Label1(new QLabel(QStringLiteral("Derzeit frei:"), this)), Label2(new QLabel(this)),
      Label3(new QLabel(QStringLiteral("c"), this)),
      Command1(new QPushButton(QStringLiteral("&Laufwerk..."), this)),
      Command2(new QPushButton(QStringLiteral("&Ausblenden"), this)),
      Command3(new QPushButton(QString::fromUtf8("Schließen"), this)), Timer1(new QTimer(this)),
      m_fs(fs), m_desktop(desktop), m_chart(fs) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Speicherdiagramm - Zonderel"));
    // Each child gets its object name so it can be found by name.
    const struct {
        QObject* object;
        const char* name;
    } names[] = {{Picture1, "Picture1"}, {Label1, "Label1"},     {Label2, "Label2"},
                 {Label3, "Label3"},     {Command1, "Command1"}, {Command2, "Command2"},
                 {Command3, "Command3"}, {Timer1, "Timer1"}};
    for (const auto& n : names)
        n.object->setObjectName(QString::fromLatin1(n.name));

    Picture1->move(pixels(120), pixels(90));
    Label1->setGeometry(twips_rect(120, 1335, 1200, 225));
    Label2->setGeometry(twips_rect(1320, 1335, 1800, 225));
    // Label3 is never shown; it stores the watched drive letter, starting at "c".
    Label3->hide();
    Command1->setGeometry(twips_rect(4080, 90, 1245, 375));
    Command2->setGeometry(twips_rect(4080, 525, 1245, 375));
    Command3->setGeometry(twips_rect(4080, 960, 1245, 375));
    // 5445 by 1575 twips come to 363 by 105 pixels.
    setFixedSize(pixels(5445), pixels(1575));
    place_on_screen();

    connect(Command1, &QPushButton::clicked, this, &Form1::command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form1::command2_click);
    connect(Command3, &QPushButton::clicked, this, &Form1::command3_click);
    connect(Timer1, &QTimer::timeout, this, &Form1::timer1_timer);
    Timer1->setInterval(500);
    Timer1->start();
}

void Form1::place_on_screen() {
    const QRect area = m_desktop.work_area();
    // Centred across and one third down the work area: in a 1920 by 1080 area at the origin, the
    // window goes to (778, 325).
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 3);
}

void Form1::timer1_timer() {
    const QString drive = Label3->text();
    // Only the label's first character counts; an empty label passes a null character.
    const ChartFrame frame = m_chart.tick(drive.isEmpty() ? QChar() : drive[0]);
    Picture1->draw(frame);
    Label2->setText(QString::number(frame.free_megabytes) + QStringLiteral(" MB"));
}

void Form1::command1_click() {
    // The dialog lives only for this call, and its Ok writes straight into Label3.
    Form2 chooser(m_fs, *Label3, this);
    m_desktop.show_modal(chooser);
    chooser.hide();
}

void Form1::command2_click() {
    showMinimized();
}

void Form1::command3_click() {
    close();
}

void Form1::keyPressEvent(QKeyEvent* event) {
    // Escape without modifiers closes the window as "Schließen" does; any other key goes to
    // QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        command3_click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zr
