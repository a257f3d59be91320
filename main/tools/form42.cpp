/*
 * Lays out the format dialog and hands the chosen drive text and the quick-format tick to the
 * callback on Ok. The constructor places the label, list, check box and note on a single tab page
 * and ticks quick format. command1_click reads both choices, hides the dialog, calls the callback
 * and accepts only afterwards.
 */
#include "form42.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace zr {

Form42::Form42(const QStringList& drives, std::function<void(const QString&, bool)> format,
               QWidget* parent)
    : QDialog(parent), TabStrip1(new QTabWidget(this)),
      Label1(new QLabel(QStringLiteral("Wählen Sie das Laufwerk aus"))), List1(new QListWidget),
      Check1(new QCheckBox(QStringLiteral("&Schnellformatierung"))),
      Label2(new QLabel(QStringLiteral("Eine Schnellformatierung ist nur dann möglich, wenn die "
                                       "Diskette bereits formatiert ist."))),
      Command1(new QPushButton(QStringLiteral("Ok"), this)),
      Command2(new QPushButton(QStringLiteral("Abbrechen"), this)), m_format(std::move(format)) {
    setObjectName(QStringLiteral("Form42"));
    setWindowTitle(QStringLiteral("Datenträger formatieren"));
    setModal(true);
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{TabStrip1, "TabStrip1"}, {Label1, "Label1"}, {List1, "List1"},
                 {Check1, "Check1"},       {Label2, "Label2"}, {Command1, "Command1"},
                 {Command2, "Command2"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));

    auto* page = new QWidget;
    // The casts give the initializer list one element type; without them the four pointer types
    // would not deduce a single list.
    for (QWidget* control : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(List1),
                             static_cast<QWidget*>(Check1), static_cast<QWidget*>(Label2)})
        control->setParent(page);
    TabStrip1->addTab(page, QStringLiteral("Allgemein"));
    TabStrip1->setAccessibleName(QStringLiteral("Allgemein"));
    TabStrip1->setGeometry(8, 8, 300, 246);
    Label1->setGeometry(10, 10, 276, 18);
    List1->setGeometry(10, 32, 276, 104);
    Check1->setGeometry(10, 144, 276, 22);
    Label2->setGeometry(10, 170, 276, 40);
    Label2->setWordWrap(true);
    Label1->setBuddy(List1);
    List1->setAccessibleName(QStringLiteral("Laufwerk"));
    Command1->setGeometry(318, 30, 96, 26);
    Command2->setGeometry(318, 62, 96, 26);
    setFixedSize(424, 262);
    Command1->setDefault(true);
    Command2->setAutoDefault(false);

    List1->addItems(drives);
    // Quick format starts ticked, so an untouched dialog asks for "/Q".
    Check1->setChecked(true);

    connect(Command1, &QPushButton::clicked, this, &Form42::command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form42::reject);
}

void Form42::command1_click() {
    const QListWidgetItem* chosen = List1->currentItem();
    // A current item that is not selected gives an empty drive text. format_disk then refuses it,
    // since drive_letter needs at least two characters.
    const QString drive = chosen && chosen->isSelected() ? chosen->text() : QString();
    hide();
    if (m_format)
        m_format(drive, Check1->isChecked());
    accept();
}

} // namespace zr
