#pragma once

#include "result.h"

#include <QDateTime>
#include <QString>

namespace zr {

// Where deleted entries go when they are not deleted for good: a trash folder on the entry's
// own file system, which the entry reaches with one rename. Paths are absolute host paths.
class TrashCan {
public:
    virtual ~TrashCan() = default;

    // The trash folder that would take the entry, made when it is missing; an error when the
    // entry has no trash it may go into, and then it must not be moved anywhere else.
    virtual Result<QString> trash_folder_for(const QString& host_path) = 0;
    // Writes the entry's information file, then moves the entry into the trash with one
    // rename; deleted_at is the local time recorded. The error when the entry stays.
    virtual Status move_to_trash(const QString& host_path, const QDateTime& deleted_at) = 0;
};

} // namespace zr
