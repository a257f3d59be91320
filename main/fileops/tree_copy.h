#pragma once

#include "main/fileops/tree_walk.h"

#include "common/error_code.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace zr {

// Copies a host folder tree: the whole list is taken first, so a target inside the tree cannot
// feed the walk; then the files go in the walk's order, two at a time, each folder made before
// its files, and only the folders on the way to a file. Nothing is asked: what cannot be copied
// is collected. Works on host paths taken at the start and reports through the observer alone.
class TreeCopy {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        // The walk reads another folder.
        virtual void reading_folder() = 0;
        // The file at relative ("/" between parts) below the source goes now.
        virtual void copying(const QString& relative) = 0;
        // Asked before each file: true stops the copy once the files in flight are done.
        virtual bool cancel_requested() const { return false; }
    };
    struct Failure {
        // Below the source root, "/" between parts; empty for the root itself.
        QString relative;
        QString reason;
        // A folder the walk could not read, with all it holds.
        bool folder = false;
    };

    TreeCopy(QByteArray source_root, QByteArray target_root, TreeWalk::Rules rules);

    void run(Observer& observer);
    // What could not be copied: first what the walk passed over, then the files in walk order;
    // a file that vanished from the source meanwhile is not among them.
    const QList<Failure>& failures() const { return m_failures; }

private:
    struct Failed {
        qsizetype file;
        ErrorCode error;
    };

    bool all_tried(const QString& relative) const;
    void make_folders_on_the_way(const QString& relative);
    void note_failed_copy(const TreeWalk& walk, const Failed& failed);
    ErrorCode folder_failure_on_the_way(const QString& relative) const;
    QByteArray target_of(const QString& relative) const;

    QByteArray m_source_root;
    QByteArray m_target_root;
    TreeWalk::Rules m_rules;
    QHash<QString, ErrorCode> m_folders_tried;
    QList<Failure> m_failures;
};

} // namespace zr
