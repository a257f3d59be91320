/*
 * The "Kopieren nach" dialog has an editable combo box for the destination, a move check box, Ok,
 * Cancel, and a button that opens the Form61 folder chooser on that same combo box. Ok hides the
 * dialog, lets pending events run, builds a copy job from the selection list and the active pane's
 * folder, and starts the planned copy through copy_jobs. The context must outlive the dialog.
 */
#include "form10.h"

#include "main/fileops/copy_command.h"
#include "main/fileops/copy_jobs.h"
#include "main/fileops/form61.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/icon_set.h"
#include "common/services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace zr {

Form10::Form10(CopyContext& context, QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(
          QStringLiteral("Geben Sie den Pfad ein, in den die Objekte kopiert werden sollen."),
          this)),
      Combo1(new QComboBox(this)),
      Check1(new QCheckBox(QStringLiteral("&Datei(en) verschieben"), this)),
      Command1(new QPushButton(QStringLiteral("Ok"), this)),
      Command2(new QPushButton(QStringLiteral("Abbrechen"), this)),
      Command3(new QPushButton(QString::fromUtf8("&Ziel auswählen..."), this)),
      Image1(new QLabel(this)), m_context(context) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Kopieren nach"));
    setModal(true);
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{Label1, "Label1"},     {Combo1, "Combo1"},     {Check1, "Check1"},
                 {Command1, "Command1"}, {Command2, "Command2"}, {Command3, "Command3"},
                 {Image1, "Image1"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));

    Combo1->setEditable(true);
    Combo1->setAccessibleName(QStringLiteral("Kopieren nach"));
    // NoInsert keeps a typed destination from being added to the list when Return is pressed.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Label1->setWordWrap(true);
    Image1->setPixmap(IconSet().large(QStringLiteral("Ordner")));

    Image1->setGeometry(12, 14, 32, 32);
    Label1->setGeometry(56, 10, 262, 34);
    Combo1->setGeometry(56, 50, 262, 24);
    Check1->setGeometry(56, 84, 262, 22);
    Command1->setGeometry(332, 10, 112, 26);
    Command2->setGeometry(332, 42, 112, 26);
    Command3->setGeometry(332, 84, 112, 26);
    setFixedSize(456, 122);

    // Return triggers Ok; the other buttons are not auto-default, so focus on them does not take
    // Return over.
    Command1->setDefault(true);
    Command2->setAutoDefault(false);
    Command3->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &Form10::command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form10::reject);
    connect(Command3, &QPushButton::clicked, this, &Form10::command3_click);
    Combo1->setFocus();
}

void Form10::command1_click() {
    hide();
    Desktop& desktop = m_context.services.desktop;
    // Pending events run after the hide and before the copy job is built and started, so the hide
    // can take effect first.
    desktop.pump_events();
    // Any active_pane other than 1 counts as pane 0; the source folder is the folder that pane
    // shows, not the current directory.
    const int source = m_context.state.active_pane == 1 ? 1 : 0;
    const CopyJob job{m_context.data.List1.items(),
                      m_context.state.pane_folder.at(static_cast<std::size_t>(source)),
                      Combo1->currentText(), Check1->isChecked()};
    copy_jobs(m_context).start(plan_copy(m_context.services.fs, job));
}

void Form10::command3_click() {
    const QString text = Combo1->currentText();
    Form61 chooser(m_context.state, m_context.services.fs, *Combo1, this);
    (void)chooser.set_drive(text.left(2));
    (void)chooser.set_folder(text);
    m_context.services.desktop.show_modal(chooser);
}

} // namespace zr
