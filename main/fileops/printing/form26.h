#pragma once

#include <QWidget>

class QTextEdit;

namespace zr {

// "Drucken": the print holder. Never shown; its box carries the text, the selection start and
// the selection length (in characters from 0) from a caller to the printing routine.
class Form26 final : public QWidget {
    Q_OBJECT
public:
    // The program's one holder, made on first use and kept until the application goes.
    static Form26& holder();

    explicit Form26(QWidget* parent = nullptr);

    // Sets the text; the selection goes to its start.
    void set_text(const QString& text);
    // Selects length characters from start, both cut to the text.
    void select(int start, int length);
    int selection_start() const;
    int selection_length() const;
    // The selected text with its line breaks as "\n".
    QString selected_text() const;

    QTextEdit* RichTextBox1;
};

} // namespace zr
