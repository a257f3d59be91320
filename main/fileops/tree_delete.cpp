/*
 * Deletes a folder tree given as a DOS path. remove_tree resolves the path and hands its host form
 * to TreeRemoval for the bulk of the work. It then tries to remove the folder itself; if the
 * folder still stands, it clears the empty folders left below it, depth first, and tries once
 * more. on_tree_file_system remembers, for the current tree, which folders lie on the tree's file
 * system, so the fallback pass never leaves that file system.
 */
#include "tree_delete.h"

#include "main/fileops/tree_removal.h"
#include "main/fileops/walk_rules.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/file_attributes.h"

#include <QFile>

namespace zr {

namespace {

// Asks the listing for hidden and system entries and for folders too, so the fallback pass misses
// no folder.
constexpr std::uint32_t every_entry = attr::hidden | attr::system | attr::directory;

// Cuts the path at the last backslash: "C:\a\b\c" gives "C:\a\b".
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
        if (const Result<QString> host = m_fs.host_path(m_tree)) {
            m_state.search_done = 0;
            // Runs on this thread until it is done. Pumping events as each folder is read keeps
            // the desktop served in the meantime.
            TreeRemoval(QFile::encodeName(*host), walk_rules(m_fs, m_tree)).run([this] {
                m_desktop.pump_events();
            });
            m_state.search_done = 1;
        }
    }
    (void)m_fs.remove_folder(m_tree);
    // If the folder is already gone, or the drive layer keeps walks out of it, there is nothing
    // more to try.
    if (!m_fs.exists(m_tree) || !m_fs.may_walk_into(m_tree))
        return;
    remove_empty_folders(m_tree);
    (void)m_fs.remove_folder(m_tree);
}

// Depth first, so that a folder is tried once everything below it has been: a fixed number of
// passes left the empty folders of a wide tree behind.
void TreeDelete::remove_empty_folders(const QString& folder) {
    const Result<QList<DirEntry>> entries =
        m_fs.enumerate(folder + QStringLiteral("\\*.*"), every_entry);
    if (!entries)
        return;
    for (const DirEntry& entry : *entries) {
        // Only real folders are entered; files, links and the dot entries are left as they are.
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
    // A folder that is not longer than the tree counts only if it is the tree itself, and this
    // also ends the climb through parents. Example: with tree "C:\a", folder "C:\a\b\c" asks about
    // "C:\a\b", which asks about "C:\a", which is true. Each answer is kept in the hash.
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
