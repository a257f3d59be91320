/*
 * Shows the progress of one upload and also runs it. The timer started in the constructor fires,
 * and its handler runs the transfer loop to the end within that call, with this window as the
 * loop's progress sink. "Abbrechen", Escape and the close button never stop the loop directly;
 * they only change the window title, and the loop learns of it through cancel_requested. When the
 * loop returns, the window hides and the end message, if there is one, is shown.
 */
#include "form54.h"

#include "main/internet/upload_command.h"

#include "common/desktop.h"
#include "common/progress_window_layout.h"
#include "common/services.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace zr {

namespace {

const QString title = QStringLiteral("Kopieren ins Internet");
// Differs from title only by the trailing blank; cancel_requested compares the window title
// against this text, so it serves as the cancel flag.
const QString cancelled_title = QStringLiteral("Kopieren ins Internet ");

} // namespace

Form54::Form54(UploadContext& context, UploadJob job, QWidget* parent)
    : QDialog(parent), Image1(new QLabel(this)),
      Label1(new QLabel(QStringLiteral("Kopieren von"), this)), Label2(new QLabel(this)),
      Label3(new QLabel(this)), ProgressBar1(new QProgressBar(this)),
      Command1(new QPushButton(QStringLiteral("Abbrechen"), this)), m_context(context),
      m_job(std::move(job)) {
    setObjectName(QStringLiteral("Form54"));
    setWindowTitle(title);
    setModal(true);
    lay_out_progress_window(*this,
                            {Image1, Label1, Label2, Label3, ProgressBar1, Command1, &Timer1},
                            QStringLiteral("htm"));
    connect(&Timer1, &QTimer::timeout, this, &Form54::timer1_timer);
    connect(Command1, &QPushButton::clicked, this, &Form54::command1_click);
    Timer1.start();
}

void Form54::timer1_timer() {
    // Once set, m_started makes later ticks do nothing, and so do ticks that arrive after an early
    // close.
    if (m_started)
        return;
    m_started = true;
    Timer1.stop();
    Services& services = m_context.services;
    m_running = true;
    const UploadOutcome outcome =
        UploadLoop(m_context.transfer, services.fs, services.desktop, *this).run(m_job);
    m_running = false;
    hide();
    if (const std::optional<QString> message = upload_end_message(outcome))
        services.desktop.message_box(*message, QStringLiteral("Zonderel"), MessageButtons::ok,
                                     outcome.not_sent.isEmpty() ? MessageIcon::none
                                                                : MessageIcon::exclamation);
}

void Form54::command1_click() {
    setWindowTitle(cancelled_title);
}

void Form54::show_paths(const QString& local_path, const QString& server_address) {
    Label2->setText(local_path);
    Label3->setText(server_address);
}

void Form54::set_progress(float value) {
    // Values outside 0 to 100, and NaN, which fails both comparisons, leave the bar as it is; 42.6
    // shows as 43.
    if (value >= 0.0f && value <= 100.0f)
        ProgressBar1->setValue(qRound(value));
}

bool Form54::cancel_requested() const {
    return windowTitle() == cancelled_title;
}

void Form54::reject() {
    if (m_running) {
        command1_click();
        return;
    }
    // Closed before the first tick: the loop never starts.
    m_started = true;
    Timer1.stop();
    QDialog::reject();
}

void Form54::closeEvent(QCloseEvent* event) {
    if (m_running) {
        command1_click();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace zr
