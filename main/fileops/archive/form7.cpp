/*
 * Builds the unpack dialog at fixed sizes and runs the unpack when Ok is pressed. The caller fills
 * List1 and the target before showing it. command1_click reads every row with its selection,
 * refuses targets a copy pass uses, then unpacks through Unpacking with the context's services and
 * zip control.
 */
#include "form7.h"

#include "main/fileops/archive/archive_context.h"
#include "main/fileops/archive/unpacking.h"
#include "main/fileops/in_use_refusal.h"

#include "common/services.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zr {

Form7::Form7(ArchiveContext& context, const QString& archive_path, QWidget* parent)
    : QDialog(parent), Label1(new QLabel(QStringLiteral("Entpacken nach"), this)),
      Text1(new QLineEdit(QStringLiteral("C:\\Entpackt\\"), this)), List1(new QListWidget(this)),
      Command1(new QPushButton(QStringLiteral("Ok"), this)),
      Command2(new QPushButton(QStringLiteral("Abbrechen"), this)), m_context(context),
      m_archive(archive_path) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Dateien entpacken"));
    setModal(true);
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{Label1, "Label1"},
                 {Text1, "Text1"},
                 {List1, "List1"},
                 {Command1, "Command1"},
                 {Command2, "Command2"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));

    // MultiSelection lets each click toggle a row, so entries can be left out one at a time
    // without modifier keys.
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    Text1->setAccessibleName(QStringLiteral("Entpacken nach"));
    List1->setAccessibleName(QStringLiteral("Dateien im Archiv"));
    Label1->setGeometry(12, 12, 300, 18);
    Text1->setGeometry(12, 32, 300, 24);
    List1->setGeometry(12, 66, 300, 210);
    Command1->setGeometry(326, 32, 100, 26);
    Command2->setGeometry(326, 64, 100, 26);
    setFixedSize(438, 288);

    // Ok is the default button, so Enter in the target field starts the unpack; Abbrechen never
    // becomes the default.
    Command1->setDefault(true);
    Command2->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &Form7::command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form7::reject);
}

void Form7::command1_click() {
    // A backslash is added so that the text names a folder, and the field then shows it too:
    // "C:\Ziel" becomes "C:\Ziel\".
    if (!Text1->text().endsWith(u'\\'))
        Text1->setText(Text1->text() + u'\\');
    QStringList entries;
    QList<bool> selected;
    entries.reserve(List1->count());
    selected.reserve(List1->count());
    // Every row is passed along with its selection flag, in list order, not only the selected
    // texts.
    for (int row = 0; row < List1->count(); ++row) {
        const QListWidgetItem* item = List1->item(row);
        entries << item->text();
        selected << item->isSelected();
    }
    const Services& services = m_context.services;
    // Refused, the dialog stays open as it is.
    if (refuse_if_in_use(m_context.in_use, services.fs, services.desktop,
                         Unpacking::top_paths(Text1->text(), entries, selected)))
        return;
    // Only a cancelled unpack keeps the dialog open; any other ending, failures included, closes
    // it.
    if (Unpacking::unpack(services.fs, services.desktop, m_context.zr4zip, m_archive, Text1->text(),
                          entries, selected) == UnpackEnd::cancelled)
        return;
    hide();
    accept();
}

} // namespace zr
