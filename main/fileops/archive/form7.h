#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zr {

struct ArchiveContext;

// "Dateien entpacken": the target folder and the entries of one archive, all selected when
// the dialog opens.
class Form7 final : public QDialog {
    Q_OBJECT
public:
    Form7(ArchiveContext& context, const QString& archive_path, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Text1;
    QListWidget* List1;
    QPushButton* Command1;
    QPushButton* Command2;

    // "Ok": unpacks the selected entries into the target folder and closes the dialog; the
    // dialog stays open when the overwrite question is answered with Cancel, or when a copy
    // pass uses what an entry would make or replace.
    void command1_click();

private:
    ArchiveContext& m_context;
    QString m_archive;
};

} // namespace zr
