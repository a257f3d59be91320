#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zr {

struct CopyContext;

// "Kopieren nach": the destination of a copy, typed or chosen, and whether to move.
class Form10 final : public QDialog {
    Q_OBJECT
public:
    explicit Form10(CopyContext& context, QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* Combo1;
    QCheckBox* Check1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QLabel* Image1;

    // "Ok": hides the dialog and runs the copy pass in the progress window.
    void command1_click();
    // "&Ziel auswählen...": the folder chooser, standing on the typed path where it can.
    void command3_click();

private:
    CopyContext& m_context;
};

} // namespace zr
