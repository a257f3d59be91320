#pragma once

#include <QString>

#include <ctime>
#include <sys/types.h>

struct zip;

namespace zr {

// Keeps the archive last read open while its file stays the same, so that unpacking entry
// after entry does not read the central directory again for each.
class ZipReader {
public:
    ZipReader() = default;
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // The archive at the host path, opened read-only; null when it is no regular file or
    // cannot be read as a ZIP archive.
    zip* archive(const QString& host_path);
    // Closes the archive when it is the one at host_path (before that file is written).
    void forget(const QString& host_path);
    // A second, independent handle on the archive last returned by archive(), for another
    // thread; null when that file is no longer the same. The caller discards it.
    zip* open_again() const;

private:
    void close();

    zip* m_archive = nullptr;
    QString m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    off_t m_size = 0;
    timespec m_modified{};
};

} // namespace zr
