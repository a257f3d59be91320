#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace zr {

class DosFs;
struct ProgramState;

// "Ziel auswählen": a drive box and a folder list; "Ok" writes the chosen folder into the
// destination box of the copy dialog.
class Form61 final : public QDialog {
    Q_OBJECT
public:
    Form61(ProgramState& state, const DosFs& fs, QComboBox& destination, QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* Drive1;
    QListWidget* Dir1;
    QPushButton* Command1;
    QPushButton* Command2;

    // Drive1 on the drive of "C:" (and the folder list on that drive); false, changing
    // nothing, for a drive the box does not hold.
    bool set_drive(const QString& drive);
    // The folder list on the folder; false, changing nothing, when it is no folder.
    bool set_folder(const QString& folder);
    // The folder the list stands on: "C:\" for a root, else without a trailing "\".
    const QString& folder() const { return m_folder; }
    // The highlighted line's folder, else the one the list stands on.
    QString chosen_folder() const;

    void drive1_change(int index);
    void command1_click();

private:
    void dir1_double_click(QListWidgetItem* item);

    ProgramState& m_state;
    const DosFs& m_fs;
    QComboBox& m_destination;
    QString m_folder;
};

} // namespace zr
