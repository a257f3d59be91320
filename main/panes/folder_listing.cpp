/*
 * Reads a folder into the active pane. Folders come first in list order, with ".." at the top
 * outside a drive root, and files follow with size, type, date and picture. It also sets the pane
 * caption, the window title, the status line and the Ordner list. list_folder changes into
 * navigate_target and enumerates the folder once. It builds the items, stores the pane's folder,
 * hands the items to the listing target, and asks for the free space last. Folder detection
 * changes the current directory temporarily, so each step that reads the current directory must
 * come after folder_items has changed back.
 */
#include "folder_listing.h"

#include "main/panes/entry_classification.h"
#include "main/panes/free_space_query.h"
#include "main/panes/listing_target.h"
#include "main/panes/pane_item.h"
#include "main/panes/registered_types.h"
#include "main/panes/type_store.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/display_text.h"
#include "common/dos_fs.h"
#include "common/file_attributes.h"
#include "common/list_order.h"
#include "common/program_directory.h"

#include <malloc.h>

namespace zr {

namespace {

const QString dot_dot = QStringLiteral("..");

// A root such as "C:\" is the only folder of three characters.
bool is_drive_root(const QString& folder) {
    return folder.size() == 3;
}

} // namespace

QString listing_title(const QString& folder) {
    // "C:\Texte\Briefe" gives "Briefe - Zonderel"; a folder ending in a backslash gives an empty
    // name and the plain title.
    const QString name = folder.mid(folder.lastIndexOf(QLatin1Char('\\')) + 1);
    return name.isEmpty() ? QStringLiteral("Zonderel") : name + QStringLiteral(" - Zonderel");
}

// For example, 12345 bytes in 3 files and 2 folders give "12.345 Bytes in 3 Dateien, 2 Ordner, "
// followed by the free-space text, assuming dotted_number puts a dot between groups of three
// digits.
QString listing_status(qint64 total_bytes, int files, int folders, double free_megabytes) {
    return dotted_number(total_bytes) + QStringLiteral(" Bytes in ") + QString::number(files) +
           QStringLiteral(" Dateien, ") + QString::number(folders) + QStringLiteral(" Ordner, ") +
           FreeSpaceQuery::status_text(free_megabytes);
}

FolderListing::FolderListing(ProgramState& state, DosFs& fs, Desktop& desktop, Form8& data,
                             FreeSpaceQuery& free_space, ListingTarget& target)
    : m_state(state), m_fs(fs), m_desktop(desktop), m_data(data), m_free_space(free_space),
      m_target(target) {}

void FolderListing::list_folder() {
    m_desktop.set_busy(true);
    const RegisteredTypes types = TypeStore(m_fs, m_state.program_dir).load_table();
    m_target.set_listing_menu_states();
    const int pane = m_state.active_pane;
    // The pane is emptied and Ordner is cleared before the directory changes, so a failed listing
    // leaves nothing from the previous folder.
    m_target.set_pane_items(pane, {});
    m_data.Ordner.clear();

    (void)m_fs.change_directory(m_state.navigate_target);
    QList<PaneItem> items;
    int folders = 0;
    int file_count = 0;
    qint64 total_bytes = 0;
    {
        // One enumeration serves both passes: the folder pass's mask is the file pass's plus
        // the directory bit, so its entries hold every file the file pass would find.
        const QList<DirEntry> entries =
            m_fs.enumerate(QStringLiteral("*.*"), attr::directory | hidden_mask()).value_or({});
        items = folder_items(entries);
        // The folder count leaves out ".." only when it is the first item after ordering.
        folders = static_cast<int>(items.size()) -
                  (items.isEmpty() || items.constFirst().text != dot_dot ? 0 : 1);
        file_count = add_file_items(entries, types, total_bytes, items);
    }
    // The entries of a large folder leave holes in the heap that the items do not fill.
    malloc_trim(0);
    if (items.isEmpty())
        items.append({QStringLiteral("Keine Dateien gefunden"), {}, {}, {}, {}});
    items.squeeze(); // the pane keeps them
    // The pane's folder is known before its items, so that they can keep the user's place.
    const QString folder = m_fs.current_directory();
    QString& pane_folder = m_state.pane_folder.at(static_cast<std::size_t>(pane));
    pane_folder = with_trailing_backslash(folder);
    m_target.set_pane_items(pane, std::move(items));

    m_target.set_window_title(listing_title(folder));
    m_target.set_pane_caption(pane, pane_folder);
    // The busy cursor ends before the free-space query, which may take time of its own.
    m_desktop.set_busy(false);

    const double free_space = m_free_space.ask(pane_folder);
    m_target.set_status_text(listing_status(total_bytes, file_count, folders, free_space));
    // listing_busy goes back to 0 only after every field is set, including the status line.
    m_state.listing_busy = 0;
}

// Hidden and system entries are listed only when the profile asks for them.
std::uint32_t FolderListing::hidden_mask() const {
    // Flag 3 equal to "1" adds hidden, system and read-only entries to the mask; any other value
    // lists only the rest.
    return m_state.profile_flag(3) == QLatin1String("1")
               ? attr::hidden | attr::system | attr::read_only
               : 0;
}

// Before ordering, ".." is paired with a null entry, so its date is read from the file system
// instead of an entry.
QList<PaneItem> FolderListing::folder_items(const QList<DirEntry>& entries) {
    const QString folder = m_fs.current_directory();
    m_data.List1.clear();
    std::vector<const QString*> names;
    std::vector<const DirEntry*> folders;
    if (!is_drive_root(folder)) {
        names.push_back(&dot_dot);
        folders.push_back(nullptr);
    }
    for (const DirEntry& entry : entries) {
        // Only a folder that can be entered is listed as one.
        if (!(entry.attributes & attr::directory) || !m_fs.change_directory(entry.name))
            continue;
        (void)m_fs.change_directory(folder);
        m_data.Ordner.add(entry.name);
        names.push_back(&entry.name);
        folders.push_back(&entry);
    }

    QList<PaneItem> items;
    items.reserve(qsizetype(names.size()));
    // list_order_positions gives indices into names, which is why names and folders are kept in
    // parallel vectors.
    for (const qsizetype at : list_order_positions(names)) {
        const DirEntry* entry = folders[std::size_t(at)];
        const QDateTime modified =
            entry ? entry->modified : m_fs.modified(dot_dot).value_or(QDateTime());
        items.append({entry ? entry->name : dot_dot,
                      {},
                      QStringLiteral(" Ordner"),
                      date_time_text(modified),
                      QStringLiteral("Ordner")});
    }
    return items;
}

// The pointers refer into the caller's entries, which must stay alive until the items are built.
int FolderListing::add_file_items(const QList<DirEntry>& entries, const RegisteredTypes& types,
                                  qint64& total_bytes, QList<PaneItem>& items) {
    std::vector<const QString*> names;
    std::vector<const DirEntry*> files;
    names.reserve(std::size_t(entries.size()));
    files.reserve(std::size_t(entries.size()));
    for (const DirEntry& entry : entries) {
        if (entry.attributes & attr::directory)
            continue;
        names.push_back(&entry.name);
        files.push_back(&entry);
    }

    // One classifier and one date cache serve the whole listing, so names with the same ending and
    // repeated dates are worked out once.
    EntryClassifier classifier(types);
    DateTimeTexts dates;
    // Zero-byte files all share one "0" text, made before the loop.
    const QString no_size = dotted_number(0);
    items.reserve(items.size() + qsizetype(files.size()));
    for (const qsizetype at : list_order_positions(names)) {
        const DirEntry& entry = *files[std::size_t(at)];
        total_bytes += entry.size;
        const EntryClassification& kind = classifier.classify(entry.name);
        items.append({entry.name, entry.size == 0 ? no_size : dotted_number(entry.size),
                      kind.description, dates.text(entry.modified), kind.image_key});
    }
    return int(files.size());
}

} // namespace zr
