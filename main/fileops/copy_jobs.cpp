/*
 * Runs copy passes through one CopyQueue. A plan started while the queue is idle runs in a modal
 * Form14 window; plans started meanwhile, or passes sent away from Form14, run in the background
 * and show in JobsWindow. m_background holds the ids whose questions and end this class handles,
 * and m_written holds the host folders each pass writes to, so the panes showing them are refilled
 * when it ends and, while a background pass writes, every refill_interval_ms.
 */
#include "copy_jobs.h"

#include "main/fileops/copy_command.h"
#include "main/fileops/form14.h"
#include "main/fileops/jobs_window.h"
#include "main/fileops/pane_refill.h"
#include "main/fileops/walk_rules.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/host_path.h"
#include "common/services.h"

#include <QEventLoop>
#include <QWidget>

#include <algorithm>

namespace zr {

CopyJobs::CopyJobs(CopyContext& context)
    : m_context(context), m_queue([&fs = context.services.fs](const QByteArray& host_folder) {
          return may_cross_into(fs, host_folder);
      }) {
    connect(&m_queue, &CopyQueue::finished, this, &CopyJobs::pass_finished);
    // Progress only sets a flag; the timer turns any number of progress signals into at most one
    // refill per interval.
    connect(&m_queue, &CopyQueue::progressed, this, [this] { m_written_since_refill = true; });
    // The modal progress window asks its own pass's questions.
    connect(&m_queue, &CopyQueue::asked, this, [this](int id, int code) {
        // Questions of a pass that is not in the background are left to its modal progress window.
        if (m_background.contains(id) && m_window)
            m_window->ask(id, code);
    });
    m_refill_timer.setInterval(refill_interval_ms);
    connect(&m_refill_timer, &QTimer::timeout, this, &CopyJobs::refill_written_panes);
}

CopyJobs::~CopyJobs() {
    // The jobs window goes with this object, although it is made with the main window as parent.
    delete m_window.data();
}

QString CopyJobs::title_of(const CopyPlan& plan) {
    const QString action = plan.move ? QStringLiteral("Verschieben") : QStringLiteral("Kopieren");
    const QString what =
        plan.names.size() == 1
            ? plan.source + plan.names.first()
            : QStringLiteral("%1 Objekte aus %2").arg(plan.names.size()).arg(plan.source);
    return QStringLiteral("%1 von %2 nach %3").arg(action, what, plan.destination);
}

void CopyJobs::start(CopyPlan plan) {
    // An idle queue runs the plan in the modal window, which returns only when done or sent to the
    // background; otherwise the plan queues as a background pass.
    if (m_queue.is_idle()) {
        Form14 progress(m_context, std::move(plan), m_context.parent);
        m_context.services.desktop.show_modal(progress);
        return;
    }
    m_background.insert(add(std::move(plan)));
    show_window();
}

int CopyJobs::add(CopyPlan plan) {
    // A move writes to the source folder as well, since files leave it; empty host paths are
    // dropped.
    QStringList written{plan.target_host()};
    if (plan.move)
        written << plan.source_host;
    written.removeAll(QString());
    const QString title = title_of(plan);
    const int id = m_queue.add(std::move(plan), title);
    m_written.insert(id, written);
    return id;
}

void CopyJobs::send_to_background(int id) {
    // Called for a pass leaving its modal window; from now on its end and questions are handled
    // here and the refill timer runs.
    m_background.insert(id);
    show_window();
    m_refill_timer.start();
}

void CopyJobs::show_window() {
    if (!m_window) {
        m_window = new JobsWindow(m_queue, m_context.state, m_context.parent);
        // In the main window's lower right corner, away from where the person works.
        if (m_context.parent) {
            // Placed 24 pixels inside the main window's right edge and 48 above its bottom edge.
            const QRect main = m_context.parent->window()->geometry();
            m_window->move(main.right() - m_window->width() - 24,
                           main.bottom() - m_window->height() - 48);
        }
    }
    m_window->show();
    m_window->refresh();
}

void CopyJobs::pass_finished(int id, bool, const QList<LeftBehind>& left_behind) {
    // Taken before the check, so the entry goes for modal passes as well.
    const QStringList written = m_written.take(id);
    if (!m_background.remove(id))
        return; // the modal progress window ends its own pass
    // Refilling needs the window's listing callback; without it the panes are left as they are.
    if (m_context.list_folder)
        refill_panes(m_context.state, m_context.services.fs, m_context.list_folder,
                     panes_showing(written), m_context.show_active_listing);
    if (const std::optional<QString> message = left_behind_message(left_behind);
        message && m_window)
        m_window->add_report(m_queue.title(id), *message);
    // No pass left, so no timer refills until the next send_to_background.
    if (m_queue.is_idle())
        m_refill_timer.stop();
    if (m_window)
        m_window->refresh();
}

QList<int> CopyJobs::panes_showing(const QStringList& folders) const {
    QList<int> panes;
    for (const int pane : {0, 1}) {
        // By name alone: a look at the disk could hang on the very medium the pass writes to.
        const Result<QString> host =
            m_context.services.fs.host_path(m_context.state.pane_folder.at(std::size_t(pane)));
        // The folder or one below it, or the folder that holds it, where it may appear anew.
        const auto shows = [&host](const QString& folder) {
            // A pane whose folder has no host path is never refilled.
            return HostPath::is_within(folder, *host) ||
                   (HostPath::is_within(*host, folder) &&
                    HostPath::parts_below(*host, folder).size() == 1);
        };
        if (host && std::any_of(folders.begin(), folders.end(), shows))
            panes << pane;
    }
    return panes;
}

void CopyJobs::refill_written_panes() {
    // Nothing written since the last refill means nothing to show anew.
    if (!m_written_since_refill || !m_context.list_folder)
        return;
    m_written_since_refill = false;
    const std::optional<int> running = m_queue.running();
    // Only the running pass writes, and only a background pass's panes are refilled here.
    if (!running || !m_background.contains(*running))
        return;
    const QList<int> panes = panes_showing(m_written.value(*running));
    if (!panes.isEmpty())
        refill_panes(m_context.state, m_context.services.fs, m_context.list_folder, panes,
                     m_context.show_active_listing);
}

// Returns whether the program may end; false when the person picks Abbrechen.
bool CopyJobs::settle_before_leaving() {
    if (m_queue.is_idle())
        return true;
    const MessageAnswer answer = m_context.services.desktop.message_box(
        QString::fromUtf8("Es laufen noch Aufträge zum Kopieren oder Verschieben.\n\n"
                          "Ja: Zonderel wartet, bis alle beendet sind.\n"
                          "Nein: Alle Aufträge werden abgebrochen.\n"
                          "Abbrechen: Zonderel wird nicht beendet."),
        QStringLiteral("Zonderel"), MessageButtons::yes_no_cancel, MessageIcon::question);
    if (answer == MessageAnswer::cancel)
        return false;
    // No cancels every pass; yes shows the jobs window so the remaining passes can be watched.
    if (answer == MessageAnswer::no)
        m_queue.cancel_all();
    else
        show_window();
    // Events go on meanwhile: a pass may still ask, and a cancelled one stops after the files
    // in flight.
    QEventLoop loop;
    // Quits the wait at the first change that leaves the queue idle.
    connect(&m_queue, &CopyQueue::changed, &loop, [this, &loop] {
        if (m_queue.is_idle())
            loop.quit();
    });
    // Checked after connecting; an idle queue sends no further change, so waiting then would never
    // end.
    if (!m_queue.is_idle())
        loop.exec();
    return true;
}

CopyJobs& copy_jobs(CopyContext& context) {
    // Made on first use and kept in the context for the window's lifetime.
    if (!context.jobs)
        context.jobs = std::make_shared<CopyJobs>(context);
    return *context.jobs;
}

} // namespace zr
