#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace zr::soak {

struct Node;
// Paths relative to a root, "/" between parts, to the nodes found there.
using Tree = QMap<QString, Node>;

// One entry as the soak expects it or finds it. A ZIP archive is a file that also knows the
// entries it should hold.
struct Node {
    enum class Kind { folder, file, link, fifo };
    Kind kind = Kind::file;
    QByteArray hash; // of a file's content
    qint64 size = 0;
    QByteArray link; // a link's text
    bool read_only = false;
    std::shared_ptr<const Tree> archive;

    bool is_file() const { return kind == Kind::file; }
    bool is_folder() const { return kind == Kind::folder; }
    // What a copy of it carries: the archive model is kept, since the bytes are the same.
    bool same_as(const Node& other) const;
    QString describe() const;
};

Node file_node(const QByteArray& content, bool read_only = false);

// Every entry below a host folder, never through a link.
Tree scan(const QString& host_folder);
// The differences between what is expected and what was found, one line each; empty when equal.
QStringList differences(const Tree& expected, const Tree& found);
// The bytes of expected files that are missing or changed in found.
qint64 bytes_lost(const Tree& expected, const Tree& found);

// Part of a path: its folder ("" at the root) and its last name.
QString parent_of(const QString& path);
QString name_of(const QString& path);
QString join(const QString& folder, const QString& name);
// The nodes at and below path, relative to it ("" is the node itself).
Tree subtree(const Tree& tree, const QString& path);
void remove_subtree(Tree& tree, const QString& path);

} // namespace zr::soak
