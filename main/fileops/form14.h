#pragma once

#include "main/fileops/copy_plan.h"
#include "main/fileops/left_behind.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace zr {

struct CopyContext;

// "Kopieren": the modal progress window of one copy pass, which runs on the copy queue's
// worker. Its first timer tick queues the pass; at the end it refills both panes and names
// what the folder copies left behind. "Abbrechen" asks the pass to stop after the files in
// flight, changing the title to "Kopieren "; "Im Hintergrund" hands the pass to "Aufträge".
class Form14 final : public QDialog {
    Q_OBJECT
public:
    Form14(CopyContext& context, CopyPlan plan, QWidget* parent = nullptr);
    ~Form14() override;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QProgressBar* ProgressBar1;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Image1;
    QTimer Timer1;

    // Queues the pass on the first tick only, however often the timer fires meanwhile.
    void timer1_timer();
    void command1_click();
    void command2_click();
    // The pass this window shows, once queued.
    std::optional<int> pass() const { return m_id; }

protected:
    // Escape and the close button cancel the pass; the window goes when the pass is done.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void show_progress(int id);
    void ask(int id, int code);
    void finish(int id, bool cancelled, const QList<LeftBehind>& left_behind);
    // Stops following the queue: the pass ended or went to the background.
    void let_go();

    CopyContext& m_context;
    CopyPlan m_plan;
    bool m_started = false;
    std::optional<int> m_id;
};

} // namespace zr
