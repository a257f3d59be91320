/*
 * Asks how to leave the program and keeps the answer in the hidden label opt. Command1 records an
 * empty text and Command2 records "2", and either one accepts the dialog.
 */
#include "form44.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zr {

Form44::Form44(QWidget* parent)
    : QDialog(parent), Label1(new QLabel(QStringLiteral("Wählen Sie eine Option:"), this)),
      Command1(new QPushButton(QStringLiteral("&Zonderel beenden"), this)),
      Command2(new QPushButton(QStringLiteral("&Windows herunterfahren"), this)),
      opt(new QLabel(this)) {
    setObjectName(QStringLiteral("Form44"));
    setWindowTitle(QStringLiteral("Beenden"));
    setModal(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    opt->setObjectName(QStringLiteral("opt"));
    // opt only carries the choice, so it is hidden and left out of the layout.
    opt->hide();
    Command1->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Command1);
    layout->addWidget(Command2);
    // Both buttons set opt before accepting, so the dialog's result is the same for either choice;
    // only opt tells them apart.
    connect(Command1, &QPushButton::clicked, this, [this] { choose({}); });
    connect(Command2, &QPushButton::clicked, this, [this] { choose(QStringLiteral("2")); });
}

void Form44::choose(const QString& option) {
    opt->setText(option);
    accept();
}

} // namespace zr
