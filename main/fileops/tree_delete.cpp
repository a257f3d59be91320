#include "tree_delete.h"

#include "main/fileops/file_removal.h"
#include "main/fileops/recursive_lister.h"
#include "main/startup/program_state.h"

#include "common/dos_fs.h"
#include "common/file_attributes.h"

namespace zr {

namespace {

constexpr std::uint32_t every_entry = attr::hidden | attr::system | attr::directory;

QString parent_of(const QString& path) {
    return path.left(path.lastIndexOf(QLatin1Char('\\')));
}

} // namespace

TreeDelete::TreeDelete(ProgramState& state, DosFs& fs, Desktop& desktop)
    : m_state(state), m_fs(fs), m_desktop(desktop) {}

void TreeDelete::remove_tree(const QString& folder) {
    if (folder.isEmpty())
        return;
    const Result<QString> full = m_fs.full_path(folder);
    // A drive root is never deleted as a tree.
    if (!full || full->size() <= 3)
        return;
    m_tree = *full;
    m_on_tree_file_system.clear();
    if (m_fs.may_walk_into(m_tree)) {
        RecursiveLister lister(m_state, m_fs, m_desktop);
        m_state.search_done = 0;
        lister.set_folder(m_tree);
        // A lister without this folder would walk the current directory instead.
        if (lister.folder() == m_tree) {
            lister.search();
            remove_found(lister.found_files());
        }
    }
    (void)m_fs.remove_folder(m_tree);
    if (!m_fs.exists(m_tree) || !m_fs.may_walk_into(m_tree))
        return;
    remove_empty_folders(m_tree);
    (void)m_fs.remove_folder(m_tree);
}

// The lister gives the files of one folder together, after those of every folder below it, so
// a folder can have become empty only after the last file of its run.
void TreeDelete::remove_found(const QStringList& paths) {
    const QString prefix = m_tree + QLatin1Char('\\');
    QString run_folder;
    bool run_removable = false;
    for (const QString& path : paths) {
        if (!path.startsWith(prefix))
            continue;
        const QString folder = parent_of(path);
        if (folder != run_folder) {
            if (run_removable)
                walk_back(run_folder);
            run_folder = folder;
            run_removable = on_tree_file_system(folder);
        }
        if (run_removable)
            (void)remove_file_in_place(m_fs, path);
    }
    if (run_removable)
        walk_back(run_folder);
}

void TreeDelete::walk_back(const QString& folder) {
    for (QString current = folder; current.size() >= m_tree.size(); current = parent_of(current)) {
        // A folder that stays holds its parents up as well.
        if (!m_fs.remove_folder(current) && m_fs.exists(current))
            return;
        if (current.size() == m_tree.size())
            return;
    }
}

// Depth first, so that a folder is tried once everything below it has been: a fixed number of
// passes left the empty folders of a wide tree behind.
void TreeDelete::remove_empty_folders(const QString& folder) {
    const Result<QList<DirEntry>> entries =
        m_fs.enumerate(folder + QStringLiteral("\\*.*"), every_entry);
    if (!entries)
        return;
    for (const DirEntry& entry : *entries) {
        if (!(entry.attributes & attr::directory) || entry.is_link || entry.name == u"." ||
            entry.name == u"..")
            continue;
        const QString path = folder + QLatin1Char('\\') + entry.name;
        if (!on_tree_file_system(path))
            continue;
        if (m_fs.may_walk_into(path))
            remove_empty_folders(path);
        (void)m_fs.remove_folder(path);
    }
}

bool TreeDelete::on_tree_file_system(const QString& folder) {
    if (folder.size() <= m_tree.size())
        return folder == m_tree;
    const auto known = m_on_tree_file_system.constFind(folder);
    if (known != m_on_tree_file_system.constEnd())
        return *known;
    const bool on_tree =
        on_tree_file_system(parent_of(folder)) && m_fs.same_file_system(m_tree, folder);
    m_on_tree_file_system.insert(folder, on_tree);
    return on_tree;
}

} // namespace zr
