/*
 * The "Dateieigenschaften" dialog: four attribute boxes, a date and time section with an "Aktuell"
 * box, and two hidden labels that carry state. Dateiname holds the entry's name, and Chg turns to
 * "1" once an attribute box toggles. Positions are given in twips and converted to pixels. Ok
 * gathers the controls into a FilePropertiesChoice, hands it to FileProperties::apply and closes
 * without looking at the result. show_file_properties sets up and runs the dialog for the selected
 * item.
 */
#include "form13.h"

#include "main/fileops/file_properties.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/file_attributes.h"
#include "common/services.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zr {

namespace {

constexpr int twips_per_pixel = 15;

int pixels(int twips) {
    // For example, 4455 twips give 297 pixels; integer division drops any remainder, so 250 gives
    // 16.
    return twips / twips_per_pixel;
}

void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
}

} // namespace

Form13::Form13(FileProperties& properties, QWidget* parent)
    : QDialog(parent), Picture1(new QFrame(this)), Step2(new QFrame(this)),
      Dateiname(new QLabel(this)), Label5(new QLabel(QStringLiteral("Dateiattribute:"), Picture1)),
      Check1(new QCheckBox(QStringLiteral("&Schreibgeschützt"), Picture1)),
      Check2(new QCheckBox(QStringLiteral("&Archiv"), Picture1)),
      Check3(new QCheckBox(QStringLiteral("&Versteckt"), Picture1)),
      Check4(new QCheckBox(QStringLiteral("System"), Picture1)),
      Check5(new QCheckBox(QStringLiteral("&Datum/ Zeit ändern"), Step2)),
      Label1(new QLabel(QStringLiteral("Datum:"), Step2)), Text1(new QLineEdit(Step2)),
      Label3(new QLabel(QStringLiteral("(TT.MM.JJJJ)"), Step2)),
      Label2(new QLabel(QStringLiteral("Zeit:"), Step2)), Text2(new QLineEdit(Step2)),
      Label4(new QLabel(QStringLiteral("(HH.MM.SS)"), Step2)),
      Check6(new QCheckBox(QStringLiteral("&Aktuell"), Step2)),
      Chg(new QLabel(QStringLiteral("0"), this)),
      Command1(new QPushButton(QStringLiteral("Ok"), this)),
      Command2(new QPushButton(QStringLiteral("Abbrechen"), this)), m_properties(properties) {
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Dateieigenschaften"));
    setModal(true);
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{Picture1, "Picture1"}, {Step2, "Step2"},   {Dateiname, "Dateiname"},
                 {Label5, "Label5"},     {Check1, "Check1"}, {Check2, "Check2"},
                 {Check3, "Check3"},     {Check4, "Check4"}, {Check5, "Check5"},
                 {Label1, "Label1"},     {Text1, "Text1"},   {Label3, "Label3"},
                 {Label2, "Label2"},     {Text2, "Text2"},   {Label4, "Label4"},
                 {Check6, "Check6"},     {Chg, "Chg"},       {Command1, "Command1"},
                 {Command2, "Command2"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));
    // Dateiname and Chg are never shown; they only carry the name and the change marker to
    // choice().
    Dateiname->hide();
    Chg->hide();
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    Command1->setDefault(true);
    Command2->setAutoDefault(false);
    place_controls();

    // Any toggle of an attribute box, whether from a click or from a setChecked that changes its
    // state, marks the attributes as changed.
    for (QCheckBox* box : {Check1, Check2, Check3, Check4})
        connect(box, &QCheckBox::toggled, this, [this] { Chg->setText(QStringLiteral("1")); });
    connect(Command1, &QPushButton::clicked, this, &Form13::command1_click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void Form13::place_controls() {
    for (QFrame* panel : {Picture1, Step2})
        panel->setFrameShape(QFrame::StyledPanel);
    // Picture1 holds the attribute boxes and Step2 the date section; the child positions are
    // relative to their panel.
    place(Picture1, 120, 120, 4455, 1335);
    place(Label5, 120, 90, 2000, 255);
    place(Check1, 240, 450, 2055, 315);
    place(Check2, 2400, 450, 1935, 315);
    place(Check3, 240, 870, 2055, 315);
    place(Check4, 2400, 870, 1935, 315);

    place(Step2, 120, 1575, 4455, 1860);
    place(Check5, 120, 90, 3000, 315);
    place(Label1, 360, 525, 720, 255);
    place(Text1, 1080, 480, 1455, 345);
    place(Label3, 2640, 525, 1695, 255);
    place(Label2, 360, 975, 720, 255);
    place(Text2, 1080, 930, 1455, 345);
    place(Label4, 2640, 975, 1695, 255);
    place(Check6, 360, 1410, 2055, 315);

    place(Command1, 1800, 3600, 1335, 375);
    place(Command2, 3240, 3600, 1335, 375);
    setFixedSize(pixels(4695), pixels(4140));
}

void Form13::show_attributes(std::uint32_t attributes) {
    Check1->setChecked(attributes & attr::read_only);
    Check2->setChecked(attributes & attr::archive);
    Check3->setChecked(attributes & attr::hidden);
    Check4->setChecked(attributes & attr::system);
}

FilePropertiesChoice Form13::choice() const {
    FilePropertiesChoice result;
    result.name = Dateiname->text();
    // Only when the marker is "1" does apply write the attributes.
    result.attributes_changed = Chg->text() == u"1";
    result.attributes =
        (Check1->isChecked() ? attr::read_only : 0) | (Check2->isChecked() ? attr::archive : 0) |
        (Check3->isChecked() ? attr::hidden : 0) | (Check4->isChecked() ? attr::system : 0);
    result.change_date_time = Check5->isChecked();
    result.present_moment = Check6->isChecked();
    result.date_text = Text1->text();
    result.time_text = Text2->text();
    return result;
}

void Form13::command1_click() {
    (void)m_properties.apply(choice());
    accept();
}

void show_file_properties(PropertiesContext& context) {
    Services& services = context.services;
    FileProperties properties(services.fs, services.launcher, context.state.program_dir);
    Form13 dialog(properties, context.parent);
    // When no item is selected, the name is empty and the attributes read as 0.
    const QString name = context.item_text.value_or(QString());
    dialog.show_attributes(properties.attributes(name));
    // A drive item carries an empty name, so Ok then changes nothing and apply reports
    // bad_file_name.
    dialog.Dateiname->setText(FileProperties::carried_name(context.item_text));
    services.desktop.show_modal(dialog);
    // The dialog is hidden after the modal run and destroyed at the end of this function.
    dialog.hide();
}

} // namespace zr
