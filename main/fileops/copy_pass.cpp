#include "copy_pass.h"

#include "main/fileops/copy_destination.h"
#include "main/fileops/copy_progress.h"
#include "main/fileops/tree_copy.h"
#include "main/fileops/walk_rules.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/failure_reason.h"
#include "common/file_attributes.h"

#include <QFile>

namespace zr {

namespace {

// A name of the selection that stands for one entry of the source folder; ".." and names
// with a separator would reach outside it.
bool is_entry_name(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'\\') &&
           !name.contains(u'/');
}

QString folder_of(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'\\');
    return slash <= 2 ? path.left(3) : path.left(slash);
}

// The DOS path of an entry relative ("/" between parts) below folder.
QString below(const QString& folder, const QString& relative) {
    if (relative.isEmpty())
        return folder;
    QString path = folder + u'\\' + relative;
    path.replace(u'/', u'\\');
    return path;
}

QString without_trailing_backslash(const QString& folder) {
    return folder.size() > 3 && folder.endsWith(u'\\') ? folder.chopped(1) : folder;
}

} // namespace

// What a folder copy shows: the events while the walk reads, the labels for each file.
class CopyPass::FolderCopyObserver final : public TreeCopy::Observer {
public:
    FolderCopyObserver(CopyPass& pass, const QString& source, const QString& target)
        : m_pass(pass), m_source(source), m_target(target) {}
    void reading_folder() override { m_pass.m_desktop.pump_events(); }
    void copying(const QString& relative) override {
        m_pass.m_progress.show_paths(below(m_source, relative), below(m_target, relative));
        m_pass.pump();
    }

private:
    CopyPass& m_pass;
    const QString& m_source;
    const QString& m_target;
};

CopyPass::CopyPass(ProgramState& state, DosFs& fs, Desktop& desktop, CopyProgress& progress)
    : m_state(state), m_fs(fs), m_desktop(desktop), m_progress(progress) {}

void CopyPass::run(const CopyJob& job) {
    m_source = job.source_folder;
    m_destination_text = job.destination_text;
    m_destination_made = false;
    m_left_behind.clear();
    const Result<QString> destination = resolve_destination(m_fs, m_source, m_destination_text);
    m_destination = destination ? *destination : destination_folder(m_destination_text);
    set_busy(true);
    const qsizetype count = job.names.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QString& name = job.names[i];
        const int percent = static_cast<int>(100 * i / count);
        if (is_entry_name(name) && m_fs.is_folder(m_source + name)) {
            copy_folder_entry(name);
            m_progress.set_progress(percent);
        } else {
            m_progress.set_progress(percent);
            copy_file_entry(name, job.move);
        }
        pump();
        if (m_progress.cancel_requested())
            break;
    }
    set_busy(false);
}

void CopyPass::copy_file_entry(const QString& name, bool move) {
    const QString from = m_source + name;
    // Made before the label, so that it names the folder as it is on disk; a failure is met
    // again by the copy below.
    (void)make_destination_folder();
    m_progress.show_paths(from, m_destination + name);
    pump();
    DirEntry source;
    const bool copied = with_retry([&]() -> Status {
        if (!is_entry_name(name))
            return ErrorCode::path_access;
        return copy_entry(from, name, source);
    });
    if (copied && move)
        remove_moved_source(from, m_destination + name, source);
}

void CopyPass::copy_folder_entry(const QString& name) {
    QString folder = m_source + name;
    folder.replace(u'/', u'\\');
    // What would make every file of the folder fail is reported once, as a file's failure.
    const bool may_copy = with_retry([&]() -> Status {
        if (const Status destination = make_destination_folder(); !destination)
            return destination;
        if (m_fs.same_file(folder, m_destination + name))
            return ErrorCode::path_access;
        return Status::success();
    });
    if (!may_copy)
        return;
    const QString target = m_destination + name;
    const Result<DirEntry> own = m_fs.entry(folder);
    if (own && own->is_link) {
        // A link to a folder is copied as the link it is, never walked.
        m_progress.show_paths(folder, target);
        pump();
        (void)with_retry([&] { return m_fs.copy_file(folder, target); });
        return;
    }
    copy_folder_tree(folder, name);
}

void CopyPass::copy_folder_tree(const QString& folder, const QString& name) {
    const Result<QString> full = m_fs.full_path(folder);
    if (!full || !m_fs.is_folder(*full))
        return; // no longer a folder
    const Result<QString> source_host = m_fs.host_path(*full);
    const Result<QString> target_host = m_fs.host_path(m_destination + name);
    if (!source_host || !target_host)
        return;
    // Paths and rules are taken now; the copy itself asks the drive layer nothing more.
    const QString source_label = *full;
    const QString target_label = m_destination + name;
    TreeCopy copy(QFile::encodeName(*source_host), QFile::encodeName(*target_host),
                  walk_rules(m_fs, source_label));
    FolderCopyObserver observer(*this, source_label, target_label);
    m_state.search_done = 0;
    copy.run(observer);
    m_state.search_done = 1;
    for (const TreeCopy::Failure& failure : copy.failures())
        m_left_behind.append(
            {below(source_label, failure.relative), failure.reason, failure.folder});
}

Status CopyPass::copy_entry(const QString& from, const QString& name, DirEntry& source) {
    if (const Status destination = make_destination_folder(); !destination)
        return destination;
    const Result<DirEntry> entry = m_fs.entry(from);
    if (!entry)
        return entry.error();
    source = *entry;
    const QString to = m_destination + name;
    if (source.is_special || is_same_entry(from, to, source))
        return ErrorCode::path_access;
    return m_fs.copy_file(from, to);
}

Status CopyPass::make_destination_folder() {
    if (m_destination_made)
        return Status::success();
    Result<QString> folder = resolve_destination(m_fs, m_source, m_destination_text);
    if (folder)
        folder = make_destination(m_fs, *folder);
    if (!folder)
        return folder.error();
    m_destination = *folder;
    m_destination_made = true;
    return Status::success();
}

// Copying an entry onto itself would empty it, and the move would then delete it.
bool CopyPass::is_same_entry(const QString& from, const QString& to, const DirEntry& source) const {
    if (!m_fs.same_file(from, to))
        return false;
    const Result<DirEntry> target = m_fs.entry(to);
    if (!target || !target->is_link)
        return true;
    // A link at the destination that leads to the source is replaced; the source stays.
    if (!source.is_link)
        return false;
    return m_fs.same_file(folder_of(from), folder_of(to));
}

bool CopyPass::with_retry(const std::function<Status()>& action) {
    for (;;) {
        const Status status = action();
        if (status)
            return true;
        set_busy(false);
        m_state.error_choice = code_number(status.error());
        m_progress.ask_to_repeat();
        if (m_state.error_choice != 1)
            return false;
    }
}

void CopyPass::remove_moved_source(const QString& from, const QString& to, const DirEntry& source) {
    // Only a complete copy lets the source go.
    const Result<DirEntry> copy = m_fs.entry(to);
    if (!copy || copy->is_link != source.is_link)
        return;
    if (!source.is_link && ((copy->attributes & attr::directory) || copy->size != source.size))
        return;
    (void)m_fs.set_attributes(from, attr::normal);
    (void)m_fs.remove_file(from);
}

void CopyPass::pump() {
    const qint64 now = m_desktop.steady_ms();
    if (m_last_pump && now - *m_last_pump < pump_interval_ms)
        return;
    m_last_pump = now;
    m_desktop.pump_events();
}

void CopyPass::set_busy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    m_desktop.set_busy(busy);
}

void refill_both_panes(ProgramState& state, DosFs& fs, const std::function<void()>& list_folder) {
    const auto enter = [&](int pane) {
        state.active_pane = pane;
        const QString& folder = state.pane_folder.at(static_cast<std::size_t>(pane));
        if (!folder.isEmpty())
            (void)fs.change_drive(folder[0]);
        (void)fs.change_directory(folder);
        state.navigate_target = without_trailing_backslash(folder);
    };
    const int active = state.active_pane;
    for (int pane : {0, 1}) {
        enter(pane);
        list_folder();
    }
    // Bare names and a re-read act on the current directory and navigate_target, so both
    // must name the active pane's folder again, not the one listed last.
    enter(active);
}

} // namespace zr
