#include "form58.h"

#include "common/dos_fs.h"
#include "common/windows1252.h"

#include <QLabel>
#include <QTextEdit>

namespace zr {

Form58::Form58(QWidget* parent)
    : QMainWindow(parent), RichTextBox1(new QTextEdit(this)), Pfad(new QLabel(this)),
      Changes(new QLabel(QStringLiteral("0"), this)) {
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

void Form58::load_file(const DosFs& fs, const QString& path) {
    const Result<QByteArray> bytes = fs.read_file(path);
    const QSignalBlocker quiet(RichTextBox1);
    RichTextBox1->setPlainText(bytes ? decode_windows1252(*bytes) : QString());
}

void Form58::text_changed() {
    Changes->setText(QStringLiteral("1"));
}

} // namespace zr
