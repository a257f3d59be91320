#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace zr {

class NamePattern;

// One host folder as the file search reads it: the names of its sub-folders (real folders,
// never links) and its other entries whose names match the pattern, with the length and
// time each reports (a link's target's). Only matching entries are looked at more closely,
// so a large folder costs little more than reading its names. Left out are names the drive
// layer refuses, links to folders, and entries whose length or time cannot be read (a broken
// link, an entry that vanished, one the user may not look at).
class HostSearchFolder {
public:
    struct File {
        QString name;
        std::int64_t size = 0; // 0 for anything but a regular file
        QDateTime modified;    // local time
    };

    // Reads the time zone again; once a walk, so that a changed zone shows at the next one.
    static void start_walk();
    // false, leaving both lists empty, when the folder cannot be read.
    bool read(const QString& host_folder, const NamePattern& pattern);

    const QStringList& folders() const { return m_folders; }
    const QList<File>& files() const { return m_files; }

    // The host path of an entry of a host folder.
    static QString child(const QString& host_folder, const QString& name);

private:
    QStringList m_folders;
    QList<File> m_files;
};

} // namespace zr
