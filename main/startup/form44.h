#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zr {

// "Beenden": how to leave, asked before the program ends when the profile wants it.
class Form44 final : public QDialog {
    Q_OBJECT
public:
    explicit Form44(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* Command1;
    QPushButton* Command2;
    // The choice: "" for ending the program, "2" for shutting the computer down. Never shown.
    QLabel* opt;

private:
    void choose(const QString& option);
};

} // namespace zr
