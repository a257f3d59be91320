#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zr {

class Desktop;
struct ProgramState;

// "Fehler": a file action failed; repeat it? The code comes in error_choice, the answer goes
// back there: 1 repeat, 0 not.
class Form52 final : public QDialog {
    Q_OBJECT
public:
    explicit Form52(ProgramState& state, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;

private:
    void answer(int choice);

    ProgramState& m_state;
};

// Shows the dialog for the code in error_choice modally; error_choice then holds the answer.
void ask_to_repeat(ProgramState& state, Desktop& desktop, QWidget* parent = nullptr);

} // namespace zr
