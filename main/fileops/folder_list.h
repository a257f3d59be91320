#pragma once

#include "common/result.h"

#include <QList>
#include <QString>

namespace zr {

class DosFs;

// One line of a folder list box: the open folders from the drive root down to the current
// one, then the current folder's sub-folders.
struct FolderListEntry {
    QString path; // "C:\" for a root, else without a trailing "\"
    QString text;
    int depth = 0;
    bool open = false; // the current folder or one above it
};

// The lines of a folder list box standing on the folder; the layer's error when it is no
// folder.
Result<QList<FolderListEntry>> folder_list_entries(const DosFs& fs, const QString& folder);

} // namespace zr
