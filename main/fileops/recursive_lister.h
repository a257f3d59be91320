#pragma once

#include "common/error_code.h"

#include <QList>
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
    // What the walk had to leave out below the start folder.
    struct PassedOver {
        QString path;
        ErrorCode error;
    };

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

    // Also looks for the names the layer refuses, which the walk never lists, at the cost of
    // reading each folder twice.
    void set_noting_refused_names(bool noting) { m_noting_refused_names = noting; }
    // The folders the walk could not read (not those that vanished meanwhile) and, when
    // noted, the names the layer refuses, each with its folder.
    const QList<PassedOver>& passed_over() const { return m_passed_over; }

private:
    void walk(const QString& folder);

    ProgramState& m_state;
    const DosFs& m_fs;
    Desktop& m_desktop;
    QString m_folder;
    QStringList m_found;
    QList<PassedOver> m_passed_over;
    bool m_searched = false;
    bool m_noting_refused_names = false;
};

} // namespace zr
