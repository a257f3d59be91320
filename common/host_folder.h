#pragma once

#include "dir_entry.h"
#include "result.h"

#include <QStringList>

struct stat;

namespace zr {

// Reading host folders the way the drive layer lists them.
class HostFolder {
public:
    // The names in a folder in host order, without "." and "..", and without the names the
    // layer refuses (a "\" in them, or not valid UTF-8).
    static Result<QStringList> names(const QString& host_folder);
    // Just the names the layer refuses, each as near as text can show it, for telling the
    // person what was left out.
    static Result<QStringList> refused_names(const QString& host_folder);
    // The one name in a folder that equals name without regard to case; empty when there is
    // none or more than one.
    static QString unique_case_match(const QString& host_folder, const QString& name);
    // The entries of a folder in host order, each as entry() reports it; the names the layer
    // refuses are left out, and so is an entry that vanishes while the folder is read.
    static Result<QList<DirEntry>> entries(const QString& host_folder);
    // The size entry() would report, without the attributes and time.
    static Result<std::int64_t> size(const QString& host_path);
    // The sizes of the named entries of a host folder added up, as size() gives each. The
    // positions of the names it could not take that way, a name with "\" or "/" among them, go
    // to missed, in order.
    static std::int64_t total_size(const QString& host_folder, const QStringList& names,
                                   QList<qsizetype>& missed);
    // The entry at a host path, reported with its link target's kind.
    static Result<DirEntry> entry(const QString& host_path);
    // The system's error for a failed call on host_path: a missing folder on the way is
    // path_not_found rather than file_not_found.
    static ErrorCode error_for(int errno_value, const QString& host_path);

private:
    static Status stat_of(const QString& host_path, struct stat& own, struct stat& info);
};

} // namespace zr
