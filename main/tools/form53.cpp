#include "form53.h"

#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace zr {

namespace {

constexpr int twips_per_pixel = 15;

} // namespace

Form53::Form53(ProgramState& state, const SystemInformation& system, Desktop& desktop,
               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      Label1(new QLabel(QStringLiteral("Vorhandene Ladung:"), this)),
      ProgressBar1(new QProgressBar(this)), m_state(state), m_system(system), m_desktop(desktop) {
    setObjectName(QStringLiteral("Form53"));
    setWindowTitle(QStringLiteral("Batteriestatus"));
    Label1->setObjectName(QStringLiteral("Label1"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    Timer1.setObjectName(QStringLiteral("Timer1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);

    const QSize size(width_twips / twips_per_pixel, height_twips / twips_per_pixel);
    setFixedSize(size);
    // The work area's edges rather than the screen width and the work area's height, so that
    // a panel at the top or on the right does not cover the window or push it off the screen.
    const QRect work_area = m_desktop.work_area();
    const int left =
        (work_area.x() + work_area.width()) * twips_per_pixel - width_twips - margin_twips;
    const int top =
        (work_area.y() + work_area.height()) * twips_per_pixel - height_twips - margin_twips;
    move(left / twips_per_pixel, top / twips_per_pixel);

    Timer1.setInterval(20000);
    connect(&Timer1, &QTimer::timeout, this, &Form53::timer1_timer);
    Timer1.start();
    timer1_timer();
}

void Form53::timer1_timer() {
    const int charge = m_system.battery_charge();
    // 255 says there is no reading; neither it nor any other value outside 0 to 100 is a
    // charge, so the bar keeps its value and the check waits for a real reading.
    if (charge < 0 || charge > 100)
        return;
    ProgressBar1->setValue(charge);
    if (m_state.battery_check_done)
        return;
    // Done before the warning: the timer goes on ticking while the message box waits.
    m_state.battery_check_done = 1;
    if (charge < critical_charge)
        m_desktop.message_box(
            QStringLiteral("Der Ladungszustand der Batterie wird kritisch.") +
                QStringLiteral("\r\r") +
                QStringLiteral(
                    "Bitte schließen Sie alle Anwendungen und fahren Sie Windows herunter."),
            QStringLiteral("Zonderel"), MessageButtons::ok, MessageIcon::exclamation);
}

void Form53::closeEvent(QCloseEvent* event) {
    Timer1.stop();
    QWidget::closeEvent(event);
    emit closed();
}

} // namespace zr
