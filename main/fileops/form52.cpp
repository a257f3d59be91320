/*
 * Builds the "Fehler" question from the code in ProgramState::error_choice and writes the answer
 * back into the same field. The constructor reads the code, looks up its texts and then sets
 * error_choice to 0, so a dialog closed without a button leaves 0, "do not repeat". Only the first
 * two buttons set a choice; Command3 appears only when the texts give it a caption.
 */
#include "form52.h"

#include "main/fileops/error_texts.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"

#include <QLabel>
#include <QPushButton>

namespace zr {

namespace {

constexpr int twips_per_pixel = 15;
constexpr int width_twips = 5400;
constexpr int height_twips = 3060;
constexpr int extra_height_twips = 375;

// Converts the layout's twips at 15 per pixel, truncating: 120 twips give 8 pixels.
int pixels(int twips) {
    return twips / twips_per_pixel;
}

} // namespace

Form52::Form52(ProgramState& state, QWidget* parent)
    : QDialog(parent), Label1(new QLabel(this)), Label2(new QLabel(this)),
      Label3(new QLabel(QStringLiteral("Möchten Sie die Aktion wiederholen ?"), this)),
      Command1(new QPushButton(QStringLiteral("Diese Aktion &wiederholen"), this)),
      Command2(new QPushButton(QStringLiteral("&Aktion abbrechen"), this)),
      Command3(new QPushButton(this)), m_state(state) {
    setObjectName(QStringLiteral("Form52"));
    setWindowTitle(QStringLiteral("Fehler"));
    setModal(true);
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{Label1, "Label1"},     {Label2, "Label2"},     {Label3, "Label3"},
                 {Command1, "Command1"}, {Command2, "Command2"}, {Command3, "Command3"}};
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));

    const int code = m_state.error_choice;
    const ErrorTexts texts = error_texts(code);
    // The heading names the code, so a failure the table does not describe is still told.
    Label1->setText(QStringLiteral("Fehler %1:").arg(code));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2->setText(texts.description);
    Label2->setWordWrap(true);
    Label3->setWordWrap(true);

    const int margin = pixels(120);
    const int button_width = pixels(2400);
    Label1->setGeometry(margin, margin, pixels(width_twips) - 2 * margin, pixels(285));
    Label2->setGeometry(margin, pixels(480), pixels(width_twips) - 2 * margin, pixels(495));
    Label3->setGeometry(margin, pixels(1080), pixels(width_twips) - 2 * margin, pixels(285));
    Command1->setGeometry(margin, pixels(1560), button_width, pixels(375));
    Command2->setGeometry(margin, pixels(2040), button_width, pixels(375));
    Command3->setGeometry(margin, pixels(2520), button_width, pixels(375));
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    Command2->setAutoDefault(false);
    Command3->setAutoDefault(false);
    Command3->setVisible(!texts.extra_button.isEmpty());
    Command3->setText(texts.extra_button);
    // With a caption for Command3 the window grows by 375 twips to make room for it at 2520: 3060
    // twips (204 pixels) become 3435 (229 pixels).
    const int height = height_twips + (texts.extra_button.isEmpty() ? 0 : extra_height_twips);
    setFixedSize(pixels(width_twips), pixels(height));

    // Reset only after the code has been read, so a dialog closed without an answer reports 0.
    m_state.error_choice = 0;
    connect(Command1, &QPushButton::clicked, this, [this] { answer(1); });
    connect(Command2, &QPushButton::clicked, this, [this] { answer(0); });
}

void Form52::answer(int choice) {
    // The choice is stored before accept, so it is in place when the modal dialog returns.
    m_state.error_choice = choice;
    accept();
}

void ask_to_repeat(ProgramState& state, Desktop& desktop, QWidget* parent) {
    // The dialog lives on the stack and is gone when this returns; the caller reads the answer
    // from state.
    Form52 dialog(state, parent);
    desktop.show_modal(dialog);
}

} // namespace zr
