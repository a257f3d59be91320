/*
 * Shows the configuration dialog with the two profile options and buttons that lead to the proxy
 * and file-type dialogs. The check boxes start from the profile flags. Ok stores them through
 * store_configuration_options and closes, while Abbrechen closes without touching the state. Each
 * sub-dialog is created on its click, shown modally through the desktop service and dropped
 * afterwards, so proxy_dialog and file_types_dialog return it only while it is open.
 */
#include "form3.h"

#include "main/panes/form70.h"
#include "main/startup/configuration_options.h"
#include "main/startup/form21.h"

#include "common/desktop.h"
#include "common/services.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zr {

Form3::Form3(ProgramState& state, Services& services, InternetTransfer& transfer, QWidget* parent)
    : QDialog(parent), Check3(new QCheckBox(QStringLiteral("Versteckte Dateien anzeigen"), this)),
      Check6(new QCheckBox(QStringLiteral("Dateien unwiederrufbar löschen"), this)),
      Command1(new QPushButton(QStringLiteral("&Proxy-Einstellungen"), this)),
      Command7(new QPushButton(QStringLiteral("&Dateitypen..."), this)),
      Command4(new QPushButton(QStringLiteral("Ok"), this)),
      Command5(new QPushButton(QStringLiteral("Abbrechen"), this)), m_state(state),
      m_services(services), m_transfer(transfer) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Konfigurieren"));
    setModal(true);
    // Object names mirror the member names, so each widget can be found by name.
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{Check3, "Check3"},     {Check6, "Check6"},     {Command1, "Command1"},
                 {Command7, "Command7"}, {Command4, "Command4"}, {Command5, "Command5"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));
    Command4->setDefault(true);

    auto* more = new QHBoxLayout;
    more->addWidget(Command1);
    more->addWidget(Command7);
    more->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command4);
    buttons->addWidget(Command5);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Check3);
    layout->addWidget(Check6);
    layout->addSpacing(8);
    layout->addLayout(more);
    layout->addStretch();
    layout->addLayout(buttons);
    // The dialog is at least 340 pixels wide, and wider when the layout needs more.
    resize(sizeHint().expandedTo(QSize(340, 0)));

    connect(Command1, &QPushButton::clicked, this, &Form3::command1_click);
    connect(Command7, &QPushButton::clicked, this, &Form3::command7_click);
    connect(Command4, &QPushButton::clicked, this, &Form3::command4_click);
    connect(Command5, &QPushButton::clicked, this, &Form3::command5_click);

    const ConfigurationOptions options = configuration_options_of(m_state);
    Check3->setChecked(options.show_hidden);
    Check6->setChecked(options.delete_irrevocably);
}

// Defined here, where Form21 and Form70 are complete types, so the unique_ptr members can delete
// them.
Form3::~Form3() = default;

void Form3::command1_click() {
    // The dialog is held in a member during show_modal so it can be reached through proxy_dialog;
    // reset destroys it once show_modal returns.
    m_form21 = std::make_unique<Form21>(m_services.settings, m_transfer, this);
    m_services.desktop.show_modal(*m_form21);
    m_form21.reset();
}

void Form3::command7_click() {
    m_form70 = std::make_unique<Form70>(m_state, m_services, this);
    m_services.desktop.show_modal(*m_form70);
    m_form70.reset();
}

void Form3::command4_click() {
    // A "general.inf" that cannot be written keeps its old content; the flags still apply.
    (void)store_configuration_options(m_state, {Check3->isChecked(), Check6->isChecked()},
                                      m_services.fs);
    accept();
}

void Form3::command5_click() {
    reject();
}

// The dialog lives only for this call and is destroyed on return, after show_modal comes back.
void show_configuration(ProgramState& state, Services& services, InternetTransfer& transfer,
                        QWidget* parent) {
    Form3 dialog(state, services, transfer, parent);
    services.desktop.show_modal(dialog);
}

} // namespace zr
