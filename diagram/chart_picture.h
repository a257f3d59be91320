#pragma once

#include <QImage>
#include <QWidget>

namespace zr {

struct ChartFrame;

// The picture box of the chart: a black surface of fixed pixel size that keeps what was drawn
// on it until it is cleared.
class ChartPicture final : public QWidget {
    Q_OBJECT
public:
    ChartPicture(QSize size, QWidget* parent = nullptr);

    // Clears the picture and draws the frame's lines.
    void draw(const ChartFrame& frame);
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

} // namespace zr
