#pragma once

#include <QString>

namespace zr {

// Why a send command of the Internet transfer component did not deliver its file.
enum class SendFailure {
    still_executing, // another command was running
    bad_operation,   // not a "send" command with a local path
    bad_address,     // an address the component cannot use (scheme, line breaks)
    bad_name,        // a remote name that is empty or holds a line break
    bad_login,       // a user name or password with a line break
    local_file,      // the local file is missing, not a regular file or unreadable
    login_refused,
    host_not_found,
    proxy_not_found,
    connection_failed,
    timed_out,
    secure_connection,
    remote_refused, // the server would not store the file
    cancelled,
    not_tried, // the upload stopped before the file's turn
    other,
};

// The German reason shown beside a file that was not sent.
QString send_failure_text(SendFailure failure);

} // namespace zr
