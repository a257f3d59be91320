/*
 * Walks a folder tree through DosFs and collects the full paths of files, plus the folders and
 * names it had to skip. Each call to search either runs the walk and sets search_done, or clears
 * the results. set_folder accepts only a path that DosFs confirms as a folder.
 */
#include "recursive_lister.h"

#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/file_attributes.h"
#include "common/list_order.h"

namespace zr {

namespace {

constexpr std::uint32_t every_entry =
    attr::hidden | attr::system | attr::directory | attr::read_only | attr::archive;

// The folder as a prefix of its entries: "C:\" stays, "C:\a" becomes "C:\a\".
QString prefix_of(const QString& folder) {
    // Three characters or fewer are taken as a drive root such as "C:\", which already ends in a
    // backslash.
    return folder.size() <= 3 ? folder : folder + QLatin1Char('\\');
}

} // namespace

RecursiveLister::RecursiveLister(ProgramState& state, const DosFs& fs, Desktop& desktop)
    : m_state(state), m_fs(fs), m_desktop(desktop) {}

void RecursiveLister::set_folder(const QString& folder) {
    const Result<QString> full = m_fs.full_path(folder);
    if (full && m_fs.is_folder(*full))
        m_folder = *full;
}

void RecursiveLister::search() {
    // Clearing keeps m_folder, so the next search walks the same start folder again.
    if (m_searched) {
        m_found.clear();
        m_passed_over.clear();
        m_searched = false;
        return;
    }
    if (m_folder.isEmpty())
        m_folder = m_fs.current_directory();
    walk(m_folder);
    m_searched = true;
    m_state.search_done = 1;
}

void RecursiveLister::walk(const QString& folder) {
    // Events are pumped at every folder, so the window stays responsive during a deep walk.
    m_desktop.pump_events();
    const Result<QList<DirEntry>> entries = m_fs.enumerate(prefix_of(folder) + "*.*", every_entry);
    if (!entries) {
        // A folder that vanished or cannot be read is passed over; only the second is missed.
        if (entries.error() != ErrorCode::path_not_found &&
            entries.error() != ErrorCode::file_not_found)
            m_passed_over.append({folder, entries.error()});
        return;
    }
    if (m_noting_refused_names) {
        if (const Result<QStringList> refused = m_fs.refused_names(folder))
            for (const QString& name : *refused)
                m_passed_over.append({prefix_of(folder) + name, ErrorCode::bad_file_name});
    }
    QStringList folders;
    QStringList files;
    for (const DirEntry& entry : *entries) {
        // A link to a folder counts as a file here, so the walk does not follow it.
        const bool real_folder = (entry.attributes & attr::directory) && !entry.is_link;
        if (!real_folder)
            files << entry.name;
        else if (m_fs.may_walk_into(prefix_of(folder) + entry.name))
            folders << entry.name;
    }
    sort_in_list_order(folders);
    sort_in_list_order(files);
    // Sub-folders are walked from last to first in list order, so their files enter m_found before
    // this folder's own files.
    for (qsizetype k = folders.size(); k > 0; --k)
        walk(prefix_of(folder) + folders[k - 1]);
    const QString prefix = prefix_of(folder);
    for (const QString& name : files)
        m_found << prefix + name;
}

} // namespace zr
