/*
 * A tool window for passes that run in the background: the running pass with its progress and a
 * cancel button, the waiting passes each with their own cancel button, and reports added from
 * outside. refresh rebuilds all of it whenever the queue signals a change, and closes the window
 * once the queue is idle and nothing is left to read. When the running pass asks a question, a
 * Form52 is embedded above the lists, which stay disabled until end_question removes it and
 * restores the window's earlier size. Closing is refused while the queue has work.
 */
#include "jobs_window.h"

#include "main/fileops/copy_queue.h"
#include "main/fileops/form52.h"
#include "main/startup/program_state.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zr {

JobsWindow::JobsWindow(CopyQueue& queue, ProgramState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), Label1(new QLabel(this)), Label2(new QLabel(this)),
      Label3(new QLabel(this)), ProgressBar1(new QProgressBar(this)),
      Command1(new QPushButton(QStringLiteral("Abbrechen"), this)),
      Label4(new QLabel(QStringLiteral("Wartende Aufträge:"), this)), List1(new QListWidget(this)),
      Label5(new QLabel(QStringLiteral("Meldungen:"), this)), List2(new QListWidget(this)),
      Command2(new QPushButton(QString::fromUtf8("Schließen"), this)), m_queue(queue),
      m_state(state), m_question_area(new QWidget(this)), m_lists(new QWidget(this)) {
    setObjectName(QStringLiteral("Auftraege"));
    setWindowTitle(QString::fromUtf8("Aufträge"));
    // It comes while the person works in the main window, and leaves the keys there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{Label1, "Label1"},     {Label2, "Label2"},
                 {Label3, "Label3"},     {ProgressBar1, "ProgressBar1"},
                 {Command1, "Command1"}, {Label4, "Label4"},
                 {List1, "List1"},       {Label5, "Label5"},
                 {List2, "List2"},       {Command2, "Command2"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));
    Label1->setWordWrap(true);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    List1->setAccessibleName(QStringLiteral("Wartende Aufträge"));
    List2->setAccessibleName(QStringLiteral("Meldungen"));
    List2->setWordWrap(true);

    auto* running = new QHBoxLayout;
    running->addWidget(ProgressBar1, 1);
    running->addWidget(Command1);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(Command2);
    auto* lists = new QVBoxLayout(m_lists);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->addWidget(Label4);
    lists->addWidget(List1, 1);
    lists->addWidget(Label5);
    lists->addWidget(List2, 1);
    auto* question_area = new QHBoxLayout(m_question_area);
    question_area->setContentsMargins(0, 0, 0, 0);
    // Hidden until ask puts a question into it.
    m_question_area->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addLayout(running);
    layout->addWidget(m_question_area);
    layout->addWidget(m_lists, 1);
    layout->addLayout(closing);
    resize(460, 360);

    connect(Command1, &QPushButton::clicked, this, [this] {
        // Cancels whichever pass runs at the time of the click.
        if (const std::optional<int> id = m_queue.running())
            m_queue.cancel(*id);
    });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(&m_queue, &CopyQueue::changed, this, &JobsWindow::refresh);
    connect(&m_queue, &CopyQueue::progressed, this, &JobsWindow::show_progress);
    refresh();
}

void JobsWindow::refresh() {
    const std::optional<int> running = m_queue.running();
    Label1->setText(running ? m_queue.title(*running) : QString::fromUtf8("Kein Auftrag läuft."));
    // Cancel is blocked while a question is open; the question's buttons decide then.
    Command1->setEnabled(running.has_value() && !m_question);
    if (running)
        show_progress(*running);
    else {
        Label2->clear();
        Label3->clear();
        ProgressBar1->setValue(0);
    }
    list_waiting();
    const bool reports = List2->count() > 0;
    Label5->setVisible(reports);
    List2->setVisible(reports);
    // "Schließen" shows only when nothing runs and reports wait to be read.
    Command2->setVisible(!running && reports);
    // With no work and no reports the window closes itself; closeEvent lets it, since the queue is
    // idle.
    if (m_queue.is_idle() && !reports)
        close();
}

void JobsWindow::add_report(const QString& title, const QString& message) {
    // Title and message share one row, split by a line break.
    List2->addItem(title + u'\n' + message);
    refresh();
}

void JobsWindow::show_progress(int id) {
    // progress() takes no id, so only the running pass's signal updates the display.
    if (m_queue.running() != id)
        return;
    const CopyQueue::Progress progress = m_queue.progress();
    Label2->setText(progress.source);
    Label3->setText(progress.target);
    ProgressBar1->setValue(progress.percent);
}

void JobsWindow::list_waiting() {
    // Rows are rebuilt from scratch on each refresh; each button's lambda holds its pass's id, not
    // a row position.
    List1->clear();
    for (const int id : m_queue.waiting()) {
        auto* row = new QWidget;
        auto* label = new QLabel(m_queue.title(id), row);
        auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), row);
        cancel->setAccessibleName(QStringLiteral("Abbrechen: ") + m_queue.title(id));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(4, 2, 4, 2);
        layout->addWidget(label, 1);
        layout->addWidget(cancel);
        connect(cancel, &QPushButton::clicked, this, [this, id] { m_queue.cancel(id); });
        auto* item = new QListWidgetItem(List1);
        // The row widget's size hint sets the item's height so the whole row fits.
        item->setSizeHint(row->sizeHint());
        List1->setItemWidget(item, row);
    }
}

void JobsWindow::ask(int id, int code) {
    // The question comes inside this window, above the lists, which wait for it: a window of
    // its own would take the keys from the window the person types in, and Enter there would
    // answer it.
    m_state.error_choice = code;
    // Kept so end_question can bring the window back to this size once the question area is
    // hidden.
    m_size_before_question = size();
    auto* question = new Form52(m_state, m_question_area);
    // Qt::Widget turns the dialog into a plain child widget inside the question area.
    question->setWindowFlags(Qt::Widget);
    question->setWindowModality(Qt::NonModal);
    m_question_area->layout()->addWidget(question);
    m_question_area->layout()->setAlignment(question, Qt::AlignCenter);
    m_question = question;
    // The answer comes from the question itself: the shared error_choice may meanwhile belong
    // to another question.
    connect(question->Command1, &QPushButton::clicked, this,
            [this, id] { m_queue.answer(id, true); });
    connect(question, &QDialog::finished, this, [this, id] {
        m_queue.answer(id, false);
        end_question();
    });
    // A pass cancelled meanwhile no longer waits for the answer.
    connect(&m_queue, &CopyQueue::finished, question, [question, id](int ended) {
        if (ended == id)
            question->reject();
    });
    // The lists are disabled until end_question.
    m_lists->setEnabled(false);
    m_question_area->show();
    question->show();
    refresh();
    // The person learns of it without losing the keys.
    QApplication::alert(this);
}

void JobsWindow::end_question() {
    // Returns when no question is open.
    if (!m_question)
        return;
    // deleteLater, since end_question runs from the question's own finished signal.
    m_question->deleteLater();
    m_question = nullptr;
    m_question_area->hide();
    m_lists->setEnabled(true);
    resize(m_size_before_question);
    refresh();
}

void JobsWindow::closeEvent(QCloseEvent* event) {
    // While the queue is not idle, the window cannot be closed.
    if (!m_queue.is_idle()) {
        event->ignore();
        return;
    }
    // What was told has been read; the window comes again empty for the next pass.
    List2->clear();
    QWidget::closeEvent(event);
}

} // namespace zr
