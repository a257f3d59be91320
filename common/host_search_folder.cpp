/*
 * Reads one host folder for the file search. Each entry's kind comes from the type getdents64
 * reports, with an fstatat only where the file system reports none. Sub-folders go to the folder
 * list by name; only the other entries that match the pattern and that the layer accepts get a
 * stat of what they lead to, for length and time. read() clears both lists first, so they always
 * describe the last folder read, and start_walk() lets localtime_r in the walk use the zone read
 * then.
 */
#include "host_search_folder.h"

#include "host_folder_reader.h"
#include "name_pattern.h"

#include <QFile>

#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace zr {

namespace {

// A time localtime_r cannot convert gives nothing here, and read() then leaves the file out.
std::optional<QDateTime> local_time(const struct timespec& time) {
    struct tm parts {};
    const time_t seconds = time.tv_sec;
    if (!localtime_r(&seconds, &parts))
        return std::nullopt;
    const qint64 msecs = qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, int(parts.tm_gmtoff));
}

enum class Kind { folder, other, unknown };

// A link reports DT_LNK, or is found with AT_SYMLINK_NOFOLLOW, and so counts as other even when it
// leads to a folder; it is never walked as a sub-folder.
Kind kind_of(int folder, const HostFolderReader::Entry& item) {
    switch (item.type) {
    case DT_DIR:
        return Kind::folder;
    case DT_UNKNOWN: {
        struct stat own {};
        if (fstatat(folder, item.name, &own, AT_SYMLINK_NOFOLLOW) != 0)
            return Kind::unknown;
        return S_ISDIR(own.st_mode) ? Kind::folder : Kind::other;
    }
    default:
        return Kind::other;
    }
}

} // namespace

void HostSearchFolder::start_walk() {
    tzset();
}

bool HostSearchFolder::read(const QString& host_folder, const NamePattern& pattern) {
    m_folders.clear();
    m_files.clear();
    HostFolderReader reader(QFile::encodeName(host_folder));
    if (!reader.is_open())
        return false;
    const int folder = reader.fd();
    HostFolderReader::Entry item{};
    while (reader.next(item)) {
        const Kind kind = kind_of(folder, item);
        if (kind == Kind::folder) {
            if (HostFolderReader::is_acceptable(item.name, item.length))
                m_folders << QString::fromUtf8(item.name, qsizetype(item.length));
            continue;
        }
        // Only entries that pass the pattern reach the stat below, which is what keeps a large
        // folder cheap.
        if (kind == Kind::unknown || !pattern.matches_host_name(item.name, item.length) ||
            !HostFolderReader::is_acceptable(item.name, item.length))
            continue;
        struct stat info {};
        // This stat follows links: a broken link fails here and a link to a folder shows as a
        // folder, and both are skipped.
        if (fstatat(folder, item.name, &info, 0) != 0 || S_ISDIR(info.st_mode))
            continue;
        const std::optional<QDateTime> modified = local_time(info.st_mtim);
        if (!modified)
            continue;
        m_files.append({QString::fromUtf8(item.name, qsizetype(item.length)),
                        S_ISREG(info.st_mode) ? std::int64_t(info.st_size) : 0, *modified});
    }
    return true;
}

QString HostSearchFolder::child(const QString& host_folder, const QString& name) {
    // "/" and "a" give "/a"; "x" and "a" give "x/a".
    return host_folder.endsWith(u'/') ? host_folder + name : host_folder + u'/' + name;
}

} // namespace zr
