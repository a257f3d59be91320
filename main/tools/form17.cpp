/*
 * Lays out the relabel dialog and hands the chosen drive text and the typed label to the callback
 * on Ok. The constructor names and places the child widgets, limits the label to label_length
 * characters and fills the list. command1_click reads the choice, hides the dialog, calls the
 * callback and accepts only afterwards, so the callback runs while the dialog is hidden but still
 * open.
 */
#include "form17.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zr {

Form17::Form17(const QStringList& drives,
               std::function<void(const QString&, const QString&)> relabel, QWidget* parent)
    : QDialog(parent), Label1(new QLabel(QStringLiteral("Wählen Sie ein Laufwerk aus"), this)),
      List1(new QListWidget(this)),
      Label2(new QLabel(QStringLiteral("Neue Datenträgerbezeichnung:"), this)),
      Text1(new QLineEdit(this)), Command1(new QPushButton(QStringLiteral("Ok"), this)),
      Command2(new QPushButton(QStringLiteral("Abbrechen"), this)), m_relabel(std::move(relabel)) {
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("Datenträger umbenennen"));
    setModal(true);
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{Label1, "Label1"}, {List1, "List1"},       {Label2, "Label2"},
                 {Text1, "Text1"},   {Command1, "Command1"}, {Command2, "Command2"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));

    Label1->setGeometry(10, 10, 276, 18);
    List1->setGeometry(10, 32, 276, 104);
    Label2->setGeometry(10, 146, 276, 18);
    Text1->setGeometry(10, 168, 276, 24);
    Label1->setBuddy(List1);
    List1->setAccessibleName(QStringLiteral("Laufwerk"));
    Label2->setBuddy(Text1);
    Command1->setGeometry(298, 32, 96, 26);
    Command2->setGeometry(298, 64, 96, 26);
    setFixedSize(404, 204);
    // Return triggers Ok. Abbrechen never becomes the default, even when it has the focus.
    Command1->setDefault(true);
    Command2->setAutoDefault(false);

    Text1->setMaxLength(label_length);
    // The list is cleared before being filled, so it shows exactly the drives passed in.
    List1->clear();
    List1->addItems(drives);

    connect(Command1, &QPushButton::clicked, this, &Form17::command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form17::reject);
}

void Form17::command1_click() {
    const QListWidgetItem* chosen = List1->currentItem();
    // A current item that is not selected counts as no choice and gives an empty drive text. The
    // callback is still called, and relabel_disk then starts nothing.
    const QString drive = chosen && chosen->isSelected() ? chosen->text() : QString();
    hide();
    if (m_relabel)
        m_relabel(drive, Text1->text());
    accept();
}

} // namespace zr
