/*
 * Keeps print text in a never-shown QTextEdit, so that a caller can set the text and a selection
 * which the printing routine reads back later. holder creates one instance on first use. A post
 * routine deletes it when the application object goes.
 */
#include "form26.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace zr {

namespace {

Form26* the_holder = nullptr;

// Runs as the application goes down, while widgets may still be deleted.
void unload_holder() {
    delete the_holder;
    the_holder = nullptr;
}

} // namespace

Form26& Form26::holder() {
    if (!the_holder) {
        the_holder = new Form26;
        // The post routine is registered together with each creation. It also resets the pointer,
        // so a later holder call builds a fresh instance.
        qAddPostRoutine(unload_holder);
    }
    return *the_holder;
}

Form26::Form26(QWidget* parent) : QWidget(parent), RichTextBox1(new QTextEdit(this)) {
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("Drucken"));
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setAcceptRichText(false);
    RichTextBox1->setUndoRedoEnabled(false);
    RichTextBox1->setLineWrapMode(QTextEdit::NoWrap);
}

void Form26::set_text(const QString& text) {
    RichTextBox1->setPlainText(text);
}

void Form26::select(int start, int length) {
    QTextCursor cursor(RichTextBox1->document());
    cursor.movePosition(QTextCursor::End);
    const int end_of_text = cursor.position();
    const int from = std::clamp(start, 0, end_of_text);
    // A negative length counts as zero. For example, start 5 with length 10 on an 8-character text
    // selects positions 5 to 8.
    const int to = std::clamp(from + std::max(length, 0), from, end_of_text);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    RichTextBox1->setTextCursor(cursor);
}

int Form26::selection_start() const {
    return RichTextBox1->textCursor().selectionStart();
}

int Form26::selection_length() const {
    const QTextCursor cursor = RichTextBox1->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

QString Form26::selected_text() const {
    QString text = RichTextBox1->textCursor().selectedText();
    // QTextCursor::selectedText marks line breaks with these Unicode separators rather than with
    // newlines.
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

} // namespace zr
