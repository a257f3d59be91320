#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zr {

// "Datenträger formatieren": the removable drives and the quick-format box, ticked at first;
// "Ok" hides the dialog and formats the chosen drive.
class Form42 final : public QDialog {
    Q_OBJECT
public:
    // drives: the texts of the removable drives; format: the work for the chosen text and
    // the quick-format tick.
    Form42(const QStringList& drives, std::function<void(const QString&, bool)> format,
           QWidget* parent = nullptr);

    QTabWidget* TabStrip1;
    QLabel* Label1;
    QListWidget* List1;
    QCheckBox* Check1;
    QLabel* Label2;
    QPushButton* Command1;
    QPushButton* Command2;

    void command1_click();

private:
    std::function<void(const QString&, bool)> m_format;
};

} // namespace zr
