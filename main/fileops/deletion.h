#pragma once

#include <QString>
#include <QStringList>

namespace zr {

class Desktop;
class DosFs;
class Form8;
class TrashCan;
struct ProgramState;

// The delete command's work: the selection list and its question, and the deletion of every
// entry of the list from the active pane's folder, files at once, each folder tree after a
// question of its own. Unless the profile says to delete irrevocably, an entry goes into the
// trash of its own file system, a folder whole; an entry without a trash (on a removable,
// network or CD-ROM drive, or where its file system's trash cannot be used) is deleted for good
// only when one question for all such entries, asked before anything goes, is answered Yes.
// What cannot be deleted for good stays unreported; what could not be moved into the trash
// stays and is named at the end.
class Deletion {
public:
    Deletion(ProgramState& state, DosFs& fs, Desktop& desktop, Form8& data, TrashCan& trash);

    // Fills the selection list with the selected names, "." and ".." left out, and returns the
    // question for the dialog; empty when nothing is selected.
    QString take_selection(const QStringList& selected);
    // The DOS paths of the entries of the selection list, in the active pane's folder.
    QStringList selected_paths() const;
    // Deletes the entries of the selection list. An entry that no longer exists is passed
    // over; a link is removed, never followed.
    void delete_selection();
    // The current directory when the deletion started.
    const QString& start_directory() const { return m_start_directory; }

    static QString question(const QStringList& names);
    static QString folder_question(const QString& name);
    // Asked before entries without a trash are deleted for good; drive_has_trash is false when
    // the whole drive has none.
    static QString irrevocable_question(const QStringList& names, bool drive_has_trash);
    // Shown after entries could not be moved into the trash.
    static QString untrashed_message(const QStringList& names);

private:
    enum class Way { pass_over, trash, irrevocably };
    struct Planned {
        QString name;
        bool listed_as_folder;
        Way way;
    };

    // The active pane's folder, ending in "\".
    QString pane_folder() const;
    Way way_of(const QString& path, const QString& name, bool listed_as_folder,
               bool drive_has_trash);
    // Whether another drive's folder lies at or below the host path.
    bool holds_a_drive(const QString& host_path) const;
    // False when the entry was to go into the trash and could not.
    bool delete_entry(const QString& folder, const Planned& planned);

    ProgramState& m_state;
    DosFs& m_fs;
    Desktop& m_desktop;
    Form8& m_data;
    TrashCan& m_trash;
    QString m_start_directory;
};

} // namespace zr
