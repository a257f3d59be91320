#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zr {

// "Datenträger umbenennen": every drive and a new label of at most 11 characters; "Ok" hides
// the dialog and hands both on.
class Form17 final : public QDialog {
    Q_OBJECT
public:
    static constexpr int label_length = 11;

    Form17(const QStringList& drives, std::function<void(const QString&, const QString&)> relabel,
           QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* List1;
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;

    void command1_click();

private:
    std::function<void(const QString&, const QString&)> m_relabel;
};

} // namespace zr
