#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zr {

class Deletion;

// "Löschen": asks whether the selected entries are to be deleted; "Ja" deletes them with the
// dialog still on screen, "Nein" leaves everything as it is.
class Form19 final : public QDialog {
    Q_OBJECT
public:
    explicit Form19(Deletion& deletion, QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QPushButton* Command1;
    QPushButton* Command2;

    // Whether "Ja" has run the deletion.
    bool deleted() const { return m_deleted; }
    // Escape and closing the window count as "Nein", but not while the deletion runs.
    void reject() override;

private:
    void command1_click();

    Deletion& m_deletion;
    bool m_deleting = false;
    bool m_deleted = false;
};

} // namespace zr
