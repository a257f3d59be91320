/*
 * Builds the fixed-size login dialog of an upload and, on "Ok", turns the current selection and
 * the typed login into an upload job. The selected names go into the shared List1, and the server
 * address, password and user name are set on the shared transfer component. The dialog then hides,
 * runs the progress window modally and closes itself with accept. The transfer itself happens in
 * the progress window's loop, which reads the login from the component this dialog filled in.
 */
#include "form43.h"

#include "main/internet/form54.h"
#include "main/internet/internet_transfer.h"
#include "main/internet/upload_command.h"
#include "main/panes/help_topics.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zr {

Form43::Form43(UploadContext& context, QWidget* parent)
    : QDialog(parent),
      Label4(new QLabel(QStringLiteral("Geben Sie die erforderlichen Daten an"), this)),
      Label1(new QLabel(QStringLiteral("Serveradresse:"), this)), Text1(new QLineEdit(this)),
      Label2(new QLabel(QStringLiteral("Benutzername:"), this)), Text2(new QLineEdit(this)),
      Label3(new QLabel(QStringLiteral("Kennwort:"), this)), Text3(new QLineEdit(this)),
      Command1(new QPushButton(QStringLiteral("Ok"), this)),
      Command2(new QPushButton(QStringLiteral("Abbrechen"), this)),
      Command3(new QPushButton(QStringLiteral("&Hilfe"), this)), m_context(context) {
    setObjectName(QStringLiteral("Form43"));
    setWindowTitle(QStringLiteral("Upload"));
    setModal(true);
    // Pairs each widget with its object name so that one loop names them all; each name equals the
    // member's name.
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{Label4, "Label4"},    {Label1, "Label1"},     {Text1, "Text1"},
                 {Label2, "Label2"},    {Text2, "Text2"},       {Label3, "Label3"},
                 {Text3, "Text3"},      {Command1, "Command1"}, {Command2, "Command2"},
                 {Command3, "Command3"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));

    Text1->setAccessibleName(QStringLiteral("Serveradresse"));
    Text2->setAccessibleName(QStringLiteral("Benutzername"));
    Text3->setAccessibleName(QStringLiteral("Kennwort"));
    Text3->setEchoMode(QLineEdit::Password);
    Text3->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

    Label4->setGeometry(12, 10, 300, 18);
    Label1->setGeometry(12, 42, 100, 22);
    Text1->setGeometry(116, 40, 196, 24);
    Label2->setGeometry(12, 74, 100, 22);
    Text2->setGeometry(116, 72, 196, 24);
    Label3->setGeometry(12, 106, 100, 22);
    Text3->setGeometry(116, 104, 196, 24);
    Command1->setGeometry(328, 10, 100, 26);
    Command2->setGeometry(328, 42, 100, 26);
    Command3->setGeometry(328, 102, 100, 26);
    setFixedSize(440, 140);

    // Ok starts disabled because the address field starts empty; text1_change enables it once the
    // field holds at least one character. The other buttons are not auto-default, so Enter goes to
    // Ok rather than to a focused button.
    Command1->setDefault(true);
    Command1->setEnabled(false);
    Command2->setAutoDefault(false);
    Command3->setAutoDefault(false);
    connect(Text1, &QLineEdit::textChanged, this, &Form43::text1_change);
    connect(Command1, &QPushButton::clicked, this, &Form43::command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form43::reject);
    connect(Command3, &QPushButton::clicked, this, &Form43::command3_click);
    Text1->setFocus();
}

void Form43::text1_change() {
    Command1->setEnabled(!Text1->text().isEmpty());
}

void Form43::command1_click() {
    // Repeats the rule of text1_change for callers that reach this slot without a click.
    if (!Command1->isEnabled())
        return;
    Desktop& desktop = m_context.services.desktop;
    SortedList& names = m_context.data.List1;
    // List1 is cleared first, so it holds only this upload's names; without a selected_names
    // callback it stays empty and the no-selection message follows.
    names.clear();
    if (m_context.selected_names) {
        for (const QString& name : m_context.selected_names(m_context.state.active_pane))
            names.add(name);
    }
    if (names.is_empty()) {
        desktop.message_box(QString::fromUtf8("Sie haben keine Dateien ausgewählt."),
                            QStringLiteral("Zonderel"), MessageButtons::ok, MessageIcon::critical);
        return;
    }
    InternetTransfer& transfer = m_context.transfer;
    (void)transfer.set_protocol(InternetTransfer::ftp_protocol);
    transfer.set_address(Text1->text());
    transfer.set_password(Text3->text());
    transfer.set_user_name(Text2->text());

    hide();
    // Any active pane other than 1 counts as pane 0, and that pane's folder goes into the job
    // along with the names and the typed address.
    const int pane = m_context.state.active_pane == 1 ? 1 : 0;
    UploadJob job{names.items(), m_context.state.pane_folder.at(static_cast<std::size_t>(pane)),
                  Text1->text()};
    Form54 progress(m_context, std::move(job), m_context.parent);
    desktop.show_modal(progress);
    // Runs only after the modal progress window returns, so the dialog closes as accepted once the
    // upload has ended.
    accept();
}

void Form43::command3_click() {
    show_help_topic(m_context.services.fs, m_context.services.launcher, m_context.services.desktop,
                    m_context.state.program_dir, QStringLiteral("16"), false);
}

} // namespace zr
