#pragma once

#include "main/fileops/copy_plan.h"
#include "main/fileops/copy_queue.h"
#include "main/fileops/jobs_window.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <optional>

namespace zr {

struct CopyContext;

// The copy passes of one main window: a pass confirmed while none runs shows in the modal
// progress window; one sent to the background, and every pass confirmed meanwhile, shows in
// "Aufträge" and lets the main window be used. Panes that show a folder a background pass
// writes into are listed again at most once a second, and when it ends.
class CopyJobs final : public QObject {
    Q_OBJECT
public:
    // How often a pane that shows a folder a pass writes into is listed again, at most.
    static constexpr int refill_interval_ms = 1000;

    explicit CopyJobs(CopyContext& context);
    ~CopyJobs() override;

    CopyQueue& queue() { return m_queue; }
    // Runs the pass at once in the modal progress window when the queue is idle, or queues it
    // in "Aufträge".
    void start(CopyPlan plan);
    // Queues the pass; the modal progress window's way in.
    int add(CopyPlan plan);
    // The running pass leaves the modal window for "Aufträge".
    void send_to_background(int id);
    // "Aufträge", once made; it hides when it has nothing to show.
    JobsWindow* window() const { return m_window; }
    // Before the program ends: asks whether to wait for the passes or to cancel them, and does
    // it. False when the person would rather not leave.
    bool settle_before_leaving();

    // The title that names the pass in "Aufträge" and in the refusals.
    static QString title_of(const CopyPlan& plan);

private:
    void show_window();
    void pass_finished(int id, bool cancelled, const QList<LeftBehind>& left_behind);
    void refill_written_panes();
    // The panes whose folder lies in one of the host folders.
    QList<int> panes_showing(const QStringList& folders) const;

    CopyContext& m_context;
    CopyQueue m_queue;
    QPointer<JobsWindow> m_window;
    // The passes shown in "Aufträge" rather than in a modal window.
    QSet<int> m_background;
    // The host folders each pass writes into or moves from.
    QHash<int, QStringList> m_written;
    QTimer m_refill_timer;
    bool m_written_since_refill = false;
};

CopyJobs& copy_jobs(CopyContext& context);

} // namespace zr
