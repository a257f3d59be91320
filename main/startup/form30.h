#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace zr {

// The start-up window: a moving colour band, the status text and the maker's notice. Its
// first timer runs the start-up sequence once, the second moves the band.
class Form30 final : public QWidget {
    Q_OBJECT
public:
    explicit Form30(QWidget* parent = nullptr);

    QLabel* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Image1;
    QLabel* Image2;
    QTimer Timer1;
    QTimer Timer2;

    // The band's left edge in twips.
    int band_left() const { return m_band_left; }
    void timer2_timer();

signals:
    // Timer1 is due: the start-up sequence is to run.
    void sequence_due();

private:
    int m_band_left = 0;
};

} // namespace zr
