#include "copy_pass.h"

#include "main/fileops/copy_destination.h"
#include "main/fileops/copy_progress.h"
#include "main/fileops/recursive_lister.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/failure_reason.h"
#include "common/file_attributes.h"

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

QString without_trailing_backslash(const QString& folder) {
    return folder.size() > 3 && folder.endsWith(u'\\') ? folder.chopped(1) : folder;
}

} // namespace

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
    // The whole list is taken before the first copy, so a destination inside the folder
    // cannot feed the walk.
    RecursiveLister lister(m_state, m_fs, m_desktop);
    m_state.search_done = 0;
    lister.set_folder(folder);
    if (lister.folder().isEmpty())
        return; // no longer a folder: without this the lister would walk the current one
    lister.set_noting_refused_names(true);
    lister.search();
    for (const RecursiveLister::PassedOver& passed : lister.passed_over()) {
        if (passed.error == ErrorCode::bad_file_name)
            m_left_behind.append({passed.path, failure_reason(passed.error)});
        else
            m_left_behind.append(
                {passed.path,
                 QStringLiteral("Ordner nicht lesbar: ") + failure_reason(passed.error), true});
    }
    const qsizetype start = lister.folder().size();
    m_folders_tried.clear();
    m_folders_failed.clear();
    m_last_folder.clear();
    for (const QString& path : lister.found_files()) {
        const QString target = m_destination + name + path.mid(start);
        make_folders_on_the_way(target);
        m_progress.show_paths(path, target);
        pump();
        if (const Status copied = m_fs.copy_file(path, target); !copied)
            note_failed_copy(path, target, copied.error());
    }
}

void CopyPass::note_failed_copy(const QString& source, const QString& target, ErrorCode error) {
    const Result<DirEntry> entry = m_fs.entry(source);
    if (!entry &&
        (entry.error() == ErrorCode::file_not_found || entry.error() == ErrorCode::path_not_found))
        return; // gone from the source: nothing is left behind
    if (entry && entry->is_special) {
        m_left_behind.append({source, QStringLiteral("keine gewöhnliche Datei")});
        return;
    }
    // A file whose folder could not be made fails for the folder's reason.
    if (error == ErrorCode::path_not_found || error == ErrorCode::file_not_found) {
        if (const ErrorCode folder_error = folder_failure_on_the_way(target);
            folder_error != ErrorCode::none)
            error = folder_error;
    }
    m_left_behind.append({source, failure_reason(error)});
}

ErrorCode CopyPass::folder_failure_on_the_way(const QString& target) const {
    if (m_folders_failed.isEmpty())
        return ErrorCode::none;
    for (qsizetype k = m_destination.size(); k < target.size(); ++k) {
        if (target[k] != u'\\')
            continue;
        const auto failed = m_folders_failed.constFind(target.left(k));
        if (failed != m_folders_failed.constEnd())
            return *failed;
    }
    return ErrorCode::none;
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

void CopyPass::make_folders_on_the_way(const QString& target) {
    // The destination folder exists by now; only the folders below it are made, each tried once.
    const qsizetype last = target.lastIndexOf(u'\\');
    if (QStringView(target).left(last) == m_last_folder)
        return;
    m_last_folder = target.left(last);
    for (qsizetype k = m_destination.size(); k < target.size(); ++k) {
        if (target[k] != u'\\')
            continue;
        const QString folder = target.left(k);
        if (m_folders_tried.contains(folder))
            continue;
        m_folders_tried.insert(folder);
        if (const Status made = m_fs.make_folder(folder);
            !made && made.error() != ErrorCode::file_exists)
            m_folders_failed.insert(folder, made.error());
    }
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
