/*
 * Carries out one random operation each: copy or move, copy onto a faulting medium, delete,
 * rename, new folder, pack and unpack. Each runs through the program's own commands and then
 * either updates m_model to what the operation should have left, or checks the result at once and
 * prints a MISMATCH line with m_seed, m_operation and m_last. m_last describes the operation in
 * German, so that a report names what was done. Operations that find no fitting source fall back
 * to new_folder, pack or copy. Bytes moved, faults and error dialogs are added up in m_figures.
 */
#include "soak.h"
#include "soak_progress.h"

#include "main/fileops/archive/archive_context.h"
#include "main/fileops/archive/pack_command.h"
#include "main/fileops/archive/unpacking.h"
#include "main/fileops/copy_pass.h"
#include "main/fileops/deletion.h"
#include "main/fileops/label_editing.h"
#include "main/fileops/new_folder.h"
#include "main/fileops/worker_pool.h"
#include "main/startup/form8.h"

#include "common/linux_dos_fs.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>

namespace zr::soak {

namespace {

// Archives are only ever made under these names, and a renamed archive takes one of them again, so
// every archive keeps its ".zip" ending.
const QStringList archive_names = {"Archiv.zip", "Sicherung ä.zip", "Packen 2.zip"};

// The core commands take a source folder with a closing backslash: "C:\Daten" becomes "C:\Daten\",
// and "C:\" stays as it is.
QString with_backslash(const QString& dos_path) {
    return dos_path.endsWith(u'\\') ? dos_path : dos_path + u'\\';
}

// Formats a list for the reports, for example {"a", "b"} as "[a, b]".
QString names_text(const QStringList& names) {
    return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Archive listings and model keys are compared as sets, so their order does not matter.
QSet<QString> entry_set(const QStringList& names) {
    return QSet<QString>(names.begin(), names.end());
}

// Whether path is a temporary name ".NAME.RANDOM" beside one of the targets.
bool is_temporary_of(const QString& path, const QSet<QString>& targets) {
    // Example: "Ordner/.Bericht.txt.x7Q" has the name ".Bericht.txt.x7Q" and its last dot at 12,
    // which gives "Bericht.txt" beside it, so the path is "Ordner/Bericht.txt". A name such as
    // ".x" has its last dot at 0 and fails the check.
    const QString name = name_of(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.startsWith(u'.') && dot > 1 &&
           targets.contains(join(parent_of(path), name.mid(1, dot - 1)));
}

QSet<QString> key_set(const Tree& tree) {
    QSet<QString> set;
    for (auto it = tree.constBegin(); it != tree.constEnd(); ++it)
        set.insert(it.key());
    return set;
}

} // namespace

bool Soak::copy() {
    const QStringList all = folders();
    QString source;
    // Up to ten random folders are tried until one has children. If none has any, the operation
    // becomes a new folder instead.
    for (int tries = 0; tries < 10 && children(source).isEmpty(); ++tries)
        source = all[pick(int(all.size()))];
    if (children(source).isEmpty())
        return new_folder();
    const QStringList names = pick_names(source, 4);
    QString destination = all[pick(int(all.size()))];
    // A way of 0 copies into the source folder itself. A way of 1 to 7 aims at a named folder
    // below a random folder, which may already exist, may not, or may be a file. Any other way
    // uses the random folder itself.
    const int way = pick(20);
    if (way == 0)
        destination = source;
    else if (way < 8)
        destination =
            join(destination, QStringList{"Ordner", "Ziel neu", "Übung", "tief"}[pick(4)]);
    const bool move = chance(0.4);
    m_last = QStringLiteral("%1 %2 %3 nach %4")
                 .arg(move ? "verschieben" : "kopieren", dos(source), names_text(names),
                      dos(destination));
    list(source);
    SoakProgress progress(m_random);
    CopyPass pass(progress);
    pass.run(
        plan_copy(m_drives.fs(), {names, with_backslash(dos(source)), dos(destination), move}));
    // Every call to ask_to_repeat counts as one error dialog, repeats included.
    m_figures.error_dialogs += int(progress.codes.size());
    if (m_model.contains(destination) && !m_model[destination].is_folder())
        return true; // not a folder: the model cannot say, and no pool name makes this happen
    // apply_copy brings the model to what the copy or move should have produced.
    apply_copy(source, names, destination, move);
    return true;
}

bool Soak::copy_onto_faulting_medium() {
    std::vector<int> ready;
    // Only media that are ready can be chosen; with none ready the operation is a plain copy.
    for (std::size_t i = 0; i < m_media.size(); ++i)
        if (m_media[i]->ready())
            ready.push_back(int(i));
    if (ready.empty())
        return copy();
    const int chosen = ready[std::size_t(pick(int(ready.size())))];
    FaultMedium& medium = *m_media[std::size_t(chosen)];
    // A medium's drive letter is the character of m_media_letters at the medium's index.
    const QString letter = m_media_letters.mid(chosen, 1);
    const QString medium_root = medium.host_folder();
    const QStringList all = folders();
    QString source;
    for (int tries = 0; tries < 10 && children(source).isEmpty(); ++tries)
        source = all[pick(int(all.size()))];
    if (children(source).isEmpty())
        return new_folder();
    const QStringList names = pick_names(source, 4);
    const bool move = chance(0.4);
    // The medium is disarmed first so that the old targets below are written without faults. A
    // medium that is not ready afterwards is reported, and a plain copy is done instead.
    medium.disarm();
    if (!medium.ready()) {
        m_out << "fault medium " << medium.kind() << " lost: " << medium.reason() << Qt::endl;
        return copy();
    }
    // Old targets the failing copies must leave as they were.
    Tree old_targets;
    // Only files get an old target, and only with chance(0.5). Up to 40000 bytes of random content
    // are written straight into the medium's host folder. The target is recorded only when the
    // whole write succeeded, so a short write is treated as no old target.
    for (const QString& name : names) {
        if (!m_model[join(source, name)].is_file() || !chance(0.5))
            continue;
        const QByteArray old = random_content().left(40000);
        QFile file(medium_root + u'/' + name);
        if (file.open(QIODevice::WriteOnly) && file.write(old) == old.size())
            old_targets.insert(name, file_node(old));
    }
    const qint64 room = pick(150000);
    // Arming leaves the random amount of room on the medium. When it cannot be armed, the
    // operation falls back to a plain copy.
    if (!medium.arm(room)) {
        m_out << "cannot fill the faulting medium; plain copy instead" << Qt::endl;
        medium.disarm();
        return copy();
    }
    ++m_figures.faults_injected;
    // Faults are counted by the key "kind-fault", for example "usb-full" for the kind "usb" and
    // the fault "full".
    ++m_figures.faults_by_kind[medium.kind() + u'-' + medium.fault()];
    m_last = QStringLiteral("%1 %2 %3 nach %4: (%5 %6)")
                 .arg(move ? "verschieben" : "kopieren", dos(source), names_text(names), letter,
                      medium.kind(), medium.armed());
    list(source);
    SoakProgress progress(m_random);
    CopyPass pass(progress);
    pass.run(plan_copy(m_drives.fs(),
                       {names, with_backslash(dos(source)), letter + QStringLiteral(":\\"), move}));
    m_figures.error_dialogs += int(progress.codes.size());
    // Error dialogs with code 61 and every entry the pass reports as left behind both count as
    // faults met.
    m_figures.faults_met += int(progress.codes.count(61) + pass.left_behind().size());

    QStringList lines;
    const bool vanished = medium.vanished();
    if (vanished) {
        // Nothing on it can be read until it is back: the sources first, where a moved file
        // may be gone only if its copy turns out whole.
        Tree expected = m_model;
        const Tree drives = scan_drives();
        for (const QString& name : names)
            if (const QString from = join(source, name);
                move && !expected.value(from).is_folder() && !drives.contains(from))
                expected.remove(from);
        for (const QString& line : differences(expected, drives))
            lines << QStringLiteral("vor dem Wiedereinstecken: ") + line;
        medium.bring_back();
        if (!medium.ready())
            m_out << "fault medium " << medium.kind() << " not back: " << medium.reason()
                  << Qt::endl;
    }
    Tree found = scan(medium.held_folder());
    QSet<QString> targets;
    // The medium's own entries are taken out of the scan first, so that they are never reported as
    // too much.
    found.removeIf([&medium](const auto& entry) { return medium.is_own_entry(entry.key()); });
    // A target passes when it matches the new node (whole), or when it matches the old target (or
    // is absent if there was none). Every checked target is removed from found and added to
    // targets. Whatever remains in found is then a leftover, and its temporary names can be
    // matched to a target.
    const auto expect_whole_or = [&](const QString& target, const Node& node,
                                     const std::optional<Node>& old) -> bool {
        const auto there = found.constFind(target);
        const bool whole = there != found.constEnd() && there->same_as(node);
        const bool kept =
            old ? there != found.constEnd() && there->same_as(*old) : there == found.constEnd();
        if (!whole && !kept)
            lines << QStringLiteral("%1:/%2 ist weder ganz noch %3: %4")
                         .arg(letter, target, old ? "das alte" : "abwesend",
                              there == found.constEnd() ? QStringLiteral("fehlt")
                                                        : there->describe());
        if (whole && node.is_file())
            m_figures.bytes_moved += node.size;
        found.remove(target);
        targets.insert(target);
        return whole;
    };
    for (const QString& name : names) {
        const QString from = join(source, name);
        const Node node = m_model[from];
        const std::optional<Node> old =
            old_targets.contains(name) ? std::optional<Node>(old_targets[name]) : std::nullopt;
        if (node.is_folder()) {
            const Tree tree = subtree(m_model, from);
            // Inside a copied folder only files and links are checked, and always against absence,
            // because old targets are made only for single files. The folders themselves stay in
            // found and are skipped below.
            for (auto it = tree.constBegin(); it != tree.constEnd(); ++it)
                if (it->is_file() || it->kind == Node::Kind::link)
                    (void)expect_whole_or(join(name, it.key()), *it, std::nullopt);
            continue;
        }
        if (node.kind == Node::Kind::fifo) {
            // Never opened, so never copied: only an old target may be there.
            const auto there = found.constFind(name);
            if (there != found.constEnd() && !(old && there->same_as(*old)))
                lines << QStringLiteral("%1:/%2: %3 statt nichts")
                             .arg(letter, name, there->describe());
            found.remove(name);
            continue;
        }
        // A moved file leaves the model only when its copy on the medium is whole. Otherwise the
        // source is expected to stay.
        if (expect_whole_or(name, node, old) && move)
            m_model.remove(from);
    }
    // Only folders may remain beyond that; no temporary file, no partial copy. A medium pulled
    // in a write keeps the parts of the files in flight, one a worker, under their temporary
    // names.
    int cut_short = 0;
    for (auto it = found.constBegin(); it != found.constEnd(); ++it) {
        if (it->is_folder())
            continue;
        // Only when the medium vanished are temporary files tolerated, at most
        // WorkerPool::default_workers of them, and only beside a checked target. Any other file or
        // link left over is too much.
        if (vanished && cut_short < WorkerPool::default_workers &&
            is_temporary_of(it.key(), targets)) {
            ++cut_short;
            continue;
        }
        lines << QStringLiteral("zu viel auf %1: %2 (%3)").arg(letter, it.key(), it->describe());
    }
    // The medium is disarmed whether or not the check found differences.
    medium.disarm();
    if (lines.isEmpty())
        return true;
    m_out << "MISMATCH seed=" << m_seed << " operation=" << m_operation << " (" << m_last << ")\n";
    for (const QString& line : lines)
        m_out << "  " << line << '\n';
    m_out.flush();
    return false;
}

bool Soak::delete_entries(bool prune) {
    const QStringList all = folders();
    QString folder;
    QStringList names;
    if (prune) {
        // The largest entry of a drive's root, so that copies into themselves cannot grow the
        // trees without end.
        qsizetype largest = -1;
        // A subtree's size counts its entries: the entry itself and everything below it. A folder
        // holding two files has size 3. On a tie the first one found is kept, so C wins over D.
        for (const QString root : {"C", "D"})
            for (const QString& name : children(root))
                if (const qsizetype size = subtree(m_model, join(root, name)).size();
                    size > largest) {
                    largest = size;
                    folder = root;
                    names = QStringList{name};
                }
        if (names.isEmpty())
            return true;
    } else {
        for (int tries = 0; tries < 10 && children(folder).isEmpty(); ++tries)
            folder = all[pick(int(all.size()))];
        if (children(folder).isEmpty())
            return new_folder();
        names = pick_names(folder, 3);
    }
    // A prune always deletes irrevocably; otherwise it does so with chance(0.3).
    const bool irrevocably = prune || chance(0.3);
    // The choice reaches Deletion through profile flag 6, as "1" or "0".
    m_state.profile_flag(6) = irrevocably ? QStringLiteral("1") : QStringLiteral("0");
    QHash<QString, bool> answers;
    // Only folders are asked about. A prune always answers Yes; otherwise Yes comes with
    // chance(0.8).
    for (const QString& name : names)
        if (m_model[join(folder, name)].is_folder())
            answers.insert(name, prune || chance(0.8));
    m_desktop.answer_folder_questions(answers);
    m_last =
        QStringLiteral("löschen %1 %2 %3")
            .arg(irrevocably ? "endgültig" : "in den Papierkorb", dos(folder), names_text(names));
    list(folder);
    Deletion deletion(m_state, m_drives.fs(), m_desktop, *m_data, *m_trash);
    (void)deletion.take_selection(names);
    deletion.delete_selection();

    // Trashed entries are remembered with the canonical host path and their model subtree as they
    // were before deletion.
    const QString host_folder = QFileInfo(host(folder)).canonicalFilePath();
    for (const QString& name : names) {
        const QString path = join(folder, name);
        // A folder answered No stays in the model. Files have no answer and default to deleted.
        if (!answers.value(name, true))
            continue;
        if (!irrevocably)
            m_trashed.append({host_folder + u'/' + name, subtree(m_model, path)});
        remove_subtree(m_model, path);
    }
    return true;
}

bool Soak::rename() {
    const QStringList all = folders();
    QString folder;
    for (int tries = 0; tries < 10 && children(folder).isEmpty(); ++tries)
        folder = all[pick(int(all.size()))];
    const QStringList names = children(folder);
    if (names.isEmpty())
        return new_folder();
    const QString old_name = names[pick(int(names.size()))];
    const Node node = m_model[join(folder, old_name)];
    QStringList pool;
    // Each kind draws from its own pool of names, several of them with umlauts, "ß" or spaces.
    switch (node.kind) {
    case Node::Kind::folder:
        pool = {"Ordner", "Unterordner", "Bilder ä",  "Dokumente 2026", "Ölkanne",
                "tief",   "Übung",       "ganz leer", "Früher",         "Ablage x"};
        break;
    case Node::Kind::link:
        pool = {"Verknüpfung 1", "Verknüpfung ä", "zeiger"};
        break;
    case Node::Kind::fifo:
        pool = {"Rohr", "Röhre"};
        break;
    case Node::Kind::file:
        pool = node.archive
                   ? archive_names
                   : QStringList{
                         "Bericht.txt", "Übersicht 2026.doc", "grüße an Jörg.txt", "Maße.csv",
                         "a.txt",       "daten 1.bin",        "Straße Nr 5.txt",   "Zoë.txt",
                         "leer.dat",    "Notiz ß.md",         "ÄÖÜ äöü.txt",       "x y z.log"};
        break;
    }
    // Now and then a file takes a folder's name, so that copies and archives meet a file where
    // they would make a folder. Folders keep folder names: a link leads to a file's name.
    if (node.is_file() && !node.archive && chance(0.1))
        pool = {"Ordner", "Unterordner", "Bilder ä", "tief", "Übung"};
    // With chance(0.05) the old name is kept, and then no rename may happen.
    const QString new_name = chance(0.05) ? old_name : pool[pick(int(pool.size()))];
    m_last = QStringLiteral("umbenennen %1 %2 in %3").arg(dos(folder), old_name, new_name);
    list(folder);
    LabelEditing editing(m_state, m_drives.fs());
    const bool may = editing.before_label_edit(old_name);
    const LabelEditEnd end = editing.after_label_edit(new_name);
    const QString from = join(folder, old_name);
    const QString to = join(folder, new_name);
    // Example: renaming "a.txt" to "Bericht.txt" in a folder that already holds "Bericht.txt" must
    // be refused. Renaming it to "Zoë.txt" where no such name exists must succeed.
    const bool expected = new_name != old_name && !m_model.contains(to);
    // The edit must also have been allowed to begin; a refusal there is a mismatch even when no
    // rename was expected.
    if (!may || bool(end.renamed) != expected) {
        m_out << "MISMATCH seed=" << m_seed << " operation=" << m_operation << " (" << m_last
              << "): renamed " << bool(end.renamed) << ", expected " << expected << Qt::endl;
        return false;
    }
    if (!expected)
        return true;
    const Tree moved = subtree(m_model, from);
    remove_subtree(m_model, from);
    // The entry itself sits under the empty key of the subtree, and join(to, "") gives to. So the
    // entry and all its descendants move under the new name.
    for (auto it = moved.constBegin(); it != moved.constEnd(); ++it)
        m_model.insert(join(to, it.key()), *it);
    return true;
}

bool Soak::new_folder() {
    const QStringList all = folders();
    const QString folder = all[pick(int(all.size()))];
    m_last = QStringLiteral("neuer Ordner in %1").arg(dos(folder));
    list(folder);
    NewFolder command(m_drives.fs(), m_desktop);
    const std::optional<PaneItem> row = command.make();
    std::optional<QString> expected;
    // The expected name is the first free one of "Neuer Ordner", "Neuer Ordner (2)" up to "(9)".
    // With the first two taken it is "Neuer Ordner (3)". With all nine taken nothing may be made.
    for (int k = 1; k <= 9 && !expected; ++k) {
        const QString name =
            k == 1 ? QStringLiteral("Neuer Ordner") : QStringLiteral("Neuer Ordner (%1)").arg(k);
        if (!m_model.contains(join(folder, name)))
            expected = name;
    }
    if ((row ? std::optional<QString>(row->text) : std::nullopt) != expected) {
        m_out << "MISMATCH seed=" << m_seed << " operation=" << m_operation << " (" << m_last
              << "): made " << (row ? row->text : QStringLiteral("nichts")) << ", expected "
              << expected.value_or(QStringLiteral("nichts")) << Qt::endl;
        return false;
    }
    if (expected) {
        Node node;
        node.kind = Node::Kind::folder;
        m_model.insert(join(folder, *expected), node);
    }
    return true;
}

bool Soak::pack() {
    const QStringList all = folders();
    QString source;
    for (int tries = 0; tries < 10 && children(source).isEmpty(); ++tries)
        source = all[pick(int(all.size()))];
    if (children(source).isEmpty())
        return new_folder();
    QStringList names = pick_names(source, 3);
    const QString archive_folder = all[pick(int(all.size()))];
    // The archive may land anywhere, even inside a folder being packed, which the filter below
    // removes again.
    const QString archive_name = archive_names[pick(int(archive_names.size()))];
    const QString archive = join(archive_folder, archive_name);
    // Never into itself, nor into a folder being packed.
    names.removeIf([&](const QString& name) {
        const QString path = join(source, name);
        return m_model[path].kind == Node::Kind::fifo || path == archive ||
               archive.startsWith(path + u'/');
    });
    const auto existing = m_model.constFind(archive);
    // An existing entry under the archive's name that is not an archive cannot be added to, so a
    // new folder is made instead.
    if (names.isEmpty() || (existing != m_model.constEnd() && !existing->archive))
        return new_folder();
    m_last = QStringLiteral("packen %1 %2 in %3").arg(dos(source), names_text(names), dos(archive));
    list(source);
    // The save dialog answers with the archive's path only during pack_command. Clearing it
    // afterwards lets any later save dialog return nothing.
    m_desktop.set_saved_file(dos(archive));
    // The selection callback returns the filtered names whatever index it is given.
    ArchiveContext context{m_state, *m_services, *m_zip, [&names](int) { return names; }, {}};
    pack_command(context);
    m_desktop.set_saved_file(QString());

    // Packing into an existing archive keeps that archive's entries and adds or replaces the new
    // ones.
    Tree entries = existing != m_model.constEnd() ? *existing->archive : Tree();
    for (const QString& name : names) {
        const Tree tree = subtree(m_model, join(source, name));
        for (auto it = tree.constBegin(); it != tree.constEnd(); ++it) {
            if (it->kind == Node::Kind::fifo)
                continue;
            // As the archive names them: a folder with a closing "/".
            entries.insert(join(name, it.key()) + (it->is_folder() ? "/" : ""), *it);
            if (it->is_file())
                m_figures.bytes_moved += it->size;
        }
    }
    // The archive file itself is taken from disk as written, and only its entry tree comes from
    // the model.
    const Tree found = scan(host(archive_folder));
    const Node written = found.value(archive_name);
    Node node = written;
    node.archive = std::make_shared<const Tree>(entries);
    m_model.insert(archive, node);
    const std::optional<QStringList> listed = Unpacking::entry_names(*m_zip, dos(archive));
    if (listed && entry_set(*listed) == key_set(entries))
        return true;
    m_out << "MISMATCH seed=" << m_seed << " operation=" << m_operation << " (" << m_last
          << "): the archive lists " << (listed ? names_text(*listed) : QStringLiteral("nichts"))
          << ", expected " << names_text(QStringList(entries.keyBegin(), entries.keyEnd()))
          << Qt::endl;
    return false;
}

bool Soak::unpack() {
    QStringList archives;
    // Only model entries carrying an entry tree count as archives; with none, one is packed
    // instead.
    for (auto it = m_model.constBegin(); it != m_model.constEnd(); ++it)
        if (it->archive)
            archives << it.key();
    if (archives.isEmpty())
        return pack();
    const QString archive = archives[pick(int(archives.size()))];
    const Tree entries = *m_model[archive].archive;
    const QStringList all = folders();
    QString target = all[pick(int(all.size()))];
    // With chance(0.7) the target is a folder named after the archive without its four-character
    // ".zip": "D/Archiv.zip" unpacks into "Archiv" below the chosen folder.
    if (chance(0.7))
        target = join(target, name_of(archive).chopped(4));
    const std::optional<QStringList> names = Unpacking::entry_names(*m_zip, dos(archive));
    if (!names || entry_set(*names) != key_set(entries)) {
        m_out << "MISMATCH seed=" << m_seed << " operation=" << m_operation << ": " << dos(archive)
              << " lists " << (names ? names_text(*names) : QStringLiteral("nichts")) << Qt::endl;
        return false;
    }
    QList<bool> selected;
    // With chance(0.75) every entry is selected; otherwise each entry is selected with
    // chance(0.5).
    const bool every = chance(0.75);
    for (qsizetype i = 0; i < names->size(); ++i)
        selected << (every || chance(0.5));
    const bool agree = chance(0.85);
    m_desktop.answer_overwrite(agree);
    m_last = QStringLiteral("entpacken %1 nach %2%3")
                 .arg(dos(archive), dos(target), every ? QString() : QStringLiteral(" (Auswahl)"));
    const UnpackEnd end = Unpacking::unpack(m_drives.fs(), m_desktop, *m_zip, dos(archive),
                                            with_backslash(dos(target)), *names, selected);

    // Any file entry whose path is already in the model counts, selected or not. Only a declined
    // overwrite question is expected to end in cancelled.
    bool existing = false;
    for (const QString& name : *names)
        if (!name.endsWith(u'/') && m_model.contains(join(target, name)))
            existing = true;
    const UnpackEnd expected_end = existing && !agree ? UnpackEnd::cancelled : UnpackEnd::done;
    if (end != expected_end) {
        m_out << "MISMATCH seed=" << m_seed << " operation=" << m_operation << " (" << m_last
              << "): the unpacking ended otherwise than expected" << Qt::endl;
        return false;
    }
    if (end == UnpackEnd::cancelled)
        return true;
    bool target_made = false;
    for (qsizetype i = 0; i < names->size(); ++i) {
        if (!selected[i])
            continue;
        // The target folders are added to the model on the first selected entry, starting from the
        // drive root given by the target's first character.
        if (!target_made) {
            (void)make_folders(target.left(1), target);
            target_made = true;
        }
        const QString& entry = (*names)[i];
        const Node node = entries[entry];
        // A folder entry drops its closing "/" to become a model path.
        const QString path = join(target, entry.endsWith(u'/') ? entry.chopped(1) : entry);
        if (node.is_folder()) {
            (void)make_folders(target, path);
            continue;
        }
        // An entry whose parent folders cannot be made in the model is left out, and so is a file
        // that would land on a modelled folder.
        if (!make_folders(target, parent_of(path)))
            continue;
        if (m_model.contains(path) && m_model[path].is_folder())
            continue;
        // A file already in the model is replaced by the archive's node.
        m_model.insert(path, node);
        if (node.is_file())
            m_figures.bytes_moved += node.size;
    }
    return true;
}

} // namespace zr::soak
