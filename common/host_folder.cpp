#include "host_folder.h"

#include "dos_path.h"
#include "host_attributes.h"
#include "host_folder_reader.h"
#include "host_folder_split.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace zr {

namespace {

// Local time without a time-zone lookup per call: localtime_r keeps the zone it has read,
// where a local QDateTime asks the zone again for every stamp.
QDateTime local_time(const struct timespec& time) {
    const qint64 msecs = qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
    struct tm parts {};
    const time_t seconds = time.tv_sec;
    if (!localtime_r(&seconds, &parts))
        return QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, int(parts.tm_gmtoff));
}

bool is_folder(const QString& host_path) {
    struct stat info {};
    return stat(QFile::encodeName(host_path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The host form of a name, into a buffer that many names reuse; false for a name with a "\\"
// or "/".
bool plain_host_name(const QString& name, std::string& host_name) {
    host_name.clear();
    for (const QChar c : name) {
        if (c == u'\\' || c == u'/')
            return false;
        if (c.unicode() >= 0x80) {
            if (name.contains(u'\\') || name.contains(u'/'))
                return false;
            host_name = QFile::encodeName(name).toStdString();
            return true;
        }
        host_name += char(c.unicode());
    }
    return true;
}

QString text_of(const HostFolderReader::Entry& item) {
    return QString::fromUtf8(item.name, qsizetype(item.length));
}

// own_mode is the entry's own, mode, size and modified those of what a link points at.
DirEntry make_entry(QString name, std::uint32_t attributes, mode_t own_mode, mode_t mode,
                    std::int64_t size, const struct timespec& modified) {
    DirEntry entry;
    entry.name = std::move(name);
    entry.attributes = attributes;
    entry.size = S_ISREG(mode) ? size : 0;
    entry.modified = local_time(modified);
    entry.is_link = S_ISLNK(own_mode);
    entry.is_special = !S_ISREG(mode) && !S_ISDIR(mode) && !S_ISLNK(mode);
    return entry;
}

// The names the layer accepts, or those it refuses, the latter as near their bytes as may be.
Result<QStringList> names_by_acceptance(const QString& host_folder, bool acceptable) {
    HostFolderReader folder(QFile::encodeName(host_folder));
    if (!folder.is_open())
        return HostFolder::error_for(folder.error(), host_folder);
    QStringList result;
    HostFolderReader::Entry item{};
    while (folder.next(item)) {
        if (HostFolderReader::is_acceptable(item.name, item.length) != acceptable)
            continue;
        result << (acceptable ? text_of(item)
                              : QString::fromUtf8(item.name, qsizetype(item.length)));
    }
    return result;
}

} // namespace

Result<QStringList> HostFolder::names(const QString& host_folder) {
    return names_by_acceptance(host_folder, true);
}

Result<QList<DirEntry>> HostFolder::entries(const QString& host_folder) {
    QByteArray path = QFile::encodeName(host_folder);
    HostFolderReader folder(path);
    if (!folder.is_open())
        return error_for(folder.error(), host_folder);
    tzset(); // once a listing, so a changed zone shows at the next one
    if (!path.endsWith('/'))
        path += '/';
    // The names first, in host order, all in one block; then the entries made from them.
    std::string names;
    std::vector<std::size_t> starts;
    HostFolderReader::Entry item{};
    while (folder.next(item))
        if (HostFolderReader::is_acceptable(item.name, item.length)) {
            starts.push_back(names.size());
            names.append(item.name, item.length + 1);
        }
    // The system calls go on both cores; the texts and times are made here, on the heap of
    // the thread that keeps them.
    struct Looked {
        struct timespec modified;
        std::int64_t size;
        std::uint32_t attributes;
        mode_t own_mode;
        mode_t mode;
        bool found;
    };
    std::vector<Looked> looked(starts.size());
    on_both_cores(starts.size(), [&](std::size_t begin, std::size_t end) {
        QByteArray entry_path = path;
        const qsizetype name_start = entry_path.size();
        for (std::size_t at = begin; at < end; ++at) {
            const char* name = names.data() + starts[at];
            Looked& entry = looked[at];
            struct stat own {};
            entry.found = fstatat(folder.fd(), name, &own, AT_SYMLINK_NOFOLLOW) == 0;
            if (!entry.found)
                continue; // vanished while the folder was read
            struct stat info = own;
            if (S_ISLNK(own.st_mode) && fstatat(folder.fd(), name, &info, 0) != 0)
                info = own;
            entry_path.truncate(name_start);
            entry_path.append(name);
            // Of the name only a leading dot counts.
            entry.attributes = HostAttributes::of(
                entry_path, name[0] == '.' ? QStringView(u".") : QStringView(), info);
            entry.size = info.st_size;
            entry.modified = info.st_mtim;
            entry.own_mode = own.st_mode;
            entry.mode = info.st_mode;
        }
    });
    QList<DirEntry> result;
    result.reserve(qsizetype(looked.size()));
    // The names, which a pane keeps, side by side on the heap, apart from the times, which it
    // drops.
    for (std::size_t at = 0; at < looked.size(); ++at)
        if (looked[at].found) {
            DirEntry named;
            named.name = QString::fromUtf8(names.data() + starts[at]);
            result.append(std::move(named));
        }
    qsizetype made = 0;
    for (const Looked& entry : looked)
        if (entry.found) {
            DirEntry& item = result[made++];
            item = make_entry(std::move(item.name), entry.attributes, entry.own_mode, entry.mode,
                              entry.size, entry.modified);
        }
    return result;
}

Result<QStringList> HostFolder::refused_names(const QString& host_folder) {
    return names_by_acceptance(host_folder, false);
}

QString HostFolder::unique_case_match(const QString& host_folder, const QString& name) {
    const Result<QStringList> all = names(host_folder);
    if (!all)
        return {};
    QString match;
    for (const QString& candidate : *all) {
        if (candidate.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!match.isEmpty())
            return {};
        match = candidate;
    }
    return match;
}

Result<std::int64_t> HostFolder::size(const QString& host_path) {
    struct stat own {};
    struct stat info {};
    if (const Status status = stat_of(host_path, own, info); !status)
        return status.error();
    return S_ISREG(info.st_mode) ? std::int64_t(info.st_size) : 0;
}

std::int64_t HostFolder::total_size(const QString& host_folder, const QStringList& names,
                                    QList<qsizetype>& missed) {
    const int folder =
        open(QFile::encodeName(host_folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::vector<std::int64_t> sizes(std::size_t(names.size()), -1);
    if (folder >= 0) {
        on_both_cores(sizes.size(), [&](std::size_t begin, std::size_t end) {
            std::string host_name;
            for (std::size_t at = begin; at < end; ++at) {
                struct statx info {};
                if (plain_host_name(names[qsizetype(at)], host_name) &&
                    statx(folder, host_name.c_str(), AT_STATX_SYNC_AS_STAT, STATX_TYPE | STATX_SIZE,
                          &info) == 0)
                    sizes[at] = S_ISREG(info.stx_mode) ? std::int64_t(info.stx_size) : 0;
            }
        });
        close(folder);
    }
    std::int64_t total = 0;
    for (std::size_t at = 0; at < sizes.size(); ++at) {
        if (sizes[at] < 0)
            missed.append(qsizetype(at));
        else
            total += sizes[at];
    }
    return total;
}

Result<DirEntry> HostFolder::entry(const QString& host_path) {
    const QByteArray path = QFile::encodeName(host_path);
    struct stat own {};
    struct stat info {};
    if (const Status status = stat_of(host_path, own, info); !status)
        return status.error();
    const QString name = host_path == u"/" ? QString() : host_path.section(u'/', -1);
    return make_entry(name, HostAttributes::of(path, name, info), own.st_mode, info.st_mode,
                      info.st_size, info.st_mtim);
}

// own gets the entry's own stat, info that of what a link points at (own otherwise).
Status HostFolder::stat_of(const QString& host_path, struct stat& own, struct stat& info) {
    const QByteArray path = QFile::encodeName(host_path);
    if (lstat(path.constData(), &own) != 0)
        return error_for(errno, host_path);
    info = own;
    if (S_ISLNK(own.st_mode) && stat(path.constData(), &info) != 0)
        info = own;
    return Status::success();
}

ErrorCode HostFolder::error_for(int errno_value, const QString& host_path) {
    if (errno_value == ENOENT) {
        const QString parent = host_path.left(host_path.lastIndexOf(u'/'));
        if (!is_folder(parent.isEmpty() ? QStringLiteral("/") : parent))
            return ErrorCode::path_not_found;
    }
    return error_from_errno(errno_value);
}

} // namespace zr
