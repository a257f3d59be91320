/*
 * Copies a folder tree from a source root to a target root. TreeCopy::run first walks the source
 * with TreeWalk and records the entries the walk passed over as failures. It then goes through the
 * files folder by folder: target folders are created as they are needed, and each folder's files
 * go to a WorkerPool in batches that share that folder's open descriptors. Copy errors are
 * collected under a mutex, put back into walk order and turned into failure entries. Folders that
 * could not be created pass on their error to the files inside them.
 */
#include "tree_copy.h"

#include "main/fileops/worker_pool.h"

#include "common/descriptor.h"
#include "common/failure_reason.h"
#include "common/host_file.h"
#include "common/host_folder.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace zr {

namespace {

// The most files one pool task copies.
constexpr qsizetype batch_size = 32;

// A folder open for the files in flight; closed when the last of them is done.
// The target root, then each folder below it down to relative.
QStringList folders_on_the_way(const QString& relative) {
    // For "a/b/c" this gives "", "a", "a/b" and "a/b/c"; the empty string stands for the target
    // root.
    QStringList folders{QString()};
    if (relative.isEmpty())
        return folders;
    for (qsizetype k = relative.indexOf(u'/'); k >= 0; k = relative.indexOf(u'/', k + 1))
        folders << relative.left(k);
    folders << relative;
    return folders;
}

} // namespace

TreeCopy::TreeCopy(QByteArray source_root, QByteArray target_root, TreeWalk::Rules rules)
    : m_source_root(std::move(source_root)), m_target_root(std::move(target_root)),
      m_rules(std::move(rules)) {}

QByteArray TreeCopy::target_of(const QString& relative) const {
    // The empty relative path is the target root itself, with no trailing slash added.
    return relative.isEmpty() ? m_target_root : m_target_root + '/' + QFile::encodeName(relative);
}

void TreeCopy::run(Observer& observer) {
    // Both are cleared, so a second run starts without the first run's failures or created
    // folders.
    m_failures.clear();
    m_folders_tried.clear();
    TreeWalk walk(m_source_root, m_rules);
    walk.walk([&] { observer.reading_folder(); });
    for (const TreeWalk::PassedOver& passed : walk.passed_over()) {
        // Bad file names keep their plain reason; every other skipped entry gets the
        // unreadable-folder prefix and the third field set to true.
        if (passed.error == ErrorCode::bad_file_name)
            m_failures.append({passed.relative, failure_reason(passed.error)});
        else
            m_failures.append(
                {passed.relative,
                 QStringLiteral("Ordner nicht lesbar: ") + failure_reason(passed.error), true});
    }
    // Workers append to failed from several threads, always under failed_mutex.
    std::mutex failed_mutex;
    QList<Failed> failed;
    {
        // The pool's scope ends before failed is sorted, once every task has finished.
        WorkerPool pool;
        const QList<TreeWalk::File>& files = walk.files();
        qsizetype current = -1;
        // Each task holds its own copies of these shared pointers, so a folder's descriptors stay
        // open until its last batch has finished, even after the loop has moved on to the next
        // folder.
        std::shared_ptr<Descriptor> from;
        std::shared_ptr<Descriptor> to;
        QByteArray to_path;
        qsizetype batch_start = 0;
        // Files of one folder go in small batches: a hand-over per file would cost more than
        // the copy of a small file.
        const auto submit_batch = [&](qsizetype end) {
            // An empty range submits nothing; the first file, with current at -1, reaches this
            // with end 0.
            if (end == batch_start)
                return;
            const TreeWalk::Folder& folder = walk.folders().at(files[batch_start].folder);
            // The folder reference points into the walk, which outlives the pool; the batch's
            // range and target path are copied into the task.
            pool.submit([&failed_mutex, &failed, &files, &folder, from, to, to_path,
                         begin = batch_start, end] {
                for (qsizetype i = begin; i < end; ++i) {
                    const TreeWalk::File& file = files[i];
                    const Status copied =
                        HostFile::copy_at(from->get(), folder.host, to->get(), to_path, file.name,
                                          file.type == DT_REG);
                    if (copied)
                        continue;
                    const std::lock_guard lock(failed_mutex);
                    failed.append({i, copied.error()});
                }
            });
            batch_start = end;
        };
        // After a cancel, only the files before it are submitted; batches already in the pool
        // still run.
        qsizetype end = files.size();
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (observer.cancel_requested()) {
                end = i;
                break;
            }
            const TreeWalk::File& file = files[i];
            // A batch is closed at each folder change, or once 32 files are pending, for example
            // at i = 32 when batch_start is 0.
            if (file.folder != current || i - batch_start >= batch_size)
                submit_batch(i);
            if (file.folder != current) {
                current = file.folder;
                const TreeWalk::Folder& folder = walk.folders().at(current);
                // A folder is made only when the files before it are done, as one at a time
                // would have it: on a full disk the same entries fit.
                if (!all_tried(folder.relative))
                    pool.wait_idle();
                make_folders_on_the_way(folder.relative);
                to_path = target_of(folder.relative);
                // The source and target folders are opened once and shared by all batches of this
                // folder.
                from = std::make_shared<Descriptor>(open_folder(folder.host));
                to = std::make_shared<Descriptor>(open_folder(to_path));
            }
            // The observer is told when the file is queued, not when its copy has finished.
            observer.copying(walk.relative_path(file));
        }
        submit_batch(end);
        // Waits for the last tasks before the pool goes out of scope.
        pool.wait_idle();
    }
    // Tasks finish in any order; sorting by file index puts the failures back into walk order.
    std::sort(failed.begin(), failed.end(),
              [](const Failed& a, const Failed& b) { return a.file < b.file; });
    for (const Failed& one : failed)
        note_failed_copy(walk, one);
}

bool TreeCopy::all_tried(const QString& relative) const {
    // All folders from the target root down to relative must already have been tried.
    const QStringList folders = folders_on_the_way(relative);
    return std::all_of(folders.begin(), folders.end(),
                       [this](const QString& folder) { return m_folders_tried.contains(folder); });
}

void TreeCopy::make_folders_on_the_way(const QString& relative) {
    for (const QString& folder : folders_on_the_way(relative)) {
        if (m_folders_tried.contains(folder))
            continue;
        const QByteArray path = target_of(folder);
        ErrorCode error = ErrorCode::none;
        // A folder that already exists counts as made; every other mkdir error is recorded. Each
        // folder is tried once per run and never retried.
        if (mkdir(path.constData(), 0777) != 0 && errno != EEXIST)
            error = HostFolder::error_for(errno, QFile::decodeName(path));
        m_folders_tried.insert(folder, error);
    }
}

ErrorCode TreeCopy::folder_failure_on_the_way(const QString& relative) const {
    for (const QString& folder : folders_on_the_way(relative)) {
        // The first failure, counted from the target root down, is the one that is reported.
        const ErrorCode error = m_folders_tried.value(folder, ErrorCode::none);
        if (error != ErrorCode::none)
            return error;
    }
    return ErrorCode::none;
}

void TreeCopy::note_failed_copy(const TreeWalk& walk, const Failed& failed) {
    const TreeWalk::File& file = walk.files().at(failed.file);
    const TreeWalk::Folder& folder = walk.folders().at(file.folder);
    const QString relative = walk.relative_path(file);
    // The source entry is looked up again to find out why the copy failed.
    const Result<DirEntry> entry =
        HostFolder::entry(QFile::decodeName(folder.host + '/' + file.name));
    // A file that has vanished from the source is not counted as a failure.
    if (!entry &&
        (entry.error() == ErrorCode::file_not_found || entry.error() == ErrorCode::path_not_found))
        return; // gone from the source: nothing is left behind
    if (entry && entry->is_special) {
        m_failures.append({relative, QStringLiteral("keine gewöhnliche Datei")});
        return;
    }
    // Other errors keep the copy's own error, unless the folder rule below replaces it.
    ErrorCode error = failed.error;
    // A file whose folder could not be made fails for the folder's reason.
    if (error == ErrorCode::path_not_found || error == ErrorCode::file_not_found) {
        if (const ErrorCode folder_error = folder_failure_on_the_way(folder.relative);
            folder_error != ErrorCode::none)
            error = folder_error;
    }
    m_failures.append({relative, failure_reason(error)});
}

} // namespace zr
