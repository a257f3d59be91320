/*
 * Names the seven controls of a progress window, gives them fixed pixel geometry and initial
 * settings, and fixes the window at 396 by 140.
 */
#include "progress_window_layout.h"

#include "common/icon_set.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace zr {

void lay_out_progress_window(QWidget& window, const ProgressWindowControls& controls,
                             const QString& icon_key) {
    const struct {
        QObject* object;
        const char* name;
    } names[] = {{controls.Image1, "Image1"},
                 {controls.Label1, "Label1"},
                 {controls.Label2, "Label2"},
                 {controls.Label3, "Label3"},
                 {controls.ProgressBar1, "ProgressBar1"},
                 {controls.Command1, "Command1"},
                 {controls.Timer1, "Timer1"}};
    // Each object name is the struct's field name, taken from the table above.
    for (const auto& n : names)
        n.object->setObjectName(QString::fromLatin1(n.name));

    controls.Image1->setPixmap(IconSet().large(icon_key));
    controls.Image1->setGeometry(10, 12, 32, 32);
    controls.Label1->setGeometry(54, 10, 330, 18);
    controls.Label2->setGeometry(54, 30, 330, 18);
    controls.Label3->setGeometry(54, 50, 330, 18);
    controls.ProgressBar1->setGeometry(54, 76, 330, 18);
    // The bar starts empty on a 0 to 100 scale with no percentage text.
    controls.ProgressBar1->setRange(0, 100);
    controls.ProgressBar1->setValue(0);
    controls.ProgressBar1->setTextVisible(false);
    controls.Command1->setGeometry(284, 104, 100, 25);
    // With auto-default off, the button does not become the default button when it has focus, so
    // Enter does not press it.
    controls.Command1->setAutoDefault(false);
    window.setFixedSize(396, 140);
    // A one-millisecond interval makes the timer fire almost as soon as the event loop runs once
    // it is started.
    controls.Timer1->setInterval(1);
}

} // namespace zr
