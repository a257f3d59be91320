#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

struct stat;

namespace zr {

// Data operations on host paths. Only regular files are ever opened as data; a link in the
// place of a target is replaced, never written through; a read-only file is never written.
class HostFile {
public:
    // The whole content; path_access for anything but a regular file.
    static Result<QByteArray> read(const QString& path);
    // Creates or truncates the file.
    static Status write(const QString& path, const QByteArray& content);
    // Writes a temporary file beside the target and renames it over the target, keeping the
    // owner, permission bits and user.DOSATTRIB of the file it replaces.
    static Status write_atomic(const QString& path, const QByteArray& content);
    // The same for the file a link at path leads to, through any chain of links; the links
    // stay as they are.
    static Status write_atomic_through_links(const QString& path, const QByteArray& content);
    // Copies a file (a link as a link), keeping the modification time and permission bits. An
    // existing target is replaced only by a complete copy; until then and on failure it stays.
    // A new target gets its name only when complete.
    static Status copy(const QString& from, const QString& to);
    // copy() for the entry name of one open folder into another under the same name, with the
    // fewest calls where the source is a regular file and the target new. The folders' host
    // paths serve the other cases and the errors.
    static Status copy_at(int from_folder, const QByteArray& from_path, int to_folder,
                          const QByteArray& to_path, const QByteArray& name, bool regular);

private:
    static Status check_target(const QString& path);
    // Where a chain of links at path ends; path itself when it is no link.
    static Result<QString> link_destination(const QString& path);
    static Status remove_link_target(const QString& path);
    static Status copy_link(const QString& from, const QString& to);
    // The copy onto an existing target: written beside it and put in its place when complete;
    // the file itself, a read-only file and anything but a file or a link are refused.
    static Status replace_by_copy(int in, const struct stat& source, const QString& to);
    // The source's user.DOSATTRIB, permission bits (unless the new file has them already) and
    // times on the copy.
    static Status finish_copy(int from, int to, const struct stat& source, bool mode_as_wanted);
    // Until the end of the data, or until size bytes when size is positive.
    static Status copy_data(int from, int to, std::int64_t size);
    static Status write_all(int fd, const QByteArray& content);
};

} // namespace zr
