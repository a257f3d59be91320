/*
 * Works out what an unpack will touch and then performs it. Entry names become DOS paths below the
 * target, and the target's folders are read to find files an entry would replace. One overwrite
 * question comes before anything is written. The selected entries then go to the ZIP control in a
 * single extract_many call, and its results are mapped back to the caller's entry positions.
 * Attributes that would block a replacement are cleared first and restored on each file whose
 * entry was not written.
 */
#include "unpacking.h"

#include "main/fileops/archive/archive_messages.h"
#include "main/fileops/archive/zip_control.h"
#include "main/fileops/archive/zip_entry_name.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/file_attributes.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace zr {

namespace {

// These attribute bits are saved and cleared on an existing file before it is replaced, and put
// back when its entry fails.
constexpr std::uint32_t changeable = attr::read_only | attr::hidden | attr::system | attr::archive;
// Enumeration includes hidden, system and folder entries, so a folder or hidden file of the
// entry's name counts as present.
constexpr std::uint32_t every_entry = attr::hidden | attr::system | attr::directory;

// What the target's folders hold, each folder read once however many entries go into it.
// Names compare exactly, as only a file of exactly the entry's name is replaced.
class TargetContents {
public:
    explicit TargetContents(const DosFs& fs) : m_fs(fs) {}

    // Splits at the last backslash. For "t\a\b.txt", the folder "t\a\" is read once and "b.txt"
    // looked up. With no backslash, cut is -1, the folder is empty and the whole path is the name.
    // An unreadable folder is stored as nullopt, so it is not read again and holds nothing.
    bool holds(const QString& path) {
        const qsizetype cut = path.lastIndexOf(u'\\');
        const QString folder = path.left(cut + 1);
        auto known = m_folders.find(folder);
        if (known == m_folders.end())
            known = m_folders.insert(folder, names_in(folder));
        return known->has_value() && (*known)->contains(path.mid(cut + 1));
    }

private:
    std::optional<QSet<QString>> names_in(const QString& folder) const {
        const Result<QList<DirEntry>> entries = m_fs.enumerate(folder, every_entry);
        if (!entries)
            return std::nullopt;
        QSet<QString> names;
        for (const DirEntry& entry : *entries)
            names.insert(entry.name);
        return names;
    }

    const DosFs& m_fs;
    QHash<QString, std::optional<QSet<QString>>> m_folders;
};

} // namespace

// Compares the lowercased last four characters, so "A.ZIP" matches and a name shorter than four
// characters never does.
bool Unpacking::is_zip_name(const QString& name) {
    return name.right(4).toLower() == u".zip";
}

// With neither separator both indexes are -1, and the whole path is returned.
QString Unpacking::name_of(const QString& path) {
    return path.mid(std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1);
}

// Gives one result per entry at the same position, so a refused entry leaves an empty string
// instead of shifting later paths.
QStringList Unpacking::target_paths(const QString& target, const QStringList& entries) {
    QStringList paths;
    paths.reserve(entries.size());
    for (const QString& entry : entries) {
        const QString below = ZipEntryName::dos_form(entry);
        paths << (below.isEmpty() ? QString() : target + below);
    }
    return paths;
}

// Walks only as far as the shorter list. "a/b.txt" and "a/c.txt" both give "a", so target + "a"
// appears once.
QStringList Unpacking::top_paths(const QString& target, const QStringList& entries,
                                 const QList<bool>& selected) {
    QStringList paths;
    QSet<QString> seen;
    for (qsizetype i = 0; i < entries.size() && i < selected.size(); ++i) {
        if (!selected[i])
            continue;
        const QString below = ZipEntryName::dos_form(entries[i]);
        const QString top = below.section(u'\\', 0, 0);
        if (!top.isEmpty() && !seen.contains(top)) {
            seen.insert(top);
            paths << target + top;
        }
    }
    return paths;
}

// The receiver captures names by reference, so it is disconnected before names leaves scope. list
// emits every entry before returning, so the list is complete here.
std::optional<QStringList> Unpacking::entry_names(ZipControl& zip, const QString& archive_path) {
    QStringList names;
    const QMetaObject::Connection connection = QObject::connect(
        &zip, &ZipControl::ZipFileInformation,
        [&names](const ZipEntryInformation& information) { names << information.Filename; });
    const bool listed = zip.list(archive_path);
    QObject::disconnect(connection);
    if (!listed)
        return std::nullopt;
    return names;
}

UnpackEnd Unpacking::unpack(DosFs& fs, Desktop& desktop, ZipControl& zip,
                            const QString& archive_path, const QString& target,
                            const QStringList& entries, const QList<bool>& selected) {
    desktop.set_busy(true);
    // A name that would lead out of the target is never looked at there.
    const QStringList paths = target_paths(target, entries);
    QList<bool> existing(entries.size(), false);
    TargetContents contents(fs);
    // An entry counts as existing only when it has a path and is not a folder entry, so a folder
    // already present raises no question.
    for (qsizetype i = 0; i < entries.size(); ++i)
        existing[i] =
            !paths[i].isEmpty() && !ZipEntryName::is_folder(entries[i]) && contents.holds(paths[i]);
    // The one question comes before anything is written, so that Cancel leaves the target
    // as it was.
    if (existing.contains(true) &&
        desktop.message_box(ArchiveMessages::overwrite_question(), ArchiveMessages::unpack_title(),
                            MessageButtons::ok_cancel,
                            MessageIcon::question) != MessageAnswer::ok) {
        desktop.set_busy(false);
        return UnpackEnd::cancelled;
    }
    // The old file stays until the entry has been written in full beside it; only its
    // attributes go first, as they would keep it from being replaced.
    QStringList chosen;
    // chosen_at[k] is the caller's position of chosen[k], used to map extract_many's results back.
    std::vector<qsizetype> chosen_at;
    std::vector<std::optional<std::uint32_t>> cleared(std::size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i >= selected.size() || !selected[i] || paths[i].isEmpty())
            continue;
        if (existing[i]) {
            const Result<std::uint32_t> attributes = fs.attributes(paths[i]);
            // For example, read_only|archive on the old file gives a nonzero kept. The bits are
            // remembered only when clearing succeeds, so a restore never sets bits that were not
            // removed.
            const std::uint32_t kept = attributes ? *attributes & changeable : 0;
            if (kept != 0 && fs.set_attributes(paths[i], 0))
                cleared[std::size_t(i)] = kept;
        }
        chosen << entries[i];
        chosen_at.push_back(i);
    }
    const QList<bool> extracted = zip.extract_many(archive_path, chosen, target, QString());
    std::vector<bool> done(std::size_t(entries.size()), false);
    for (std::size_t k = 0; k < chosen_at.size(); ++k)
        done[std::size_t(chosen_at[k])] = extracted[qsizetype(k)];
    QStringList not_unpacked;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // A selected entry with a refused path was never chosen, so done stays false and it is
        // reported.
        if (i >= selected.size() || !selected[i] || done[std::size_t(i)])
            continue;
        not_unpacked << entries[i];
        if (const auto& kept = cleared[std::size_t(i)])
            (void)fs.set_attributes(paths[i], *kept);
    }
    desktop.set_busy(false);
    if (!not_unpacked.isEmpty())
        desktop.message_box(ArchiveMessages::not_unpacked(not_unpacked),
                            ArchiveMessages::unpack_title(), MessageButtons::ok,
                            MessageIcon::exclamation);
    return UnpackEnd::done;
}

} // namespace zr
