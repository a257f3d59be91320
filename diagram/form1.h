#pragma once

#include "free_space_chart.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace zr {

class ChartPicture;
class Desktop;
class DosFs;

// "Speicherdiagramm - Zonderel": the free-space chart of the drive in Label3, measured and
// redrawn every half second.
class Form1 final : public QWidget {
    Q_OBJECT
public:
    // fs and desktop must outlive the window.
    Form1(const DosFs& fs, Desktop& desktop, QWidget* parent = nullptr);

    ChartPicture* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QTimer* Timer1;

    void timer1_timer();
    void command1_click();
    void command2_click();
    void command3_click();

    const FreeSpaceChart& chart() const { return m_chart; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void place_on_screen();

    const DosFs& m_fs;
    Desktop& m_desktop;
    FreeSpaceChart m_chart;
};

} // namespace zr
