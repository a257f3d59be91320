/*
 * Caches one read-only libzip handle per path, identified by the file's device, inode, size and
 * modification time. archive returns the cached handle while stat still matches those, and
 * otherwise closes it and opens the file again. open_again gives another thread its own handle,
 * but only when the open file is still the cached one.
 */
#include "zip_reader.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace zr {

ZipReader::~ZipReader() {
    close();
}

zip* ZipReader::archive(const QString& host_path) {
    const QByteArray path = QFile::encodeName(host_path);
    struct stat info {};
    // A file that was replaced or rewritten changes at least one of these, which forces a new
    // open.
    if (m_archive && host_path == m_path && stat(path.constData(), &info) == 0 &&
        info.st_dev == m_device && info.st_ino == m_inode && info.st_size == m_size &&
        info.st_mtim.tv_sec == m_modified.tv_sec && info.st_mtim.tv_nsec == m_modified.tv_nsec)
        return m_archive;
    close();
    // Non-blocking, so that a FIFO in the archive's place cannot hold the program up.
    const int fd = open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // The type is checked with fstat on the opened descriptor, so it describes the same file that
    // libzip reads.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    int error = 0;
    // On success the descriptor belongs to the archive; on failure it is closed here.
    m_archive = zip_fdopen(fd, ZIP_RDONLY, &error);
    if (!m_archive) {
        ::close(fd);
        return nullptr;
    }
    m_path = host_path;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    m_size = info.st_size;
    m_modified = info.st_mtim;
    return m_archive;
}

zip* ZipReader::open_again() const {
    if (!m_archive)
        return nullptr;
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    // Checked on the new descriptor, so the second handle reads exactly the file the first one
    // does.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_dev != m_device ||
        info.st_ino != m_inode || info.st_size != m_size ||
        info.st_mtim.tv_sec != m_modified.tv_sec || info.st_mtim.tv_nsec != m_modified.tv_nsec) {
        ::close(fd);
        return nullptr;
    }
    int error = 0;
    zip_t* again = zip_fdopen(fd, ZIP_RDONLY, &error);
    if (!again)
        ::close(fd);
    return again;
}

void ZipReader::forget(const QString& host_path) {
    if (host_path == m_path)
        close();
}

void ZipReader::close() {
    if (m_archive)
        zip_discard(m_archive);
    m_archive = nullptr;
    // With the path cleared, the next archive() call opens the file again; the stored identity is
    // then overwritten.
    m_path.clear();
}

} // namespace zr
