#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace zr {

class DosFs;

// "Laufwerk auswählen": "Ok" puts the first character of the chosen drive into the chart
// window's drive label.
class Form2 final : public QDialog {
    Q_OBJECT
public:
    // drive_label is the chart window's Label3; the list starts on the drive it names.
    Form2(const DosFs& fs, QLabel& drive_label, QWidget* parent = nullptr);

    QComboBox* Drive1;
    QPushButton* Command1;
    QPushButton* Command2;

    void command1_click();
    void command2_click();

private:
    QLabel& m_drive_label;
};

} // namespace zr
