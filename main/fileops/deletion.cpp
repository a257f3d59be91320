#include "deletion.h"

#include "main/fileops/file_removal.h"
#include "main/fileops/tree_delete.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/file_attributes.h"

#include <QList>

#include <utility>

namespace zr {

namespace {

// A pane item that names an entry of its folder: never "." or "..", never a path.
bool names_an_entry(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'\\') &&
           !name.contains(u'/');
}

QString with_trailing_backslash(const QString& folder) {
    return folder.endsWith(u'\\') ? folder : folder + QLatin1Char('\\');
}

} // namespace

Deletion::Deletion(ProgramState& state, DosFs& fs, Desktop& desktop, Form8& data)
    : m_state(state), m_fs(fs), m_desktop(desktop), m_data(data) {}

QString Deletion::take_selection(const QStringList& selected) {
    m_data.List1.clear();
    QStringList names;
    for (const QString& name : selected) {
        if (!names_an_entry(name))
            continue;
        m_data.List1.add(name);
        names << name;
    }
    return question(names);
}

QString Deletion::question(const QStringList& names) {
    if (names.isEmpty())
        return {};
    if (names.size() == 1)
        return QStringLiteral("Soll '") + names.constFirst() +
               QStringLiteral("' wirklich gelöscht werden ?");
    return QStringLiteral("Sollen diese ") + QString::number(names.size()) +
           QStringLiteral(" Objekte wirklich gelöscht werden ?");
}

QString Deletion::folder_question(const QString& name) {
    return QStringLiteral("Soll der Ordner '") + name +
           QStringLiteral("' und sein gesamter Inhalt gelöscht werden ?");
}

void Deletion::delete_selection() {
    m_start_directory = m_fs.current_directory();
    // The entries are the ones the pane shows, so they are addressed in its folder.
    const QString& pane_folder = m_state.pane_folder.at(m_state.active_pane == 1 ? 1 : 0);
    const QString folder =
        with_trailing_backslash(pane_folder.isEmpty() ? m_start_directory : pane_folder);
    // Events run during a tree walk and a listing may fill both lists anew meanwhile.
    QList<std::pair<QString, bool>> entries;
    for (const QString& name : m_data.List1.items())
        entries.append({name, m_data.Ordner.contains(name)});
    for (const auto& [name, listed_as_folder] : entries)
        if (names_an_entry(name))
            delete_entry(folder, name, listed_as_folder);
}

void Deletion::delete_entry(const QString& folder, const QString& name, bool listed_as_folder) {
    const QString path = folder + name;
    const Result<DirEntry> found = m_fs.entry(path);
    // Gone since the listing; a name differing only in case is another entry.
    if (!found || found->name != name)
        return;
    const bool real_folder = (found->attributes & attr::directory) && !found->is_link;
    if (!real_folder) {
        (void)remove_file_in_place(m_fs, path);
        return;
    }
    // Confirmed as a file: a folder that has taken its place since is left alone.
    if (!listed_as_folder)
        return;
    if (m_desktop.message_box(folder_question(name), QStringLiteral("Löschen"),
                              MessageButtons::yes_no, MessageIcon::question) != MessageAnswer::yes)
        return;
    m_desktop.set_busy(true);
    TreeDelete(m_state, m_fs, m_desktop).remove_tree(path);
    m_desktop.set_busy(false);
}

} // namespace zr
