#pragma once

#include <QString>
#include <QStringList>

namespace zr {

class Desktop;
class DosFs;
class Form8;
struct ProgramState;

// The delete command's work: the selection list and its question, and the deletion of every
// entry of the list from the active pane's folder, files at once, each folder tree after a
// question of its own. Deletion is permanent and reports nothing.
class Deletion {
public:
    Deletion(ProgramState& state, DosFs& fs, Desktop& desktop, Form8& data);

    // Fills the selection list with the selected names, "." and ".." left out, and returns the
    // question for the dialog; empty when nothing is selected.
    QString take_selection(const QStringList& selected);
    // Deletes the entries of the selection list. An entry that no longer exists is passed
    // over; a link is removed, never followed.
    void delete_selection();
    // The current directory when the deletion started.
    const QString& start_directory() const { return m_start_directory; }

    static QString question(const QStringList& names);
    static QString folder_question(const QString& name);

private:
    void delete_entry(const QString& folder, const QString& name, bool listed_as_folder);

    ProgramState& m_state;
    DosFs& m_fs;
    Desktop& m_desktop;
    Form8& m_data;
    QString m_start_directory;
};

} // namespace zr
