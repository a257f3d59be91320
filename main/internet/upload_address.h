#pragma once

#include "main/internet/send_failure.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zr {

// Where a file goes: the URL, or why there is none.
struct UploadTarget {
    QByteArray url; // empty when failure is set
    std::optional<SendFailure> failure;
};

// The URL that stores a file under remote_name in the folder the typed address leads to. An
// address without a scheme is an FTP address; "ftp://", "ftps://" and "sftp://" are taken,
// other schemes are not. The remote name is percent-encoded whole; an empty name or one that
// holds a line break or a slash is refused, and so is an address with a line break.
UploadTarget upload_target(const QString& address, const QString& remote_name);

// Whether the text holds a carriage return, a line feed or a NUL, which would end an FTP
// command early and let the rest be read as a command of its own.
bool holds_line_break(const QString& text);

} // namespace zr
