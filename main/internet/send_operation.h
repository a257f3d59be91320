#pragma once

#include <QString>

#include <optional>

namespace zr {

// A send command of the Internet transfer component: a local file (a DOS path) and the
// name it gets on the server.
struct SendOperation {
    QString local_path;
    QString remote_name;

    bool operator==(const SendOperation&) const = default;
};

// "send " + local path + " " + remote name, as the upload builds it.
QString send_operation_text(const QString& local_path, const QString& remote_name);

// Reads a send command back. Names may hold blanks: the remote name is the tail that the
// local path ends in ("send C:\a b\c d.txt c d.txt"); failing that, a quoted local path, or
// else the last blank separates the two. Without a remote name the local file's own name is
// used. Empty for anything but a send command with a local path.
std::optional<SendOperation> parse_send_operation(const QString& operation);

} // namespace zr
