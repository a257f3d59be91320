#pragma once

#include <QString>
#include <QStringList>

namespace zr {

class Desktop;
class DosFs;
struct ProgramState;

// The recursive file lister: the full paths of all files below a start folder, at any depth.
// Sub-folders are visited from the last to the first in list order, and a folder's files come
// after those of every folder below it. Links, special files and entries that cannot be read
// are listed as files; the walk never goes through a link, into a pseudo file system or into
// another drive's root, and an entry it cannot enter is passed over.
class RecursiveLister {
public:
    RecursiveLister(ProgramState& state, const DosFs& fs, Desktop& desktop);

    // The start folder, "C:\a" or a drive root "A:\"; a path that is no folder leaves the
    // previous one.
    void set_folder(const QString& folder);
    const QString& folder() const { return m_folder; }
    // Walks the start folder and sets search_done to 1. A second call on the same lister
    // only empties it again, as the system's search form does.
    void search();

    // lstFoundFiles and lblCount.
    const QStringList& found_files() const { return m_found; }
    int count() const { return static_cast<int>(m_found.size()); }

private:
    void walk(const QString& folder);

    ProgramState& m_state;
    const DosFs& m_fs;
    Desktop& m_desktop;
    QString m_folder;
    QStringList m_found;
    bool m_searched = false;
};

} // namespace zr
