/*
 * Asks for confirmation before deleting the selection and runs the deletion inside the dialog
 * itself. The layout is given in twips and converted to pixels; while the deletion runs, both
 * buttons are disabled and reject does nothing, and deleted() tells the caller afterwards whether
 * "Ja" ran.
 */
#include "form19.h"

#include "main/fileops/deletion.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace zr {

namespace {

constexpr int twips_per_pixel = 15;

// Integer division truncates: 1635 twips give 109 pixels, 480 give 32.
int pixels(int twips) {
    return twips / twips_per_pixel;
}

} // namespace

Form19::Form19(Deletion& deletion, QWidget* parent)
    : QDialog(parent), Image1(new QLabel(this)), Label1(new QLabel(this)),
      Command1(new QPushButton(QStringLiteral("Ja"), this)),
      Command2(new QPushButton(QStringLiteral("Nein"), this)), m_deletion(deletion) {
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("Löschen"));
    setModal(true);
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {
        {Image1, "Image1"}, {Label1, "Label1"}, {Command1, "Command1"}, {Command2, "Command2"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));

    const int icon_size = pixels(480);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(icon_size));
    Image1->setGeometry(pixels(240), pixels(240), icon_size, icon_size);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setGeometry(pixels(960), pixels(120), pixels(4920), pixels(720));
    Command1->setGeometry(pixels(3000), pixels(1080), pixels(1380), pixels(375));
    Command2->setGeometry(pixels(4500), pixels(1080), pixels(1380), pixels(375));
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    Command2->setAutoDefault(false);
    setFixedSize(pixels(6000), pixels(1635));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    connect(Command1, &QPushButton::clicked, this, &Form19::command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form19::reject);
}

void Form19::command1_click() {
    // The tree walk lets events run, so a second click must not start the deletion again.
    if (m_deleting)
        return;
    m_deleting = true;
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    m_deletion.delete_selection();
    // m_deleted is set only after delete_selection returns; accept then ends the dialog.
    m_deleted = true;
    m_deleting = false;
    accept();
}

// "Nein", Escape and the close button all arrive here, and all are ignored while m_deleting is
// set.
void Form19::reject() {
    if (!m_deleting)
        QDialog::reject();
}

} // namespace zr
