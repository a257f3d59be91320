#pragma once

#include "main/fileops/left_behind.h"

#include "common/dir_entry.h"
#include "common/result.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zr {

class CopyProgress;
class Desktop;
class DosFs;
struct ProgramState;

// What one copy pass works on: the names in list order, the source folder S (ending in "\"),
// the destination text as typed (a relative text is taken from S) and the move flag.
struct CopyJob {
    QStringList names;
    QString source_folder;
    QString destination_text;
    bool move = false;
};

// The copy pass: copies every named entry of the source folder into the destination, a
// folder with all the files below it. The destination and the folders on the way to it are
// made when missing. A failed file copy is offered again through the error dialog; failures
// inside a folder copy pass silently and are only collected, for one message at the end. With
// the move flag a file's source goes once its copy is complete; folders always stay.
class CopyPass {
public:
    // Events run at most this often while the pass goes on; labels and the cancel request are
    // still handled for every file.
    static constexpr qint64 pump_interval_ms = 33;

    CopyPass(ProgramState& state, DosFs& fs, Desktop& desktop, CopyProgress& progress);

    void run(const CopyJob& job);
    // What the folder copies of the last run could not copy, in the order met; entries that
    // vanished from the source meanwhile are not among them.
    const QList<LeftBehind>& left_behind() const { return m_left_behind; }

private:
    class FolderCopyObserver;

    void copy_file_entry(const QString& name, bool move);
    void copy_folder_entry(const QString& name);
    void copy_folder_tree(const QString& folder, const QString& name);
    // Copies one entry as a whole into the destination; the error number when it did not.
    Status copy_entry(const QString& from, const QString& name, DirEntry& source);
    // Makes the destination once for the pass; the error every copy into it would fail with.
    Status make_destination_folder();
    bool is_same_entry(const QString& from, const QString& to, const DirEntry& source) const;
    // Repeats the action through the error dialog until it succeeds or the user declines.
    bool with_retry(const std::function<Status()>& action);
    void remove_moved_source(const QString& from, const QString& to, const DirEntry& source);
    void pump();
    void set_busy(bool busy);

    ProgramState& m_state;
    DosFs& m_fs;
    Desktop& m_desktop;
    CopyProgress& m_progress;
    QString m_source;
    QString m_destination_text;
    // Absolute, ending in "\"; as named on disk once made.
    QString m_destination;
    bool m_destination_made = false;
    QList<LeftBehind> m_left_behind;
    std::optional<qint64> m_last_pump;
    bool m_busy = false;
};

// Lists both panes again, pane 0 first, each from its own folder, and leaves the active pane,
// the current directory and navigate_target as the active pane had them.
void refill_both_panes(ProgramState& state, DosFs& fs, const std::function<void()>& list_folder);

} // namespace zr
