#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace zr {

class Desktop;
class SystemInformation;
struct ProgramState;

// "Batteriestatus": a small topmost window in the lower right corner that shows the battery
// charge and warns once per program run when it is already critical at the first reading.
class Form53 final : public QWidget {
    Q_OBJECT
public:
    static constexpr int width_twips = 2640;
    static constexpr int height_twips = 900;
    static constexpr int margin_twips = 120;
    static constexpr int critical_charge = 15;

    // Places the window and takes the first reading at once; showing it is the caller's part.
    Form53(ProgramState& state, const SystemInformation& system, Desktop& desktop,
           QWidget* parent = nullptr);

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QTimer Timer1;

    // Refreshes the bar; the first valid reading below the critical charge warns.
    void timer1_timer();

signals:
    // The user closed the window; its owner may drop it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ProgramState& m_state;
    const SystemInformation& m_system;
    Desktop& m_desktop;
};

} // namespace zr
