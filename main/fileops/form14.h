#pragma once

#include "main/fileops/copy_pass.h"
#include "main/fileops/copy_progress.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace zr {

struct CopyContext;

// "Kopieren": the progress window of one copy pass. Its first timer tick runs the pass,
// refills both panes and names what the folder copies left behind; "Abbrechen" asks the pass to
// stop after the current entry by changing the title to "Kopieren ".
class Form14 final : public QDialog, public CopyProgress {
    Q_OBJECT
public:
    Form14(CopyContext& context, CopyJob job, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QProgressBar* ProgressBar1;
    QPushButton* Command1;
    QLabel* Image1;
    QTimer Timer1;

    // Runs the pass on the first tick only, however often the timer fires meanwhile.
    void timer1_timer();
    void command1_click();

    // CopyProgress
    void show_paths(const QString& source, const QString& target) override;
    void set_progress(int percent) override;
    bool cancel_requested() const override;
    void ask_to_repeat() override;

protected:
    // Escape and the close button cancel the pass; the window goes when the pass is done.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    CopyContext& m_context;
    CopyJob m_job;
    bool m_started = false;
    bool m_running = false;
};

} // namespace zr
