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
    // Writes a temporary file beside the target and renames it over the target.
    static Status write_atomic(const QString& path, const QByteArray& content);
    // Copies a file (a link as a link), keeping the modification time and permission bits.
    static Status copy(const QString& from, const QString& to);

private:
    static Status check_target(const QString& path);
    static Status remove_link_target(const QString& path);
    static Status copy_link(const QString& from, const QString& to);
    // Opens an existing copy target for writing: a link is replaced by a new file (true), a
    // writable regular file is truncated (false); the file itself and anything else refused.
    static Result<bool> open_existing_target(const QString& to, const struct stat& source,
                                             int& out);
    // Until the end of the data, or until size bytes when size is positive.
    static Status copy_data(int from, int to, std::int64_t size);
    static Status write_all(int fd, const QByteArray& content);
};

} // namespace zr
