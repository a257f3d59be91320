#pragma once

#include "main/editor/editor_text.h"

#include <QMainWindow>

#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace zr {

class Desktop;
class DosFs;

// "Bearbeiten": an editor window for one text file. Several may be open at once, independent
// of each other; each deletes itself when closed. The file's text is shown as it stands,
// rich text as its source.
class Form58 final : public QMainWindow {
    Q_OBJECT
public:
    Form58(DosFs& fs, Desktop& desktop, QWidget* parent = nullptr);
    ~Form58() override;

    // Loads the file into RichTextBox1 with its encoding and line ends. A file that cannot be
    // read, or is too large, leaves the box empty; one with an overlong line is shown with that
    // line broken. Either way the box is read-only and a save never writes over the file.
    void load_file(const QString& path);
    // datei_speichern: writes the text to the file the caption names, in the folder Pfad
    // names, through a link to the file it leads to, as a new file put in the old one's place
    // only when complete. False when the file could not be written: the person is told why,
    // and the old file and Changes stay as they were.
    bool save();
    // datei_speichernunter: writes the text in the same way under a name the person chooses;
    // the window still refers to its own file. False when cancelled or not written.
    bool save_copy();
    // datei_drucken: hands the text and its selection to the printing routine, which prints
    // the selection; with nothing selected, the whole text.
    void print();
    // bearbeiten_suchen: asks for a term and selects its first place from the caret on.
    void find();
    // bearbeiten_ausschneiden, bearbeiten_kopieren, bearbeiten_einfügen, bearbeiten_löschen
    void cut();
    void copy();
    void paste();
    void delete_selection();
    // Asks before a changed text is dropped: false when the person chose to keep the window
    // or the text could not be saved, true once it is saved or may be dropped.
    bool close_check();

    // The menu item of that name, or null.
    QAction* item(const QString& name) const;
    TextEncoding encoding() const { return m_encoding; }

    QPlainTextEdit* RichTextBox1;
    // The folder of the file, and the changed flag "0" or "1"; never shown.
    QLabel* Pfad;
    QLabel* Changes;

    QMenu* menue_datei;
    QMenu* menue_bearbeiten;
    QMenu* menue_hilfe;

signals:
    // hilfe_hilfe and hilfe_info: the main window's help command and about box.
    void help_requested();
    void about_requested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_menus();
    QAction* add_item(QMenu* menu, const char* name, const QString& caption,
                      const QKeySequence& shortcut = {});
    void apply_font();
    void text_changed();
    void track_line_ends(int position, int added);
    QByteArray file_content() const;
    bool write_to(const QString& path);
    bool report_failed_save(const QString& path, ErrorCode error);
    QString text_between(int start, int end) const;
    bool editable() const;

    DosFs& m_fs;
    Desktop& m_desktop;
    TextEncoding m_encoding = TextEncoding::utf8;
    LineEnd m_usual_line_end = LineEnd::crlf;
    // One entry for each line end of the box: what it is written as.
    std::vector<LineEnd> m_line_ends;
    bool m_loading = false;
    bool m_unreadable = false;
};

} // namespace zr
