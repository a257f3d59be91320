#pragma once

#include "main/fileops/copy_plan.h"
#include "main/fileops/left_behind.h"

#include "common/dir_entry.h"
#include "common/result.h"

#include <QList>
#include <QString>

#include <functional>

namespace zr {

class CopyProgress;

// The copy pass: copies every named entry of the source folder into the destination, a
// folder with all the files below it. The destination and the folders on the way to it are
// made when missing. A failed file copy is offered again through the error dialog; failures
// inside a folder copy pass silently and are only collected, for one message at the end. With
// the move flag a file's source goes once its copy is complete; folders always stay. Works on
// the plan's host paths and reports through the progress alone, so it may run on a worker.
class CopyPass {
public:
    explicit CopyPass(CopyProgress& progress);

    void run(const CopyPlan& plan);
    // What the folder copies of the last run could not copy, in the order met; entries that
    // vanished from the source meanwhile are not among them.
    const QList<LeftBehind>& left_behind() const { return m_left_behind; }
    // Whether the last run stopped early at the user's request.
    bool cancelled() const { return m_cancelled; }

private:
    class FolderCopyObserver;

    void copy_file_entry(const QString& name, bool move);
    void copy_folder_entry(const QString& name, const QString& host);
    void copy_folder_tree(const QString& name, const QString& host);
    // Copies one entry as a whole into the destination; the error number when it did not.
    Status copy_entry(const QString& name, DirEntry& source);
    // Makes the destination once for the pass; the error every copy into it would fail with.
    Status make_destination_folder();
    // The entry's host path in the source folder, matched without regard to case when the
    // name as written is not there; empty for a name that is no entry of the folder.
    QString source_host_of(const QString& name) const;
    QString target_host_of(const QString& name) const;
    // Repeats the action through the error dialog until it succeeds or the user declines.
    bool with_retry(const std::function<Status()>& action);
    void remove_moved_source(const QString& from, const QString& to, const DirEntry& source);

    CopyProgress& m_progress;
    const CopyPlan* m_plan = nullptr;
    // Ending in "\"; as named on disk once made.
    QString m_destination;
    QString m_destination_host;
    bool m_destination_made = false;
    QList<LeftBehind> m_left_behind;
    bool m_cancelled = false;
};

} // namespace zr
