/*
 * Fills the drive chooser from the drive list, each item carrying its drive letter as data, and
 * starts on the drive the chart window's label names. Ok writes the first character of the chosen
 * item's text back into that label and accepts; Abbrechen rejects and leaves the label alone.
 */
#include "form2.h"

#include "common/drive_list.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace zr {

Form2::Form2(const DosFs& fs, QLabel& drive_label, QWidget* parent)
    : QDialog(parent), Drive1(new QComboBox(this)),
      Command1(new QPushButton(QStringLiteral("Ok"), this)),
      Command2(new QPushButton(QStringLiteral("Abbrechen"), this)), m_drive_label(drive_label) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString::fromUtf8("Laufwerk auswählen"));
    setModal(true);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setAccessibleName(QStringLiteral("Laufwerk"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));

    Drive1->setGeometry(10, 12, 220, 24);
    Command1->setGeometry(10, 48, 105, 26);
    Command2->setGeometry(125, 48, 105, 26);
    setFixedSize(240, 84);
    // Enter presses Ok, and Abbrechen does not take the default when it has focus.
    Command1->setDefault(true);
    Command2->setAutoDefault(false);

    for (const DriveListEntry& drive : drive_list_entries(fs))
        Drive1->addItem(drive.text, QString(drive.letter));
    // The label's "c" becomes "C" before matching the items' letter data.
    const QString watched = drive_label.text().left(1).toUpper();
    const int index = Drive1->findData(watched);
    // A drive not in the list falls back to the first item.
    Drive1->setCurrentIndex(index >= 0 ? index : 0);

    connect(Command1, &QPushButton::clicked, this, &Form2::command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form2::command2_click);
}

void Form2::command1_click() {
    const QString chosen = Drive1->currentText();
    // With an empty list nothing is written, but the dialog is still accepted.
    if (!chosen.isEmpty())
        m_drive_label.setText(chosen.left(1));
    accept();
}

void Form2::command2_click() {
    reject();
}

} // namespace zr
