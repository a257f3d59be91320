#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace zr {

class Desktop;
class DosFs;
struct ProgramState;

// Removes a folder tree in place: every file the recursive lister finds below it, each folder
// as soon as it has become empty, then up to ten passes over the folders that never held a
// file. A link is removed, never followed; nothing on another file system, in a pseudo file
// system or in another drive's root is touched. What cannot be removed stays, unreported.
class TreeDelete {
public:
    TreeDelete(ProgramState& state, DosFs& fs, Desktop& desktop);

    // folder: the absolute path of the tree, "C:\a\b", without a trailing "\".
    void remove_tree(const QString& folder);

private:
    // Removes every folder below folder that is or becomes empty.
    void remove_empty_folders(const QString& folder);
    // Whether the folder and every folder between it and the tree lie on the tree's file
    // system.
    bool on_tree_file_system(const QString& folder);

    ProgramState& m_state;
    DosFs& m_fs;
    Desktop& m_desktop;
    QString m_tree;
    QHash<QString, bool> m_on_tree_file_system;
};

} // namespace zr
