/*
 * Drives the soak: random trees of files, folders, links and FIFOs on drives C and D, a model of
 * what each drive must hold, and after every random operation a comparison of the drives and the
 * trash with that model. The constructor sets up the faulting media on letters from E on, the
 * program's core objects and the starting trees. run() draws each operation by weight, treats a
 * busy pointer left on as a failure, checks, then regrows or prunes the model and stops at the
 * first mismatch. Model keys are a drive letter plus slash-separated names, such as
 * "C/Ordner/a.txt". All draws come from one generator seeded by seed, so a seed replays a run.
 */
#include "soak.h"

#include "main/startup/form8.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace zr::soak {

namespace {

// The names mix spaces, umlauts, ß, digits and case; a drawn name that is already taken is skipped
// by build_tree, so names repeat at most once per folder.
const QStringList file_names = {
    "Bericht.txt", "Übersicht 2026.doc", "grüße an Jörg.txt", "Maße.csv",
    "a.txt",       "daten 1.bin",        "Straße Nr 5.txt",   "Zoë.txt",
    "leer.dat",    "Notiz ß.md",         "ÄÖÜ äöü.txt",       "x y z.log"};
const QStringList folder_names = {"Ordner",  "Unterordner", "Bilder ä", "Dokumente 2026",
                                  "Ölkanne", "tief",        "Übung",    "ganz leer",
                                  "Früher",  "Ablage x"};
const QStringList link_names = {"Verknüpfung 1", "Verknüpfung ä", "zeiger"};
const QStringList fifo_names = {"Rohr", "Röhre"};
// Above this many model entries run() prunes until the model is back under the limit.
constexpr qsizetype max_entries = 1500;

} // namespace

Soak::Soak(quint64 seed, QTextStream& out) : m_random(seed), m_seed(seed), m_out(out) {
    m_media = fault_media(
        [this] {
            // Each call adds the letter it hands out, so the first medium gets E and the second F.
            const QChar letter(char16_t(u'E' + m_media_letters.size()));
            m_media_letters += letter;
            return m_drives.add_drive(letter);
        },
        m_random);
    // A medium that is not ready stays in m_media; it is only reported here, and
    // fault_medium_state() reports it again.
    for (const auto& medium : m_media)
        if (!medium->ready())
            m_out << "fault medium " << medium->kind() << " left out: " << medium->reason()
                  << Qt::endl;
    m_state.profile_flags.fill(QStringLiteral("0"));
    // Form8 works on the drives' file system, the fixed battery and the soak desktop.
    m_data = std::make_unique<Form8>(m_drives.fs(), m_battery, m_desktop);
    // Beside the drives, on their file system, so that the trash takes entries by a rename.
    m_trash_folder = m_drives.base() + QStringLiteral("/Papierkorb");
    m_trash = std::make_unique<LinuxTrashCan>(m_trash_folder, getuid());
    m_zip = std::make_unique<ZipControl>(m_drives.fs());
    m_services = std::make_unique<Services>(
        Services{m_drives.settings(), m_drives.fs(), m_launcher, m_desktop});
    // Each fixed drive gets a top-level tree of 4 to 8 tries.
    for (const QString letter : {"C", "D"})
        build_tree(letter, 0);
}

Soak::~Soak() = default;

QString Soak::fault_medium_state() const {
    QStringList states;
    for (const auto& medium : m_media)
        states << (medium->ready()
                       ? medium->kind() + QStringLiteral(" bereit")
                       : medium->kind() + QStringLiteral(" fehlt: ") + medium->reason());
    return states.join(QStringLiteral("; "));
}

int Soak::pick(int count) {
    // Uniform over 0 to count-1; a count of 0 or 1 returns 0 without a draw, since 0 would give an
    // empty range.
    return count <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, count - 1)(m_random));
}

bool Soak::chance(double p) {
    return std::uniform_real_distribution<double>(0, 1)(m_random) < p;
}

QString Soak::dos(const QString& key) const {
    // For example, "C/Ordner/a.txt" gives "C:\Ordner\a.txt", and the bare root "C" gives "C:\".
    QString rest = key.mid(2);
    return key.left(1) + QStringLiteral(":\\") + rest.replace(u'/', u'\\');
}

QString Soak::host(const QString& key) const {
    return m_drives.host(dos(key));
}

QByteArray Soak::random_content() {
    // Sizes by draw: 1 in 10 empty, 3 in 10 below 200 bytes, 5 in 10 from 200 to 20199 bytes, 1 in
    // 10 from 20000 to 319999 bytes.
    const int kind = pick(10);
    qint64 size = 0;
    if (kind == 0)
        size = 0;
    else if (kind < 4)
        size = pick(200);
    else if (kind < 9)
        size = 200 + pick(20000);
    else
        size = 20000 + pick(300000);
    QByteArray content(size, '\0');
    std::uniform_int_distribution<int> byte(0, 255);
    for (qint64 i = 0; i < size; ++i)
        content[i] = char(byte(m_random));
    return content;
}

void Soak::make_file(const QString& key, const QByteArray& content, bool read_only) {
    QFile file(host(key));
    // A failed write is only reported: the model still records the intended content, so the next
    // check shows the difference.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        m_out << "cannot write " << key << Qt::endl;
    file.close();
    // The mode is set after closing, because the file must be writable while its content goes in.
    if (read_only)
        chmod(QFile::encodeName(host(key)).constData(), 0444);
    m_model.insert(key, file_node(content, read_only));
}

void Soak::build_tree(const QString& folder, int depth) {
    // Depth 0 makes 4 to 8 tries, deeper folders 0 to 5; a try whose name is taken adds nothing,
    // so the count is an upper bound.
    const int count = depth == 0 ? 4 + pick(5) : pick(6);
    for (int i = 0; i < count; ++i) {
        // Of 20 kinds, 13 give a file, 4 a folder while depth is below 3, and the rest a link,
        // except the last, which gives a FIFO; at depth 3 the folder kinds fall through to links,
        // so the folder tree is at most three levels below a root.
        const int kind = pick(20);
        if (kind < 13) {
            const QString key = join(folder, file_names[pick(int(file_names.size()))]);
            if (!m_model.contains(key))
                make_file(key, random_content(), chance(0.12));
        } else if (kind < 17 && depth < 3) {
            const QString key = join(folder, folder_names[pick(int(folder_names.size()))]);
            if (m_model.contains(key))
                continue;
            QDir().mkpath(host(key));
            Node node;
            node.kind = Node::Kind::folder;
            m_model.insert(key, node);
            build_tree(key, depth + 1);
        } else if (kind < 19) {
            const QString key = join(folder, link_names[pick(int(link_names.size()))]);
            if (m_model.contains(key))
                continue;
            // Always a file's name in the same folder, there or not: never a folder, never out.
            Node node;
            node.kind = Node::Kind::link;
            // The target is a bare name, so the link resolves relative to its own folder.
            node.link = file_names[pick(int(file_names.size()))].toUtf8();
            m_drives.make_link(dos(key), QString::fromUtf8(node.link));
            m_model.insert(key, node);
        } else {
            const QString key = join(folder, fifo_names[pick(int(fifo_names.size()))]);
            if (m_model.contains(key))
                continue;
            m_drives.make_fifo(dos(key));
            Node node;
            node.kind = Node::Kind::fifo;
            m_model.insert(key, node);
        }
    }
}

QStringList Soak::folders() const {
    // The drive roots are not model entries, so they are added by hand.
    QStringList all = {QStringLiteral("C"), QStringLiteral("D")};
    for (auto it = m_model.constBegin(); it != m_model.constEnd(); ++it)
        if (it->is_folder())
            all << it.key();
    return all;
}

QStringList Soak::children(const QString& folder) const {
    QStringList names;
    // The slash keeps a sibling such as "C/Ordner 2" out of "C/Ordner"; since keys are sorted, all
    // keys under the prefix follow lowerBound in one run, and the loop stops at the first one
    // outside it.
    const QString prefix = folder + u'/';
    for (auto it = m_model.lowerBound(prefix); it != m_model.constEnd(); ++it) {
        if (!it.key().startsWith(prefix))
            break;
        const QString rest = it.key().mid(prefix.size());
        // A further slash marks a deeper descendant, not a direct child.
        if (!rest.contains(u'/'))
            names << rest;
    }
    return names;
}

QStringList Soak::pick_names(const QString& folder, int most) {
    QStringList all = children(folder);
    std::shuffle(all.begin(), all.end(), m_random);
    // Takes 1 to most names, fewer when the folder has fewer children, and none for an empty
    // folder.
    QStringList names = all.mid(0, 1 + pick(most));
    // The order of the selection list.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

void Soak::list(const QString& folder) {
    const QString path = dos(folder);
    (void)m_drives.fs().change_drive(path[0]);
    (void)m_drives.fs().change_directory(path);
    m_state.active_pane = 0;
    // A root such as "C:\" already ends in a backslash; any other folder gets one, so the "*.*"
    // pattern below joins cleanly.
    m_state.pane_folder[0] = path.endsWith(u'\\') ? path : path + u'\\';
    m_state.navigate_target = path;
    m_data->Ordner.clear();
    const auto entries = m_drives.fs().enumerate(m_state.pane_folder[0] + QStringLiteral("*.*"),
                                                 attr::directory | attr::hidden | attr::system);
    // A failed enumeration leaves Ordner empty; only folders other than "." and ".." go into it.
    for (const DirEntry& entry : entries.value_or(QList<DirEntry>{}))
        if ((entry.attributes & attr::directory) && entry.name != u"." && entry.name != u"..")
            m_data->Ordner.add(entry.name);
}

bool Soak::make_folders(const QString& below, const QString& path) {
    // Each folder from below down to path, made in the model when missing.
    if (path == below || path.size() <= below.size())
        return m_model.contains(path) ? m_model[path].is_folder() : path.size() == 1;
    // For example, with below "D" and path "D/a/b" the recursion reaches "D", which counts as a
    // folder as a one-letter root, then adds "D/a" and "D/a/b"; a file or link already at any step
    // stops the chain with false.
    if (!make_folders(below, parent_of(path)))
        return false;
    const auto found = m_model.constFind(path);
    if (found != m_model.constEnd())
        return found->is_folder();
    Node node;
    node.kind = Node::Kind::folder;
    m_model.insert(path, node);
    return true;
}

bool Soak::copy_node(const QString& destination, const QString& target, const Node& node) {
    if (!make_folders(destination, parent_of(target)))
        return false;
    const auto found = m_model.constFind(target);
    // A folder, a FIFO or a read-only file at the target blocks the copy; a writable file or a
    // link is overwritten.
    if (found != m_model.constEnd() && (found->is_folder() || found->kind == Node::Kind::fifo ||
                                        (found->is_file() && found->read_only)))
        return false;
    m_model.insert(target, node);
    // Only file contents count toward bytes_moved; links and folders add nothing.
    if (node.is_file())
        m_figures.bytes_moved += node.size;
    return true;
}

void Soak::apply_copy(const QString& source, const QStringList& names, const QString& destination,
                      bool move) {
    (void)make_folders(destination.left(1), destination);
    for (const QString& name : names) {
        const QString from = join(source, name);
        const auto found = m_model.constFind(from);
        // Copying into the same folder changes nothing, and names gone from the model are skipped.
        if (found == m_model.constEnd() || source == destination)
            continue;
        const Node node = *found;
        if (node.is_folder()) {
            // The walk lists the whole tree before the first copy.
            const Tree tree = subtree(m_model, from);
            for (auto it = tree.constBegin(); it != tree.constEnd(); ++it) {
                // Each subtree key is placed below destination/name, so "C/A" copied to "D" puts
                // the key "x/y" at "D/A/x/y".
                const QString target = join(join(destination, name), it.key());
                // Folder entries of the subtree add nothing by themselves; a folder arises in the
                // model only on the way to a copied file, link or FIFO.
                if (it->is_file() || it->kind == Node::Kind::link)
                    (void)copy_node(destination, target, *it);
                else if (it->kind == Node::Kind::fifo)
                    // Skipped, but the folders on the way to it are made all the same.
                    (void)make_folders(destination, parent_of(target));
            }
            continue;
        }
        if (node.kind == Node::Kind::fifo)
            continue;
        // A move removes the source only when its copy went through; a FIFO is skipped and stays
        // where it was.
        if (copy_node(destination, join(destination, name), node) && move)
            m_model.remove(from);
    }
}

Tree Soak::scan_drives() const {
    Tree all;
    for (const QChar letter : {u'C', u'D'}) {
        // Only C and D are scanned, each under its letter; the trash lies beside them and is
        // compared separately.
        const Tree drive = scan(m_drives.root(letter));
        for (auto it = drive.constBegin(); it != drive.constEnd(); ++it)
            all.insert(QString(letter) + u'/' + it.key(), *it);
    }
    return all;
}

QList<Soak::Trashed> Soak::scan_trash() const {
    QList<Trashed> found;
    const QDir files(m_trash_folder + QStringLiteral("/files"));
    // Hidden and System make dot-names count as trash entries as well.
    const QStringList names =
        files.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    const Tree all = scan(files.path());
    for (const QString& name : names) {
        // The original place comes from the Path= line of the entry's .trashinfo, percent-decoded;
        // an entry without info reads "(ohne Info)".
        QFile info(m_trash_folder + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
        QString path = QStringLiteral("(ohne Info)");
        if (info.open(QIODevice::ReadOnly))
            for (const QByteArray& line : info.readAll().split('\n'))
                if (line.startsWith("Path="))
                    path = QUrl::fromPercentEncoding(line.mid(5).trimmed());
        found.append({path, subtree(all, name)});
    }
    return found;
}

namespace {

// One string holds the original place and every entry with its description, so equal signatures
// mean the same place and the same content.
QString signature(const QString& path, const Tree& tree) {
    QStringList lines = {path};
    for (auto it = tree.constBegin(); it != tree.constEnd(); ++it)
        lines << it.key() + QStringLiteral(": ") + it->describe();
    return lines.join(u'\n');
}

} // namespace

bool Soak::check(const QString& operation) {
    const Tree found = scan_drives();
    QStringList lines = differences(m_model, found);
    QStringList expected_trash;
    for (const Trashed& entry : m_trashed)
        expected_trash << signature(entry.host_path, entry.tree);
    QStringList found_trash;
    for (const Trashed& entry : scan_trash())
        found_trash << signature(entry.host_path, entry.tree);
    // Sorting makes the comparison independent of the order in which entries reached the trash.
    std::sort(expected_trash.begin(), expected_trash.end());
    std::sort(found_trash.begin(), found_trash.end());
    if (expected_trash != found_trash) {
        for (const QString& entry : expected_trash)
            if (!found_trash.contains(entry))
                lines << QStringLiteral("fehlt im Papierkorb: ") + entry;
        for (const QString& entry : found_trash)
            if (!expected_trash.contains(entry))
                lines << QStringLiteral("zu viel im Papierkorb: ") + entry;
    }
    if (lines.isEmpty())
        return true;
    // Lost bytes are only counted when a check fails.
    m_figures.bytes_lost += bytes_lost(m_model, found);
    m_out << "MISMATCH seed=" << m_seed << " operation=" << m_operation << " (" << operation
          << ")\n";
    // At most 40 difference lines are printed; 55 differences give 40 lines and "... 15 more".
    for (const QString& line : lines.mid(0, 40))
        m_out << "  " << line << '\n';
    if (lines.size() > 40)
        m_out << "  ... " << lines.size() - 40 << " more\n";
    // The desktop's pending messages go into the report and are drained with it.
    for (const QString& message : m_desktop.take_messages())
        m_out << "  message: " << message << '\n';
    keep_evidence();
    m_out.flush();
    return false;
}

void Soak::keep_evidence() const {
    // The drives as the difference left them, for a look by hand.
    const QByteArray keep = qgetenv("ZR_SOAK_KEEP");
    if (keep.isEmpty())
        return;
    QProcess::execute(QStringLiteral("cp"),
                      {QStringLiteral("-a"), m_drives.base(), QFile::decodeName(keep)});
    m_out << "  kept in " << QFile::decodeName(keep) << '\n';
}

bool Soak::run(int operations) {
    // The first check compares the freshly built trees with the model before any operation.
    if (!check(QStringLiteral("start")))
        return false;
    for (m_operation = 1; m_operation <= operations; ++m_operation) {
        // Weights out of 100: copy 30, copy onto a faulting medium 10, delete 15, rename 13, new
        // folder 8, pack 12, unpack 12.
        const int kind = pick(100);
        bool ok = true;
        if (kind < 30)
            ok = copy();
        else if (kind < 40)
            ok = copy_onto_faulting_medium();
        else if (kind < 55)
            ok = delete_entries();
        else if (kind < 68)
            ok = rename();
        else if (kind < 76)
            ok = new_folder();
        else if (kind < 88)
            ok = pack();
        else
            ok = unpack();
        ++m_figures.operations;
        // The busy pointer is only checked after an operation that reported success.
        if (ok && m_desktop.busy_depth() != 0) {
            m_out << "MISMATCH seed=" << m_seed << " operation=" << m_operation << " (" << m_last
                  << "): the busy pointer stays on" << Qt::endl;
            ok = false;
        }
        // m_last labels the difference report of the operation just run.
        if (!ok || !check(m_last))
            return false;
        (void)m_desktop.take_messages();
        // A tree that has been emptied grows again; one that has grown too large is cut.
        if (m_model.size() < 20)
            build_tree(QStringLiteral("C"), 1);
        // Each round deletes the largest entry of a root and is checked like any other operation;
        // a failure stops the run.
        while (m_model.size() > max_entries) {
            if (!delete_entries(true) || !check(m_last))
                return false;
            (void)m_desktop.take_messages();
        }
    }
    return true;
}

} // namespace zr::soak
