/*
 * Copies the plan's named entries one after another from the source host folder into the
 * destination, which make_destination_folder creates on first need and then reuses. Files go
 * through copy_entry, retried through the progress's error dialog; folders are either copied as
 * the link they are or walked by TreeCopy, whose failures collect in m_left_behind. The plan is
 * held only while run lasts, and every label, bar step and question goes through CopyProgress.
 */
#include "copy_pass.h"

#include "main/fileops/copy_progress.h"
#include "main/fileops/tree_copy.h"

#include "common/file_attributes.h"
#include "common/host_attributes.h"
#include "common/host_file.h"
#include "common/host_folder.h"
#include "common/host_path.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace zr {

namespace {

// A name of the selection that stands for one entry of the source folder; ".." and names
// with a separator would reach outside it.
bool is_entry_name(const QString& name) {
    // Rejects "", ".", ".." and any name with "\" or "/", so a path joined from it stays exactly
    // one level inside the source folder.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'\\') &&
           !name.contains(u'/');
}

// The DOS path of an entry relative ("/" between parts) below folder.
QString below(const QString& folder, const QString& relative) {
    // An empty relative path labels the folder itself; otherwise "C:\SRC\DOCS" with "sub/a.txt"
    // gives "C:\SRC\DOCS\sub\a.txt".
    if (relative.isEmpty())
        return folder;
    QString path = folder + u'\\' + relative;
    path.replace(u'/', u'\\');
    return path;
}

bool host_stat(const QString& path, struct stat& info) {
    return stat(QFile::encodeName(path).constData(), &info) == 0;
}

bool host_lstat(const QString& path, struct stat& info) {
    return lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// Device and inode are compared after links are followed, so two names for one file, or a link and
// its target, count as the same; a path that cannot be stat'ed never matches.
bool same_file(const QString& a, const QString& b) {
    struct stat info_a {};
    struct stat info_b {};
    return host_stat(a, info_a) && host_stat(b, info_b) && info_a.st_dev == info_b.st_dev &&
           info_a.st_ino == info_b.st_ino;
}

QString folder_of(const QString& host) {
    // "/a/b" gives "/a"; "/a", whose only slash is at 0, and a path with no slash at all both give
    // "/".
    const qsizetype slash = host.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : host.left(slash);
}

bool is_folder(const QString& host) {
    const Result<DirEntry> entry = HostFolder::entry(host);
    return entry && (entry->attributes & attr::directory);
}

// Copying an entry onto itself would empty it, and the move would then delete it.
bool is_same_entry(const QString& from, const QString& to, const DirEntry& source) {
    // Same inode once links are followed: a destination that is no link, or cannot be lstat'ed, is
    // the source itself and the copy is refused.
    if (!same_file(from, to))
        return false;
    struct stat target {};
    if (!host_lstat(to, target) || !S_ISLNK(target.st_mode))
        return true;
    // A link at the destination that leads to the source is replaced; the source stays.
    if (!source.is_link)
        return false;
    // Both are links to one file: they count as one entry only when they lie in the same folder.
    return same_file(folder_of(from), folder_of(to));
}

} // namespace

// What a folder copy shows and asks: the labels for each file, and the cancel request.
class CopyPass::FolderCopyObserver final : public TreeCopy::Observer {
public:
    FolderCopyObserver(CopyProgress& progress, const QString& source, const QString& target)
        : m_progress(progress), m_source(source), m_target(target) {}
    void reading_folder() override {}
    void copying(const QString& relative) override {
        m_progress.show_paths(below(m_source, relative), below(m_target, relative));
    }
    bool cancel_requested() const override { return m_progress.cancel_requested(); }

private:
    CopyProgress& m_progress;
    const QString& m_source;
    const QString& m_target;
};

CopyPass::CopyPass(CopyProgress& progress) : m_progress(progress) {}

// m_plan points at the caller's plan only while run lasts; the per-run state is reset first, so
// one CopyPass can run several plans in turn.
void CopyPass::run(const CopyPlan& plan) {
    m_plan = &plan;
    m_destination = plan.destination;
    m_destination_host.clear();
    m_destination_made = false;
    m_left_behind.clear();
    m_cancelled = false;
    const qsizetype count = plan.names.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QString& name = plan.names[i];
        // The bar before entry i: with four names it reads 0, 25, 50 and 75, never 100 here. A
        // folder entry sets it after its copy, a file entry before.
        const int percent = static_cast<int>(100 * i / count);
        // An empty host (bad name or no source host) takes the file way, where copy_entry reports
        // the error through the dialog.
        const QString host = source_host_of(name);
        if (!host.isEmpty() && is_folder(host)) {
            copy_folder_entry(name, host);
            m_progress.set_progress(percent);
        } else {
            m_progress.set_progress(percent);
            copy_file_entry(name, plan.move);
        }
        // Cancellation is checked only between entries; the folder walk and the error dialog check
        // it for themselves.
        if (m_progress.cancel_requested()) {
            m_cancelled = true;
            break;
        }
    }
    m_plan = nullptr;
}

QString CopyPass::source_host_of(const QString& name) const {
    if (!is_entry_name(name) || m_plan->source_host.isEmpty())
        return {};
    const QString exact = HostPath::joined(m_plan->source_host, {name});
    struct stat info {};
    // lstat, so that a dangling link still counts as present under its exact name.
    if (host_lstat(exact, info))
        return exact;
    // "README.TXT" finds "readme.txt" when that is the only case variant; with no match the exact
    // path stands and the later entry lookup fails on it.
    const QString match = HostFolder::unique_case_match(m_plan->source_host, name);
    return match.isEmpty() ? exact : HostPath::joined(m_plan->source_host, {match});
}

QString CopyPass::target_host_of(const QString& name) const {
    return HostPath::joined(m_destination_host, {name});
}

void CopyPass::copy_file_entry(const QString& name, bool move) {
    // Made before the label, so that it names the folder as it is on disk; a failure is met
    // again by the copy below.
    (void)make_destination_folder();
    m_progress.show_paths(m_plan->source + name, m_destination + name);
    DirEntry source;
    // source is filled by copy_entry on the last attempt and is what remove_moved_source compares
    // the copy against.
    const bool copied = with_retry([&] { return copy_entry(name, source); });
    if (copied && move)
        remove_moved_source(source_host_of(name), target_host_of(name), source);
}

void CopyPass::copy_folder_entry(const QString& name, const QString& host) {
    // What would make every file of the folder fail is reported once, as a file's failure.
    const bool may_copy = with_retry([&]() -> Status {
        if (const Status destination = make_destination_folder(); !destination)
            return destination;
        // A target with the same inode as the source folder would copy the folder into itself, so
        // it is refused as path_access.
        if (same_file(host, target_host_of(name)))
            return ErrorCode::path_access;
        return Status::success();
    });
    // Declining the dialog skips this entry only; the loop in run goes on with the next name.
    if (!may_copy)
        return;
    const Result<DirEntry> own = HostFolder::entry(host);
    if (own && own->is_link) {
        // A link to a folder is copied as the link it is, never walked.
        m_progress.show_paths(m_plan->source + name, m_destination + name);
        (void)with_retry([&] { return HostFile::copy(host, target_host_of(name)); });
        return;
    }
    copy_folder_tree(name, host);
}

void CopyPass::copy_folder_tree(const QString& name, const QString& host) {
    struct stat info {};
    // stat follows links; a source that vanished or stopped being a folder since run looked is
    // skipped without a report.
    if (!host_stat(host, info) || !S_ISDIR(info.st_mode))
        return; // no longer a folder
    const QString source_label = m_plan->source + name;
    const QString target_label = m_destination + name;
    TreeWalk::Rules rules = m_plan->walk_rules;
    // The plan's rules come without a crossing question; it is routed here to the progress, so it
    // reaches whoever shows this pass.
    rules.may_cross_into = [this](const QByteArray& folder) {
        return m_progress.may_cross_into(folder);
    };
    TreeCopy copy(QFile::encodeName(host), QFile::encodeName(target_host_of(name)),
                  std::move(rules));
    FolderCopyObserver observer(m_progress, source_label, target_label);
    copy.run(observer);
    // Failure paths are relative with "/" and turn into labels below the source folder's label.
    for (const TreeCopy::Failure& failure : copy.failures())
        m_left_behind.append(
            {below(source_label, failure.relative), failure.reason, failure.folder});
}

Status CopyPass::copy_entry(const QString& name, DirEntry& source) {
    if (!is_entry_name(name))
        return ErrorCode::path_access;
    if (const Status destination = make_destination_folder(); !destination)
        return destination;
    const QString from = source_host_of(name);
    if (from.isEmpty())
        return ErrorCode::path_not_found;
    const Result<DirEntry> entry = HostFolder::entry(from);
    if (!entry)
        return entry.error();
    source = *entry;
    const QString to = target_host_of(name);
    // Special entries and copies onto the source itself are refused as path_access; source is
    // already filled by then.
    if (source.is_special || is_same_entry(from, to, source))
        return ErrorCode::path_access;
    return HostFile::copy(from, to);
}

Status CopyPass::make_destination_folder() {
    // Only success is remembered: after a failure each later call tries again, so a repeat from
    // the dialog can succeed once the cause is gone.
    if (m_destination_made)
        return Status::success();
    if (!m_plan->destination_plan)
        return m_plan->destination_plan.error();
    const Result<MadeDestination> made = make_destination(*m_plan->destination_plan);
    if (!made)
        return made.error();
    // From here on labels and target paths use the folder as it is named on disk.
    m_destination = made->folder;
    m_destination_host = made->host;
    m_destination_made = true;
    return Status::success();
}

bool CopyPass::with_retry(const std::function<Status()>& action) {
    for (;;) {
        const Status status = action();
        if (status)
            return true;
        // The error's number goes to the dialog; a decline ends the repeats and the caller treats
        // the action as failed.
        if (!m_progress.ask_to_repeat(code_number(status.error())))
            return false;
    }
}

void CopyPass::remove_moved_source(const QString& from, const QString& to, const DirEntry& source) {
    // Only a complete copy lets the source go.
    const Result<DirEntry> copy = HostFolder::entry(to);
    // The copy must exist and match the source's link-ness; a file's copy must also be no folder
    // and of equal size, so a 1000-byte source with a 998-byte copy stays.
    if (!copy || copy->is_link != source.is_link)
        return;
    if (!source.is_link && ((copy->attributes & attr::directory) || copy->size != source.size))
        return;
    struct stat info {};
    // The source is lstat'ed again and never removed when it is a folder; its attributes are set
    // to attr::normal before unlink, and both results are ignored.
    if (!host_lstat(from, info) || S_ISDIR(info.st_mode))
        return;
    (void)HostAttributes::set(from, attr::normal);
    (void)unlink(QFile::encodeName(from).constData());
}

} // namespace zr
