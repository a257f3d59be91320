#pragma once

#include <QSize>
#include <QWidget>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace zr {

class CopyQueue;
class Form52;
struct ProgramState;

// "Aufträge": the copy passes that run in the background. Shows the running pass with its
// bar, source and destination, lists the waiting ones, each with "Abbrechen", and what ended
// passes left behind. Asks the running pass's error questions itself, in its own body: a window
// of its own would take the keys from the window the person types in. Closes itself when the
// last pass has ended and nothing is left to tell.
class JobsWindow final : public QWidget {
    Q_OBJECT
public:
    JobsWindow(CopyQueue& queue, ProgramState& state, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QProgressBar* ProgressBar1;
    QPushButton* Command1;
    QLabel* Label4;
    QListWidget* List1;
    QLabel* Label5;
    QListWidget* List2;
    QPushButton* Command2;

    // Shows the queue as it is now.
    void refresh();
    // What a pass that ended left behind, for the person to read before the window goes.
    void add_report(const QString& title, const QString& message);
    // The error question of the background pass id, for the error number; the pass waits for
    // the answer. The rest of the window waits with it.
    void ask(int id, int code);
    // The question on show, if any.
    Form52* question() const { return m_question; }

protected:
    // The window stays while passes run or wait.
    void closeEvent(QCloseEvent* event) override;

private:
    void show_progress(int id);
    void list_waiting();
    void end_question();

    CopyQueue& m_queue;
    ProgramState& m_state;
    QWidget* m_question_area;
    QWidget* m_lists;
    QSize m_size_before_question;
    Form52* m_question = nullptr;
};

} // namespace zr
