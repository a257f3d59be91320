/*
 * Reads the start of a data file through the DOS layer. The DOS path becomes a host path for
 * reading, and the file is opened without blocking. It is refused unless fstat shows a regular
 * file, then read in chunks of up to 64 KiB until one byte past max_size or the end of the file.
 * complete_lines_within then cuts the bytes back to the last line end inside the limit.
 */
#include "data_file_head.h"

#include "dos_fs.h"
#include "host_folder.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zr {

QByteArray complete_lines_within(const QByteArray& bytes, qint64 max_size) {
    if (bytes.size() <= max_size)
        return bytes;
    const QByteArray head = bytes.left(qsizetype(max_size));
    // Either '\n' or '\r' ends a line. With bytes "ab\ncd\n" and max_size 4, head is "ab\nc",
    // last_end is 2 and "ab\n" is returned. Without any line end both searches give -1, so the
    // result is empty.
    const qsizetype last_end = std::max(head.lastIndexOf('\n'), head.lastIndexOf('\r'));
    return head.left(last_end + 1);
}

Result<QByteArray> read_data_file_head(const DosFs& fs, const QString& path, qint64 max_size) {
    const Result<QString> host = fs.host_path_for_reading(path);
    if (!host)
        return host.error();
    // Non-blocking, so that a FIFO in the file's place cannot hold the program up.
    const int fd = open(QFile::encodeName(*host).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return HostFolder::error_for(errno, *host);
    struct stat info {};
    // The descriptor is closed on every early return, since nothing else owns it.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return ErrorCode::path_access;
    }
    // One byte more than the limit tells whether the file goes on.
    QByteArray bytes;
    char buffer[65536];
    while (bytes.size() <= max_size) {
        const std::size_t wanted =
            std::size_t(std::min<qint64>(qint64(sizeof buffer), max_size + 1 - bytes.size()));
        const ssize_t count = read(fd, buffer, wanted);
        // A read broken by a signal is tried again, not taken as an error.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int error = errno;
            close(fd);
            return error_from_errno(error);
        }
        // Zero means end of file, so a file shorter than the limit ends the loop here.
        if (count == 0)
            break;
        bytes.append(buffer, count);
    }
    close(fd);
    return complete_lines_within(bytes, max_size);
}

} // namespace zr
