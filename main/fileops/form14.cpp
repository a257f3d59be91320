#include "form14.h"

#include "main/fileops/copy_command.h"
#include "main/fileops/form52.h"

#include "common/icon_set.h"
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
    const struct {
        QObject* object;
        const char* name;
    } names[] = {{Label1, "Label1"},     {Label2, "Label2"},
                 {Label3, "Label3"},     {ProgressBar1, "ProgressBar1"},
                 {Command1, "Command1"}, {Image1, "Image1"},
                 {&Timer1, "Timer1"}};
    for (const auto& n : names)
        n.object->setObjectName(QString::fromLatin1(n.name));

    Image1->setPixmap(IconSet().large(QStringLiteral("Datei")));
    Image1->setGeometry(10, 12, 32, 32);
    Label1->setGeometry(54, 10, 330, 18);
    Label2->setGeometry(54, 30, 330, 18);
    Label3->setGeometry(54, 50, 330, 18);
    ProgressBar1->setGeometry(54, 76, 330, 18);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Command1->setGeometry(284, 104, 100, 25);
    Command1->setAutoDefault(false);
    setFixedSize(396, 140);

    Timer1.setInterval(1);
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
    CopyPass(m_context.state, m_context.services.fs, m_context.services.desktop, *this).run(m_job);
    m_running = false;
    hide();
    if (m_context.list_folder)
        refill_both_panes(m_context.state, m_context.services.fs, m_context.list_folder);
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
