#pragma once

#include <QMainWindow>

class QLabel;
class QTextEdit;

namespace zr {

class DosFs;

// An editor window for one text file. Several may be open at once; each deletes itself when
// closed.
class Form58 final : public QMainWindow {
    Q_OBJECT
public:
    explicit Form58(QWidget* parent = nullptr);

    // Loads the file into RichTextBox1; a file that cannot be read leaves the box empty.
    void load_file(const DosFs& fs, const QString& path);

    QTextEdit* RichTextBox1;
    // The folder of the file, and the changed flag "0" or "1"; never shown.
    QLabel* Pfad;
    QLabel* Changes;

private:
    void text_changed();
};

} // namespace zr
