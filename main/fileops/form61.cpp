/*
 * Lets the person pick a target folder from a drive box and an indented folder list, then writes
 * it into the copy dialog's destination box. Each list row shows its folder indented by depth and
 * keeps the full path under path_role; m_folder holds the folder the list stands on, taken from
 * the entry marked open. Changing the drive or double-clicking a row rebuilds the list through
 * set_folder, which leaves everything as it was when the folder cannot be listed.
 */
#include "form61.h"

#include "main/fileops/folder_list.h"
#include "main/startup/program_state.h"

#include "common/dos_fs.h"
#include "common/drive_list.h"
#include "common/icon_set.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zr {

namespace {

// The role under which each row keeps its folder's full path, apart from the indented text shown.
constexpr int path_role = Qt::UserRole;

} // namespace

Form61::Form61(ProgramState& state, const DosFs& fs, QComboBox& destination, QWidget* parent)
    : QDialog(parent), Label1(new QLabel(QStringLiteral("Suchen in:"), this)),
      Drive1(new QComboBox(this)), Dir1(new QListWidget(this)),
      Command1(new QPushButton(QStringLiteral("Ok"), this)),
      Command2(new QPushButton(QStringLiteral("Abbrechen"), this)), m_state(state), m_fs(fs),
      m_destination(destination) {
    setObjectName(QStringLiteral("Form61"));
    setWindowTitle(QString::fromUtf8("Ziel auswählen"));
    setModal(true);
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{Label1, "Label1"},
                 {Drive1, "Drive1"},
                 {Dir1, "Dir1"},
                 {Command1, "Command1"},
                 {Command2, "Command2"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));

    Drive1->setAccessibleName(QStringLiteral("Suchen in"));
    Dir1->setAccessibleName(QStringLiteral("Ordner"));
    Label1->setGeometry(10, 8, 240, 18);
    Drive1->setGeometry(10, 28, 240, 24);
    Dir1->setGeometry(10, 60, 240, 200);
    Command1->setGeometry(262, 28, 100, 26);
    Command2->setGeometry(262, 60, 100, 26);
    setFixedSize(374, 272);
    Command1->setDefault(true);
    Command2->setAutoDefault(false);

    for (const DriveListEntry& drive : drive_list_entries(m_fs))
        Drive1->addItem(drive.text, QString(drive.letter));
    (void)set_folder(m_fs.current_directory());
    // The box's data holds upper-case letters, so the current drive is upper-cased to be found; a
    // drive not in the box gives -1 and leaves none selected.
    const int current = Drive1->findData(QString(m_fs.current_drive().toUpper()));
    Drive1->setCurrentIndex(current);

    connect(Drive1, &QComboBox::currentIndexChanged, this, &Form61::drive1_change);
    connect(Dir1, &QListWidget::itemDoubleClicked, this, &Form61::dir1_double_click);
    connect(Command1, &QPushButton::clicked, this, &Form61::command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form61::reject);
}

bool Form61::set_drive(const QString& drive) {
    if (drive.size() != 2 || drive[1] != u':')
        return false;
    // "d:" is looked up as "D"; any other shape, such as "D:\", was refused above.
    const int index = Drive1->findData(QString(drive[0].toUpper()));
    if (index < 0)
        return false;
    // Setting the index that is already current emits no signal, so the change is run directly to
    // refill the list all the same.
    if (index == Drive1->currentIndex())
        drive1_change(index);
    else
        Drive1->setCurrentIndex(index);
    return true;
}

bool Form61::set_folder(const QString& folder) {
    const Result<QList<FolderListEntry>> entries = folder_list_entries(m_fs, folder);
    if (!entries)
        return false;
    Dir1->clear();
    const QIcon picture = IconSet().icon(QStringLiteral("Ordner"));
    for (const FolderListEntry& entry : *entries) {
        // A depth of 2 indents the text by 6 spaces.
        auto* item = new QListWidgetItem(picture, QString(entry.depth * 3, u' ') + entry.text);
        item->setData(path_role, entry.path);
        Dir1->addItem(item);
        if (entry.open)
            m_folder = entry.path;
    }
    // The highlight is cleared and then put on the row whose path equals m_folder, so no row is
    // highlighted when none matches.
    Dir1->setCurrentRow(-1);
    for (int row = 0; row < Dir1->count(); ++row)
        if (Dir1->item(row)->data(path_role).toString() == m_folder)
            Dir1->setCurrentRow(row);
    return true;
}

QString Form61::chosen_folder() const {
    const QListWidgetItem* item = Dir1->currentItem();
    // Without a highlighted row the folder the list stands on is taken.
    return item ? item->data(path_role).toString() : m_folder;
}

void Form61::drive1_change(int index) {
    const QString letter = Drive1->itemData(index).toString();
    // An entry without a letter in its data changes nothing.
    if (letter.isEmpty())
        return;
    // A drive without a medium leaves the list where it was.
    (void)set_folder(m_fs.current_directory(letter[0]));
}

void Form61::command1_click() {
    // The dialog is hidden rather than accepted; focus goes to the destination box and
    // dialog_result is emptied.
    m_destination.setEditText(chosen_folder());
    hide();
    m_destination.setFocus();
    m_state.dialog_result.clear();
}

void Form61::dir1_double_click(QListWidgetItem* item) {
    if (item)
        (void)set_folder(item->data(path_role).toString());
}

} // namespace zr
