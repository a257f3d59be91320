#include "form58.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/windows1252.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTextEdit>

namespace zr {

namespace {

// The file name of a caption "brief.txt - Bearbeiten": everything before the first blank
// that a "-" follows.
QString file_name_of(const QString& caption) {
    const qsizetype end = caption.indexOf(QLatin1String(" -"));
    return end < 0 ? caption : caption.left(end);
}

} // namespace

Form58::Form58(DosFs& fs, Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), RichTextBox1(new QTextEdit(this)), Pfad(new QLabel(this)),
      Changes(new QLabel(QStringLiteral("0"), this)), m_fs(fs), m_desktop(desktop) {
    setObjectName(QStringLiteral("Form58"));
    setAttribute(Qt::WA_DeleteOnClose);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setAcceptRichText(false);
    RichTextBox1->setLineWrapMode(QTextEdit::NoWrap);
    Pfad->setObjectName(QStringLiteral("Pfad"));
    Pfad->hide();
    Changes->setObjectName(QStringLiteral("Changes"));
    Changes->hide();
    setCentralWidget(RichTextBox1);
    connect(RichTextBox1, &QTextEdit::textChanged, this, &Form58::text_changed);
    resize(640, 480);
}

void Form58::load_file(const QString& path) {
    const Result<QByteArray> bytes = m_fs.read_file(path);
    const QSignalBlocker quiet(RichTextBox1);
    RichTextBox1->setPlainText(bytes ? decode_windows1252(*bytes) : QString());
}

void Form58::save() {
    m_desktop.set_busy(true);
    QString folder = Pfad->text();
    if (!folder.isEmpty() && !folder.endsWith(u'\\'))
        folder += u'\\';
    const QString text = RichTextBox1->toPlainText().replace(u'\n', QLatin1String("\r\n"));
    // A save that fails still counts as saved, as the editor reports no errors of its own.
    (void)m_fs.write_file(folder + file_name_of(windowTitle()), encode_windows1252(text));
    Changes->setText(QStringLiteral("0"));
    m_desktop.set_busy(false);
}

bool Form58::close_check() {
    if (Changes->text() != QLatin1String("1"))
        return true;
    const QString question =
        QStringLiteral("Die Datei wurde seit dem letzten Speichern geändert.") +
        QStringLiteral("\r\r") + QStringLiteral("Möchten Sie Änderungen speichern ?");
    switch (m_desktop.message_box(question, QStringLiteral("Bearbeiten"),
                                  MessageButtons::yes_no_cancel, MessageIcon::question)) {
    case MessageAnswer::yes:
        save();
        return true;
    case MessageAnswer::no:
        return true;
    default:
        return false;
    }
}

void Form58::closeEvent(QCloseEvent* event) {
    if (close_check())
        event->accept();
    else
        event->ignore();
}

void Form58::text_changed() {
    Changes->setText(QStringLiteral("1"));
}

} // namespace zr
