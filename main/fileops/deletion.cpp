/*
 * Carries out the delete command's selection. take_selection fills Form8's selection list with the
 * pane items that name entries and returns the confirmation text, and delete_selection later
 * deletes those entries from the active pane's folder. Deletion first plans a way for each entry
 * (pass over, trash, or for good). Before anything goes, it asks once about entries that were
 * meant for the trash but cannot use one. It then deletes in list order and, at the end, names
 * what the trash refused. The static builders give every German question and message used on the
 * way.
 */
#include "deletion.h"

#include "main/fileops/file_removal.h"
#include "main/fileops/tree_delete.h"
#include "main/startup/configuration_options.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/file_attributes.h"
#include "common/host_path.h"
#include "common/trash_can.h"

#include <QList>

#include <utility>

namespace zr {

namespace {

// A pane item that names an entry of its folder: never "." or "..", never a path.
bool names_an_entry(const QString& name) {
    // Rejects "." and ".." and any name with either slash, so folder + name stays one entry inside
    // the pane's folder; for example "..\x" and "a/b" are skipped.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'\\') &&
           !name.contains(u'/');
}

QString with_trailing_backslash(const QString& folder) {
    // For example, "C:\" stays as it is and "C:\DOCS" becomes "C:\DOCS\", so names can be appended
    // directly.
    return folder.endsWith(u'\\') ? folder : folder + QLatin1Char('\\');
}

// Removable, network and CD-ROM drives have none, as on the system's own platform: a hidden
// trash would fill a stick without the user knowing.
bool has_trash(DriveType type) {
    return type == DriveType::fixed || type == DriveType::ramdisk;
}

bool is_real_folder(const DirEntry& entry) {
    // A link to a folder counts as a file, so it is removed in place and never walked into.
    return (entry.attributes & attr::directory) && !entry.is_link;
}

QString quoted(const QString& name) {
    return QLatin1Char('\'') + name + QLatin1Char('\'');
}

} // namespace

Deletion::Deletion(ProgramState& state, DosFs& fs, Desktop& desktop, Form8& data, TrashCan& trash)
    : m_state(state), m_fs(fs), m_desktop(desktop), m_data(data), m_trash(trash) {}

QString Deletion::take_selection(const QStringList& selected) {
    // The list is refilled each time, so no name from an earlier selection remains.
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
    // For example, the one name "a.txt" gets the single-entry wording, and three names give
    // "Sollen diese 3 Objekte ...".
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

QString Deletion::irrevocable_question(const QStringList& names, bool drive_has_trash) {
    const bool one = names.size() == 1;
    const QString count = QString::number(names.size());
    if (!drive_has_trash)
        return QStringLiteral("Auf diesem Laufwerk gibt es keinen Papierkorb. ") +
               (one ? quoted(names.constFirst()) + QStringLiteral(" wird")
                    : QStringLiteral("Die ") + count + QStringLiteral(" Objekte werden")) +
               QStringLiteral(" endgültig gelöscht. Fortfahren ?");
    // Here the drive has a trash that these entries cannot use. The verbs agree with the count: 1
    // gives "kann ... wird", 2 gives "können ... werden".
    return (one ? quoted(names.constFirst()) + QStringLiteral(" kann")
                : count + QStringLiteral(" Objekte können")) +
           QStringLiteral(" nicht in den Papierkorb verschoben werden und ") +
           (one ? QStringLiteral("wird") : QStringLiteral("werden")) +
           QStringLiteral(" endgültig gelöscht. Fortfahren ?");
}

QString Deletion::untrashed_message(const QStringList& names) {
    if (names.size() == 1)
        return quoted(names.constFirst()) +
               QStringLiteral(" konnte nicht in den Papierkorb verschoben werden und wurde nicht "
                              "gelöscht.");
    return QString::number(names.size()) +
           QStringLiteral(" Objekte konnten nicht in den Papierkorb verschoben werden und wurden "
                          "nicht gelöscht.");
}

QStringList Deletion::selected_paths() const {
    const QString folder = pane_folder();
    QStringList paths;
    // The same filter as take_selection applies, so only names of single entries become paths.
    for (const QString& name : m_data.List1.items())
        if (names_an_entry(name))
            paths << folder + name;
    return paths;
}

QString Deletion::pane_folder() const {
    // The entries are the ones the pane shows, so they are addressed in its folder.
    const QString& folder = m_state.pane_folder.at(m_state.active_pane == 1 ? 1 : 0);
    return with_trailing_backslash(folder.isEmpty() ? m_fs.current_directory() : folder);
}

void Deletion::delete_selection() {
    // This is recorded before anything is deleted, so the caller can return here afterwards.
    m_start_directory = m_fs.current_directory();
    const QString folder = pane_folder();
    const bool irrevocably = configuration_options_of(m_state).delete_irrevocably;
    // The drive letter is the folder's first character, e.g. 'C' of "C:\DOCS\"; one drive type
    // holds for every entry, since all of them lie in this folder.
    const bool drive_has_trash = has_trash(m_fs.drive_type(folder.at(0)));
    // The plan is made first: events run during a tree walk and a message box, and a listing
    // may fill both lists anew meanwhile.
    QList<Planned> plan;
    QStringList without_trash;
    for (const QString& name : m_data.List1.items()) {
        if (!names_an_entry(name))
            continue;
        // Ordner holds the names the listing showed as folders; the plan keeps this so that a
        // folder is never deleted where the listing showed a file.
        const bool listed_as_folder = m_data.Ordner.contains(name);
        // With the profile's irrevocable setting, every entry is planned for good without
        // inspection; otherwise way_of looks at the entry as it is now.
        const Way way = irrevocably
                            ? Way::irrevocably
                            : way_of(folder + name, name, listed_as_folder, drive_has_trash);
        if (way == Way::pass_over)
            continue;
        plan.append({name, listed_as_folder, way});
        // Only entries meant for the trash that cannot reach one are gathered for the shared
        // question; under the irrevocable setting this list stays empty, so no question comes.
        if (!irrevocably && way == Way::irrevocably)
            without_trash << name;
    }
    // Asked once, before anything goes; only Yes lets those entries go for good.
    if (!without_trash.isEmpty() &&
        m_desktop.message_box(irrevocable_question(without_trash, drive_has_trash),
                              QStringLiteral("Löschen"), MessageButtons::yes_no_default_no,
                              MessageIcon::exclamation) != MessageAnswer::yes) {
        // Any answer but Yes turns every planned irrevocable entry into a pass-over, so nothing
        // without a trash is deleted.
        for (Planned& planned : plan)
            if (planned.way == Way::irrevocably)
                planned.way = Way::pass_over;
    }
    // Passed-over entries and entries deleted for good never land here; only failed moves into the
    // trash are collected and reported in one message.
    QStringList untrashed;
    for (const Planned& planned : plan)
        if (planned.way != Way::pass_over && !delete_entry(folder, planned))
            untrashed << planned.name;
    if (!untrashed.isEmpty())
        m_desktop.message_box(untrashed_message(untrashed), QStringLiteral("Löschen"),
                              MessageButtons::ok, MessageIcon::exclamation);
}

Deletion::Way Deletion::way_of(const QString& path, const QString& name, bool listed_as_folder,
                               bool drive_has_trash) {
    const Result<DirEntry> found = m_fs.entry(path);
    // Gone since the listing; a name differing only in case is another entry.
    if (!found || found->name != name)
        return Way::pass_over;
    const bool real_folder = is_real_folder(*found);
    // A real folder that the listing showed as a file is passed over, so a folder that has
    // replaced a file is not touched.
    if (real_folder && !listed_as_folder)
        return Way::pass_over;
    if (!drive_has_trash)
        return Way::irrevocably;
    // Without a host path the entry can neither be trashed nor checked, so it is left alone.
    const Result<QString> host = m_fs.host_path(path);
    if (!host)
        return Way::pass_over;
    // One rename would carry along what the tree delete leaves alone.
    if (real_folder && (!m_fs.may_walk_into(path) || holds_a_drive(*host)))
        return Way::irrevocably;
    // trash_folder_for looks for a trash for the entry's host path; without one the entry goes for
    // good, but only if the shared question is answered Yes.
    return m_trash.trash_folder_for(*host) ? Way::trash : Way::irrevocably;
}

bool Deletion::holds_a_drive(const QString& host_path) const {
    // The first drive whose host root is_within reports for this path is enough; the loop stops
    // there.
    for (const DriveInfo& drive : m_fs.drives())
        if (HostPath::is_within(host_path, drive.host_root))
            return true;
    return false;
}

bool Deletion::delete_entry(const QString& folder, const Planned& planned) {
    const QString path = folder + planned.name;
    // The entry is looked up again because events have run since planning, during the shared
    // question and earlier folder questions.
    const Result<DirEntry> found = m_fs.entry(path);
    if (!found || found->name != planned.name)
        return true;
    const bool real_folder = is_real_folder(*found);
    if (real_folder) {
        // Confirmed as a file: a folder that has taken its place since is left alone.
        if (!planned.listed_as_folder)
            return true;
        if (m_desktop.message_box(folder_question(planned.name), QStringLiteral("Löschen"),
                                  MessageButtons::yes_no,
                                  MessageIcon::question) != MessageAnswer::yes)
            return true;
    }
    if (planned.way == Way::trash) {
        const Result<QString> host = m_fs.host_path(path);
        // The busy state covers only the move; a missing host path also counts as a failed move.
        m_desktop.set_busy(true);
        const bool moved = host && m_trash.move_to_trash(*host, m_desktop.now());
        m_desktop.set_busy(false);
        return moved;
    }
    if (!real_folder) {
        (void)remove_file_in_place(m_fs, path);
        return true;
    }
    m_desktop.set_busy(true);
    // The whole tree goes for good; its outcome is not checked, and it always counts as done.
    TreeDelete(m_state, m_fs, m_desktop).remove_tree(path);
    m_desktop.set_busy(false);
    return true;
}

} // namespace zr
