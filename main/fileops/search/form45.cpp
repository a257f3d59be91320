/*
 * Shows the group selection mask dialog and applies its result to a pane list.
 * show_group_selection builds Form45 on the stack, gives it the mode's title and shows it modally
 * through Desktop. On "Ok", command1_click reads the mode back from the title and hands the mask
 * to apply_group_selection, which works on a GroupSelectionPane. PaneGroupSelection fits a pane's
 * PaneModel and its view's QItemSelectionModel to that interface, turning row lists into range
 * selections.
 */
#include "form45.h"

#include "main/panes/pane_model.h"

#include "common/desktop.h"

#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zr {

Form45::Form45(const DosFs& fs, GroupSelectionPane& pane, QWidget* parent)
    : QDialog(parent), TabStrip1(new QFrame(this)), Picture1(new QFrame(TabStrip1)),
      Label2(new QLabel(QStringLiteral("Geben Sie eine Dateimaske an"), Picture1)),
      Label1(new QLabel(QStringLiteral("Maske:"), Picture1)), Text1(new QLineEdit(Picture1)),
      Command1(new QPushButton(QStringLiteral("Ok"), this)),
      Command2(new QPushButton(QStringLiteral("Abbrechen"), this)), m_fs(fs), m_pane(pane) {
    setObjectName(QStringLiteral("Form45"));
    setModal(true);
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{TabStrip1, "TabStrip1"}, {Picture1, "Picture1"}, {Label2, "Label2"},
                 {Label1, "Label1"},       {Text1, "Text1"},       {Command1, "Command1"},
                 {Command2, "Command2"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));

    TabStrip1->setFrameShape(QFrame::StyledPanel);
    // Fixed pixel geometry without layouts; the fixed size of 374 × 102 just holds the buttons,
    // whose right edge is 268 + 96 = 364.
    TabStrip1->setGeometry(8, 8, 250, 86);
    Picture1->setGeometry(2, 2, 246, 82);
    Label2->setGeometry(10, 10, 230, 18);
    Label1->setGeometry(10, 44, 50, 22);
    Text1->setGeometry(64, 42, 170, 24);
    Label1->setBuddy(Text1);
    Command1->setGeometry(268, 8, 96, 26);
    Command2->setGeometry(268, 40, 96, 26);
    setFixedSize(374, 102);
    Command1->setDefault(true);
    Command2->setAutoDefault(false);

    Text1->setText(QStringLiteral("*.*"));
    // Selects all three characters of "*.*", so typing replaces the default mask.
    Text1->setSelection(0, 3);

    connect(Command1, &QPushButton::clicked, this, &Form45::command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form45::reject);
}

// The dialog is hidden before the selection changes. A title that names neither mode changes
// nothing, but the dialog is still accepted.
void Form45::command1_click() {
    hide();
    if (const std::optional<GroupSelectionMode> mode = group_selection_mode(windowTitle()))
        apply_group_selection(m_fs, m_pane, *mode, Text1->text());
    accept();
}

PaneGroupSelection::PaneGroupSelection(const PaneModel& model, QItemSelectionModel& selection,
                                       std::function<void()> update_selection_status)
    : m_model(model), m_selection(selection),
      m_update_selection_status(std::move(update_selection_status)) {}

const QList<PaneItem>& PaneGroupSelection::items() const {
    return m_model.items();
}

// Sorts the rows and drops duplicates so that runs can be found; for {5, 3, 4, 9, 9} this gives
// {3, 4, 5, 9}, selected as the ranges 3–5 and 9–9.
void PaneGroupSelection::set_selected(const QList<int>& rows, bool selected) {
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // Runs of neighbouring rows as one range each: a whole folder's files are one change.
    const QAbstractItemModel* model = m_selection.model();
    QItemSelection ranges;
    for (qsizetype i = 0; i < sorted.size();) {
        qsizetype end = i;
        // Extends the run while the next row is exactly one more than the current one.
        while (end + 1 < sorted.size() && sorted[end + 1] == sorted[end] + 1)
            ++end;
        // Column 0 indices are enough, because the Rows flag below widens each range to whole
        // rows.
        ranges.select(model->index(sorted[i], 0), model->index(sorted[end], 0));
        i = end + 1;
    }
    // Select or Deselect only changes the given rows; without a Clear flag the rest of the
    // selection stays as it was.
    m_selection.select(ranges,
                       (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                           QItemSelectionModel::Rows);
}

// An empty callback is allowed and is skipped.
void PaneGroupSelection::update_selection_status() {
    if (m_update_selection_status)
        m_update_selection_status();
}

void show_group_selection(GroupSelectionMode mode, const DosFs& fs, Desktop& desktop,
                          GroupSelectionPane& pane, QWidget* parent) {
    // The dialog lives on the stack and is destroyed when this function returns; hide after
    // show_modal makes sure it is no longer on screen by then.
    Form45 dialog(fs, pane, parent);
    dialog.setWindowTitle(group_selection_title(mode));
    desktop.show_modal(dialog);
    dialog.hide();
}

} // namespace zr
