/*
 * Runs one copy pass through the shared copy queue and mirrors it in a modal window. The
 * constructor only lays out the window and starts Timer1; the first tick connects to the queue's
 * signals and adds the plan, and from then on m_id names the pass, so every queue signal for
 * another id is dropped. The pass leaves the window through finish, "Im Hintergrund" or the
 * destructor, and each of these goes through let_go, which disconnects from the queue, empties
 * m_id and lifts the busy state.
 */
#include "form14.h"

#include "main/fileops/copy_command.h"
#include "main/fileops/copy_jobs.h"
#include "main/fileops/form52.h"
#include "main/fileops/pane_refill.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/progress_window_layout.h"
#include "common/services.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace zr {

namespace {

// The window title while the pass runs, also used for the message about what was left behind.
const QString title = QStringLiteral("Kopieren");
// The trailing space sets the cancelled title apart from the running one while it looks the same
// on screen.
const QString cancelled_title = QStringLiteral("Kopieren ");

} // namespace

Form14::Form14(CopyContext& context, CopyPlan plan, QWidget* parent)
    : QDialog(parent), Label1(new QLabel(QStringLiteral("Kopieren von"), this)),
      Label2(new QLabel(this)), Label3(new QLabel(this)), ProgressBar1(new QProgressBar(this)),
      Command1(new QPushButton(QStringLiteral("Abbrechen"), this)),
      Command2(new QPushButton(QStringLiteral("Im &Hintergrund"), this)), Image1(new QLabel(this)),
      m_context(context), m_plan(std::move(plan)) {
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(title);
    setModal(true);
    lay_out_progress_window(*this,
                            {Image1, Label1, Label2, Label3, ProgressBar1, Command1, &Timer1},
                            QStringLiteral("Datei"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(164, 104, 112, 25);
    Command2->setAutoDefault(false);
    // The pass is queued by the timer's first timeout rather than here, so it starts only once the
    // event loop runs.
    connect(&Timer1, &QTimer::timeout, this, &Form14::timer1_timer);
    connect(Command1, &QPushButton::clicked, this, &Form14::command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form14::command2_click);
    Timer1.start();
}

Form14::~Form14() {
    // A window that goes while its pass runs leaves the pass to "Aufträge".
    if (m_id) {
        // The id is copied first because let_go empties m_id.
        const int id = *m_id;
        let_go();
        copy_jobs(m_context).send_to_background(id);
    }
}

void Form14::timer1_timer() {
    if (m_started)
        return;
    m_started = true;
    Timer1.stop();
    CopyQueue& queue = copy_jobs(m_context).queue();
    // The signals are connected before the plan is added; each handler drops ids other than m_id.
    connect(&queue, &CopyQueue::progressed, this, &Form14::show_progress);
    connect(&queue, &CopyQueue::asked, this, &Form14::ask);
    connect(&queue, &CopyQueue::finished, this, &Form14::finish);
    // Busy until let_go lifts it; ask lifts it only while its question is open.
    m_context.services.desktop.set_busy(true);
    m_id = copy_jobs(m_context).add(std::move(m_plan));
}

void Form14::command1_click() {
    setWindowTitle(cancelled_title);
    if (m_id)
        copy_jobs(m_context).queue().cancel(*m_id);
}

void Form14::command2_click() {
    timer1_timer(); // a click before the first tick starts the pass first
    if (!m_id)
        return;
    // Copied before let_go empties m_id; the window is hidden, and the pass goes on under its id
    // in the jobs list.
    const int id = *m_id;
    let_go();
    hide();
    copy_jobs(m_context).send_to_background(id);
}

void Form14::show_progress(int id) {
    if (id != m_id)
        return;
    // progress() takes no id, so the guard above keeps another pass's figures out of this window.
    const CopyQueue::Progress progress = copy_jobs(m_context).queue().progress();
    Label2->setText(progress.source);
    Label3->setText(progress.target);
    ProgressBar1->setValue(progress.percent);
}

void Form14::ask(int id, int code) {
    if (id != m_id)
        return;
    // The busy state is lifted while the question waits for the person and set again after the
    // answer is sent.
    m_context.services.desktop.set_busy(false);
    m_context.state.error_choice = code;
    ask_to_repeat(m_context.state, m_context.services.desktop, this);
    // Form52 leaves 1 for "wiederholen" and 0 for anything else, so only that button repeats the
    // failed step.
    copy_jobs(m_context).queue().answer(id, m_context.state.error_choice == 1);
    m_context.services.desktop.set_busy(true);
}

void Form14::finish(int id, bool, const QList<LeftBehind>& left_behind) {
    if (id != m_id)
        return;
    // Runs before let_go, since show_progress drops every id once m_id is empty; it shows the
    // final figures.
    show_progress(id);
    let_go();
    hide();
    m_context.state.search_done = 1;
    if (m_context.list_folder)
        refill_both_panes(m_context.state, m_context.services.fs, m_context.list_folder);
    // What the folder copies left behind silently is told once, so that nobody deletes a
    // source believing it copied.
    if (const std::optional<QString> message = left_behind_message(left_behind))
        m_context.services.desktop.message_box(*message, title, MessageButtons::ok,
                                               MessageIcon::exclamation);
}

void Form14::let_go() {
    // Removes every queue connection to this window, so signals of later passes no longer reach
    // it.
    disconnect(&copy_jobs(m_context).queue(), nullptr, this, nullptr);
    m_id.reset();
    m_context.services.desktop.set_busy(false);
}

void Form14::reject() {
    // While the pass runs, Escape only cancels it; the window stays until finish hides it.
    if (m_id) {
        command1_click();
        return;
    }
    // Closed before the first tick: the pass never starts.
    m_started = true;
    // The timer is stopped and m_started set so that a later call of timer1_timer, as from "Im
    // Hintergrund", cannot queue the pass.
    Timer1.stop();
    QDialog::reject();
}

void Form14::closeEvent(QCloseEvent* event) {
    // The close button follows the same rule as reject: while the pass runs, the event is ignored
    // and the pass is cancelled instead.
    if (m_id) {
        command1_click();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace zr
