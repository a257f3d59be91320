/*
 * Models file trees for the soak. Tree maps slash-separated relative paths, ordered by key, to
 * Nodes. scan builds a Tree from a host folder without following links, hashing regular files with
 * SHA-1. differences and bytes_lost compare an expected tree with a found one. The path helpers,
 * subtree and remove_subtree rely on the keys' order to find an entry and everything below it.
 */
#include "soak_tree.h"

#include <QCryptographicHash>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zr::soak {

namespace {

QByteArray hash_of(const QByteArray& content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha1);
}

bool hash_file(const QByteArray& path, QByteArray& hash, qint64& size) {
    // O_NOFOLLOW refuses a link swapped in after lstat, so a link is never hashed as its target.
    const int fd = open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    QCryptographicHash sum(QCryptographicHash::Sha1);
    QByteArray buffer(1 << 16, '\0');
    size = 0;
    for (;;) {
        const ssize_t got = read(fd, buffer.data(), std::size_t(buffer.size()));
        // A read of 0 is the end of the file and counts as success. A negative read fails, and the
        // caller then marks the file "unreadable".
        if (got <= 0) {
            close(fd);
            hash = sum.result();
            return got == 0;
        }
        sum.addData(QByteArrayView(buffer.constData(), got));
        size += got;
    }
}

// Recurses into every folder. A folder that cannot be opened adds nothing, and an entry gone
// before lstat is skipped.
void scan_into(const QByteArray& host, const QString& relative, Tree& tree) {
    DIR* dir = opendir(host.constData());
    if (!dir)
        return;
    while (const dirent* item = readdir(dir)) {
        const QByteArray name(item->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = host + '/' + name;
        const QString key = join(relative, QFile::decodeName(name));
        struct stat info {};
        if (lstat(path.constData(), &info) != 0)
            continue;
        Node node;
        // The owner's write bit gives read_only, which is then cleared for folders, links and
        // FIFOs. That way only files compare by write protection.
        node.read_only = (info.st_mode & S_IWUSR) == 0;
        if (S_ISDIR(info.st_mode)) {
            node.kind = Node::Kind::folder;
            node.read_only = false;
            tree.insert(key, node);
            scan_into(path, key, tree);
            continue;
        }
        if (S_ISLNK(info.st_mode)) {
            node.kind = Node::Kind::link;
            node.read_only = false;
            QByteArray text(4096, '\0');
            // readlink writes no closing zero, so only the returned length is kept; on failure the
            // target is empty.
            const ssize_t length = readlink(path.constData(), text.data(), 4096);
            node.link = text.left(length < 0 ? 0 : length);
        } else if (S_ISREG(info.st_mode)) {
            node.kind = Node::Kind::file;
            if (!hash_file(path, node.hash, node.size))
                node.hash = "unreadable";
        } else {
            // Any other type, such as a socket or a device, is recorded as a FIFO.
            node.kind = Node::Kind::fifo;
            node.read_only = false;
        }
        tree.insert(key, node);
    }
    closedir(dir);
}

} // namespace

// Folders have an empty hash and link, so any two folders compare equal.
bool Node::same_as(const Node& other) const {
    return kind == other.kind && hash == other.hash && size == other.size && link == other.link &&
           read_only == other.read_only;
}

QString Node::describe() const {
    switch (kind) {
    case Kind::folder:
        return QStringLiteral("Ordner");
    case Kind::link:
        return QStringLiteral("Verknüpfung -> ") + QString::fromUtf8(link);
    case Kind::fifo:
        return QStringLiteral("FIFO");
    case Kind::file:
        break;
    }
    // Files show their size, the first 12 hex digits of the hash, and whether they are
    // write-protected.
    return QStringLiteral("Datei %1 Bytes %2%3")
        .arg(size)
        .arg(QString::fromLatin1(hash.toHex().left(12)))
        .arg(read_only ? QStringLiteral(" schreibgeschützt") : QString());
}

Node file_node(const QByteArray& content, bool read_only) {
    Node node;
    node.kind = Node::Kind::file;
    node.hash = hash_of(content);
    node.size = content.size();
    node.read_only = read_only;
    return node;
}

Tree scan(const QString& host_folder) {
    Tree tree;
    scan_into(QFile::encodeName(host_folder), QString(), tree);
    return tree;
}

// Reports entries missing from found, entries that differ, and entries found but not expected.
QStringList differences(const Tree& expected, const Tree& found) {
    QStringList lines;
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        const auto there = found.constFind(it.key());
        if (there == found.constEnd())
            lines << QStringLiteral("fehlt: %1 (%2)").arg(it.key(), it->describe());
        else if (!it->same_as(*there))
            lines << QStringLiteral("anders: %1 erwartet %2, gefunden %3")
                         .arg(it.key(), it->describe(), there->describe());
    }
    for (auto it = found.constBegin(); it != found.constEnd(); ++it)
        if (!expected.contains(it.key()))
            lines << QStringLiteral("zu viel: %1 (%2)").arg(it.key(), it->describe());
    return lines;
}

// Counts the expected size of each file that is missing, no longer a file, or has another hash; a
// changed read_only flag loses nothing. With expected files of 100 and 50 bytes and only the first
// missing, the result is 100.
qint64 bytes_lost(const Tree& expected, const Tree& found) {
    qint64 lost = 0;
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        if (!it->is_file())
            continue;
        const auto there = found.constFind(it.key());
        if (there == found.constEnd() || !there->is_file() || there->hash != it->hash)
            lost += it->size;
    }
    return lost;
}

// "a/b/c" gives "a/b", and "a" gives the empty path.
QString parent_of(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

// Without a slash, lastIndexOf gives -1, so the whole path is the name.
QString name_of(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// An empty part is dropped, so join("", "x") is "x" and join("a", "") is "a".
QString join(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    if (name.isEmpty())
        return folder;
    return folder + u'/' + name;
}

Tree subtree(const Tree& tree, const QString& path) {
    Tree part;
    const QString prefix = path + u'/';
    // Keys from path onward are scanned in order. The entry itself goes under the empty key, and
    // descendants lose the prefix. A key such as "a b", which starts with "a" but not "a/", sorts
    // between "a" and "a/x"; it is skipped without ending the scan. The scan stops at the first
    // key not starting with path.
    for (auto it = tree.lowerBound(path); it != tree.constEnd(); ++it) {
        if (it.key() == path)
            part.insert(QString(), *it);
        else if (it.key().startsWith(prefix))
            part.insert(it.key().mid(prefix.size()), *it);
        else if (!it.key().startsWith(path))
            break;
    }
    return part;
}

void remove_subtree(Tree& tree, const QString& path) {
    const QString prefix = path + u'/';
    // Uses the same ordered scan as subtree, erasing the entry and its descendants and stepping
    // over neighbours such as "a b".
    for (auto it = tree.lowerBound(path); it != tree.end();) {
        if (it.key() == path || it.key().startsWith(prefix))
            it = tree.erase(it);
        else if (!it.key().startsWith(path))
            break;
        else
            ++it;
    }
}

} // namespace zr::soak
