/*
 * Shows the proxy dialog, filling its radio buttons and fields from the settings store and writing
 * them back on Ok. The constructor builds the widgets and layout, then loads the stored settings
 * into m_loaded. command1_click starts from that copy, overlays the chosen option and the three
 * texts, writes the result, and hands it to the transfer component before closing. Abbrechen
 * changes nothing.
 */
#include "form21.h"

#include "common/settings_store.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zr {

Form21::Form21(SettingsStore& settings, InternetTransfer& transfer, QWidget* parent)
    : QDialog(parent), Option1(new QRadioButton(QStringLiteral("&Voreinstellung verwenden"), this)),
      Option2(new QRadioButton(QStringLiteral("&Direkte Verbindung zum Internet"), this)),
      Option3(new QRadioButton(QStringLiteral("&Proxy-Server verwenden"), this)),
      Label1(new QLabel(QStringLiteral("Proxy:"), this)), Text1(new QLineEdit(this)),
      Label2(new QLabel(QStringLiteral("Remotehost:"), this)), Text2(new QLineEdit(this)),
      Label3(new QLabel(QStringLiteral("Remoteport:"), this)), Text3(new QLineEdit(this)),
      Command1(new QPushButton(QStringLiteral("Ok"), this)),
      Command2(new QPushButton(QStringLiteral("Abbrechen"), this)), m_settings(settings),
      m_transfer(transfer) {
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("Proxy-Einstellungen"));
    setModal(true);
    // Each widget gets its member's name as object name, so findChild can look it up by that name.
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{Option1, "Option1"},   {Option2, "Option2"},  {Option3, "Option3"},
                 {Label1, "Label1"},     {Text1, "Text1"},      {Label2, "Label2"},
                 {Text2, "Text2"},       {Label3, "Label3"},    {Text3, "Text3"},
                 {Command1, "Command1"}, {Command2, "Command2"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    Label3->setBuddy(Text3);
    Command1->setDefault(true);

    // Button ids 1 to 3 match the stored setting text, so a setting of "2" checks the direct
    // connection button.
    auto* options = new QButtonGroup(this);
    options->addButton(Option1, 1);
    options->addButton(Option2, 2);
    options->addButton(Option3, 3);

    auto* fields = new QGridLayout;
    // The left margin of 24 indents the proxy fields beneath the options.
    fields->setContentsMargins(24, 4, 0, 0);
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(Text1, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(Text2, 1, 1);
    fields->addWidget(Label3, 2, 0);
    fields->addWidget(Text3, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Option1);
    layout->addWidget(Option2);
    layout->addWidget(Option3);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    // Width is fixed at 360; the height is whatever the layout asks for.
    resize(360, sizeHint().height());

    connect(Command1, &QPushButton::clicked, this, &Form21::command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form21::command2_click);

    // Only a stored setting that trims to 1, 2 or 3 finds a button. Anything else, such as "" or
    // "x" for which toInt gives 0, leaves all three buttons unchecked.
    m_loaded = read_proxy_settings(m_settings);
    if (QAbstractButton* chosen = options->button(m_loaded.setting.trimmed().toInt()))
        chosen->setChecked(true);
    Text1->setText(m_loaded.proxy);
    Text2->setText(m_loaded.remote_host);
    Text3->setText(m_loaded.remote_port);
}

void Form21::command1_click() {
    ProxySettings chosen = m_loaded;
    // A stored option that is none of the three shows no choice; it stays as it was.
    if (Option1->isChecked())
        chosen.setting = QStringLiteral("1");
    else if (Option2->isChecked())
        chosen.setting = QStringLiteral("2");
    else if (Option3->isChecked())
        chosen.setting = QStringLiteral("3");
    chosen.proxy = Text1->text();
    chosen.remote_host = Text2->text();
    chosen.remote_port = Text3->text();
    (void)write_proxy_settings(m_settings, chosen);
    apply_proxy_settings(chosen, m_transfer);
    accept();
}

void Form21::command2_click() {
    reject();
}

} // namespace zr
