#include "form14.h"

#include "main/fileops/copy_command.h"
#include "main/fileops/form52.h"

#include "common/desktop.h"
#include "common/progress_window_layout.h"
#include "common/services.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace zr {

namespace {

const QString title = QStringLiteral("Kopieren");
const QString cancelled_title = QStringLiteral("Kopieren ");

} // namespace

Form14::Form14(CopyContext& context, CopyJob job, QWidget* parent)
    : QDialog(parent), Label1(new QLabel(QStringLiteral("Kopieren von"), this)),
      Label2(new QLabel(this)), Label3(new QLabel(this)), ProgressBar1(new QProgressBar(this)),
      Command1(new QPushButton(QStringLiteral("Abbrechen"), this)), Image1(new QLabel(this)),
      m_context(context), m_job(std::move(job)) {
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(title);
    setModal(true);
    lay_out_progress_window(*this,
                            {Image1, Label1, Label2, Label3, ProgressBar1, Command1, &Timer1},
                            QStringLiteral("Datei"));
    connect(&Timer1, &QTimer::timeout, this, &Form14::timer1_timer);
    connect(Command1, &QPushButton::clicked, this, &Form14::command1_click);
    Timer1.start();
}

void Form14::timer1_timer() {
    if (m_started)
        return;
    m_started = true;
    Timer1.stop();
    m_running = true;
    CopyPass pass(m_context.state, m_context.services.fs, m_context.services.desktop, *this);
    pass.run(m_job);
    m_running = false;
    hide();
    if (m_context.list_folder)
        refill_both_panes(m_context.state, m_context.services.fs, m_context.list_folder);
    // What the folder copies left behind silently is told once, so that nobody deletes a
    // source believing it copied.
    if (const std::optional<QString> message = left_behind_message(pass.left_behind()))
        m_context.services.desktop.message_box(*message, title, MessageButtons::ok,
                                               MessageIcon::exclamation);
}

void Form14::command1_click() {
    setWindowTitle(cancelled_title);
}

void Form14::show_paths(const QString& source, const QString& target) {
    Label2->setText(source);
    Label3->setText(target);
}

void Form14::set_progress(int percent) {
    ProgressBar1->setValue(percent);
}

bool Form14::cancel_requested() const {
    return windowTitle() == cancelled_title;
}

void Form14::ask_to_repeat() {
    zr::ask_to_repeat(m_context.state, m_context.services.desktop, this);
}

void Form14::reject() {
    if (m_running) {
        command1_click();
        return;
    }
    // Closed before the first tick: the pass never starts.
    m_started = true;
    Timer1.stop();
    QDialog::reject();
}

void Form14::closeEvent(QCloseEvent* event) {
    if (m_running) {
        command1_click();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace zr
