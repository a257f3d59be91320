#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zr {

// What the installation put in place, as its log "ST5UNST.LOG" lists it: one absolute host
// path a line (UTF-8, LF or CR LF); a line ending in "/" names a folder the installation made,
// which is removed once it is empty.
struct RemovalLog {
    QStringList files;
    QStringList folders; // without the trailing "/"
};

enum class LogFault {
    empty_line,
    relative_path,
    unclean_path, // ".", "..", "//", a control character or bytes that are not UTF-8
    outside_prefix,
};

// The first line that makes the whole log unusable; numbered from 1.
struct LogRefusal {
    int line = 0;
    QString text;
    LogFault fault = LogFault::empty_line;
};

struct LogCheck {
    RemovalLog log;
    std::optional<LogRefusal> refusal;
};

// A log larger than this is refused unread; an installation's log lists a few dozen paths.
constexpr qint64 max_log_size = 1024 * 1024;

// Reads the log and checks every line against the installation prefix (an absolute, clean
// folder). A log with any empty, relative or unclean line, or a path that is not strictly
// inside the prefix, is refused whole; a log without lines counts as an empty line.
LogCheck check_removal_log(const QByteArray& content, const QString& prefix);

// Whether a clean absolute path lies strictly inside the folder.
bool lies_inside(const QString& path, const QString& folder);

} // namespace zr
