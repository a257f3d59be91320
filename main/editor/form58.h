#pragma once

#include <QMainWindow>

class QLabel;
class QTextEdit;

namespace zr {

class Desktop;
class DosFs;

// An editor window for one text file. Several may be open at once; each deletes itself when
// closed.
class Form58 final : public QMainWindow {
    Q_OBJECT
public:
    Form58(DosFs& fs, Desktop& desktop, QWidget* parent = nullptr);

    // Loads the file into RichTextBox1; a file that cannot be read leaves the box empty.
    void load_file(const QString& path);
    // Writes the text to the file the caption names, in the folder Pfad names.
    void save();
    // Asks before a changed text is dropped: false when the person chose to keep the window,
    // true once the text is saved or may be dropped.
    bool close_check();

    QTextEdit* RichTextBox1;
    // The folder of the file, and the changed flag "0" or "1"; never shown.
    QLabel* Pfad;
    QLabel* Changes;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void text_changed();

    DosFs& m_fs;
    Desktop& m_desktop;
};

} // namespace zr
