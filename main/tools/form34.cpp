/*
 * Lays out the diskette copy dialog and hands the chosen drive text to the copy callback on Ok.
 * The list can be refilled while the dialog is open, keeping the chosen drive chosen by its
 * letter. command1_click acts only on a selected entry: it hides the dialog, runs the copy and
 * accepts only when the copy has returned.
 */
#include "form34.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace zr {

// The two labels and the list are created without a parent and are later moved onto the tab page.
Form34::Form34(const QStringList& drives, std::function<void(const QString&)> copy, QWidget* parent)
    : QDialog(parent), TabStrip1(new QTabWidget(this)),
      Label1(new QLabel(QStringLiteral("Wählen Sie das zu kopierende Laufwerk aus:"))),
      List1(new QListWidget), Label2(new QLabel(QStringLiteral(
                                  "ACHTUNG! Alle Dateien auf der Zieldiskette werden gelöscht."))),
      Command1(new QPushButton(QStringLiteral("Ok"), this)),
      Command2(new QPushButton(QStringLiteral("Abbrechen"), this)), m_copy(std::move(copy)) {
    setObjectName(QStringLiteral("Form34"));
    setWindowTitle(QStringLiteral("Datenträger kopieren"));
    setModal(true);
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{TabStrip1, "TabStrip1"}, {Label1, "Label1"},     {List1, "List1"},
                 {Label2, "Label2"},       {Command1, "Command1"}, {Command2, "Command2"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));

    auto* page = new QWidget;
    Label1->setParent(page);
    List1->setParent(page);
    Label2->setParent(page);
    // The page has no parent until the tab widget takes it here.
    TabStrip1->addTab(page, QStringLiteral("Allgemein"));
    TabStrip1->setAccessibleName(QStringLiteral("Allgemein"));
    TabStrip1->setGeometry(8, 8, 300, 226);
    Label1->setGeometry(10, 10, 276, 18);
    List1->setGeometry(10, 32, 276, 104);
    Label2->setGeometry(10, 144, 276, 40);
    Label2->setWordWrap(true);
    Label1->setBuddy(List1);
    List1->setAccessibleName(QStringLiteral("Laufwerk"));
    Command1->setGeometry(318, 30, 96, 26);
    Command2->setGeometry(318, 62, 96, 26);
    setFixedSize(424, 242);
    Command1->setDefault(true);
    Command2->setAutoDefault(false);

    List1->addItems(drives);

    connect(Command1, &QPushButton::clicked, this, &Form34::command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form34::reject);
}

void Form34::set_drives(const QStringList& drives) {
    const QListWidgetItem* chosen = List1->currentItem();
    // Only the first two characters are kept, because the label part can change when a disk is
    // swapped. With "a: [DATEN]" chosen, a new entry "a: [NEU]" is chosen again.
    const QString chosen_drive =
        chosen && chosen->isSelected() ? chosen->text().left(2) : QString();
    List1->clear();
    List1->addItems(drives);
    // With nothing chosen before, the refilled list has no current row.
    if (chosen_drive.isEmpty())
        return;
    // The loop does not stop at a match, so if several entries start with the same letter, the
    // last one ends up chosen.
    for (int row = 0; row < List1->count(); ++row)
        if (List1->item(row)->text().startsWith(chosen_drive))
            List1->setCurrentRow(row);
}

void Form34::command1_click() {
    const QListWidgetItem* chosen = List1->currentItem();
    // Unlike Form17 and Form42, Ok without a selection leaves the dialog open and calls nothing.
    if (!chosen || !chosen->isSelected())
        return;
    const QString drive = chosen->text();
    hide();
    // The copy runs inside this handler, so accept, and with it the return from show_modal, waits
    // until the whole copy has finished.
    if (m_copy)
        m_copy(drive);
    accept();
}

} // namespace zr
