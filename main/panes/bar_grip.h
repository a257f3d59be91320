#pragma once

#include <QWidget>

namespace zr {

// The decorative grip at the left end of the menu strip and the toolbar: two raised lines,
// as a handle to hold the bar by.
class BarGrip final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zr
