#include "host_search_folder.h"

#include "dos_path.h"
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

bool is_dot_name(const char* name) {
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

// The layer's rule for host names, without building a string for plain ASCII names.
bool is_acceptable(const char* name, std::size_t length) {
    bool ascii = true;
    for (std::size_t i = 0; i < length; ++i) {
        if (name[i] == '\\')
            return false;
        if (static_cast<unsigned char>(name[i]) >= 0x80)
            ascii = false;
    }
    return ascii ||
           DosPath::is_acceptable_host_name(QByteArray::fromRawData(name, qsizetype(length)));
}

std::optional<QDateTime> local_time(const struct timespec& time) {
    struct tm parts {};
    const time_t seconds = time.tv_sec;
    if (!localtime_r(&seconds, &parts))
        return std::nullopt;
    const qint64 msecs = qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, int(parts.tm_gmtoff));
}

enum class Kind { folder, other, unknown };

Kind kind_of(int folder, const dirent& item) {
    switch (item.d_type) {
    case DT_DIR:
        return Kind::folder;
    case DT_UNKNOWN: {
        struct stat own {};
        if (fstatat(folder, item.d_name, &own, AT_SYMLINK_NOFOLLOW) != 0)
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
    DIR* dir = opendir(QFile::encodeName(host_folder).constData());
    if (!dir)
        return false;
    const int folder = dirfd(dir);
    while (const dirent* item = readdir(dir)) {
        if (is_dot_name(item->d_name))
            continue;
        const std::size_t length = std::strlen(item->d_name);
        const Kind kind = kind_of(folder, *item);
        if (kind == Kind::folder) {
            if (is_acceptable(item->d_name, length))
                m_folders << QString::fromUtf8(item->d_name, qsizetype(length));
            continue;
        }
        if (kind == Kind::unknown || !pattern.matches_host_name(item->d_name, length) ||
            !is_acceptable(item->d_name, length))
            continue;
        struct stat info {};
        if (fstatat(folder, item->d_name, &info, 0) != 0 || S_ISDIR(info.st_mode))
            continue;
        const std::optional<QDateTime> modified = local_time(info.st_mtim);
        if (!modified)
            continue;
        m_files.append({QString::fromUtf8(item->d_name, qsizetype(length)),
                        S_ISREG(info.st_mode) ? std::int64_t(info.st_size) : 0, *modified});
    }
    closedir(dir);
    return true;
}

QString HostSearchFolder::child(const QString& host_folder, const QString& name) {
    return host_folder.endsWith(u'/') ? host_folder + name : host_folder + u'/' + name;
}

} // namespace zr
