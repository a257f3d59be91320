#pragma once

#include "common/error_code.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <sys/types.h>
#include <utility>
#include <vector>

struct stat;

namespace zr {

// The list of a host folder tree in the recursive lister's order, read once through folder
// descriptors: sub-folders from the last to the first in list order, and a folder's files after
// those of every folder below it. Links, special files and entries that cannot be read count as
// files; the walk never goes through a link or into a folder the rules keep it out of, and a
// folder it cannot read is passed over. Works on host paths alone, so it may run off the
// window's thread.
class TreeWalk {
public:
    // Where the walk may not go: the roots of the other drives by device and inode, and, asked
    // only where the walk would cross onto another device, whatever that device's folder is.
    struct Rules {
        std::vector<std::pair<dev_t, ino_t>> other_drive_roots;
        std::function<bool(const QByteArray& host_folder)> may_cross_into;
    };
    struct Folder {
        // Relative to the root, "/" between parts; empty for the root.
        QString relative;
        dev_t device = 0;
        // The host path, as the walk opened it.
        QByteArray host;
        // The folder it lies in; -1 for the root.
        qsizetype parent = -1;
    };
    struct File {
        qsizetype folder = 0;
        QByteArray name;
        // As the folder listing gives it (DT_REG, DT_LNK, ...).
        unsigned char type = 0;
    };
    // What the walk had to leave out: a folder it could not read, or a name the layer refuses.
    struct PassedOver {
        QString relative;
        ErrorCode error;
    };

    TreeWalk(QByteArray host_root, Rules rules);

    // on_folder runs as each folder is read.
    void walk(const std::function<void()>& on_folder);

    const QList<Folder>& folders() const { return m_folders; }
    const QList<File>& files() const { return m_files; }
    const QList<PassedOver>& passed_over() const { return m_passed_over; }
    // The text of a file's path relative to the root, "/" between parts.
    QString relative_path(const File& file) const;

private:
    void walk_folder(int parent_fd, const QByteArray& name, const QString& relative,
                     const QByteArray& host, dev_t parent_device, qsizetype parent);
    bool is_other_drive_root(const struct stat& info) const;

    QByteArray m_root;
    Rules m_rules;
    std::function<void()> m_on_folder;
    QList<Folder> m_folders;
    QList<File> m_files;
    QList<PassedOver> m_passed_over;
};

} // namespace zr
