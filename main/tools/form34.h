#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zr {

// "Datenträger kopieren": the removable drives; "Ok" hides the dialog and copies the chosen
// disk.
class Form34 final : public QDialog {
    Q_OBJECT
public:
    // drives: the texts of the removable drives; copy: the work for the chosen text.
    Form34(const QStringList& drives, std::function<void(const QString&)> copy,
           QWidget* parent = nullptr);

    QTabWidget* TabStrip1;
    QLabel* Label1;
    QListWidget* List1;
    QLabel* Label2;
    QPushButton* Command1;
    QPushButton* Command2;

    // Does nothing while no drive is chosen.
    void command1_click();
    // Lists the removable drives anew, as media come and go while the dialog is open; the
    // chosen drive stays chosen while it is listed.
    void set_drives(const QStringList& drives);

private:
    std::function<void(const QString&)> m_copy;
};

} // namespace zr
