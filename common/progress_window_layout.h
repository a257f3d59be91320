#pragma once

#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace zr {

// The controls of a progress window: a picture, three lines of text, the bar, the cancel
// button and the timer that starts the work once the window shows.
struct ProgressWindowControls {
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QProgressBar* ProgressBar1;
    QPushButton* Command1;
    QTimer* Timer1;
};

// Names the controls and lays out the window as the copy and upload windows share it: the
// picture of the icon key at the left, the text lines, the bar from 0 to 100 and the button.
void lay_out_progress_window(QWidget& window, const ProgressWindowControls& controls,
                             const QString& icon_key);

} // namespace zr
