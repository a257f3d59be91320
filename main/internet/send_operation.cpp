/*
 * Builds and reads back the "send" command text, which names a local DOS path and the file's name
 * on the server.
 */
#include "send_operation.h"

namespace zr {

namespace {

const QString keyword = QStringLiteral("send ");

// With no backslash, lastIndexOf gives -1 and the whole path is returned.
QString last_part(const QString& path) {
    return path.mid(path.lastIndexOf(u'\\') + 1);
}

std::optional<SendOperation> made(const QString& local, QString remote) {
    if (local.isEmpty())
        return std::nullopt;
    if (remote.isEmpty())
        remote = last_part(local);
    return SendOperation{local, remote};
}

QString unquoted(const QString& text) {
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

} // namespace

QString send_operation_text(const QString& local_path, const QString& remote_name) {
    return keyword + local_path + u' ' + remote_name;
}

std::optional<SendOperation> parse_send_operation(const QString& operation) {
    if (!operation.startsWith(keyword, Qt::CaseInsensitive))
        return std::nullopt;
    const QString rest = operation.mid(keyword.size());

    // A quoted local path ends at the next quote. Without a closing quote the command is refused,
    // and an empty tail takes the local file's own name.
    if (rest.startsWith(u'"')) {
        const qsizetype close = rest.indexOf(u'"', 1);
        if (close < 0)
            return std::nullopt;
        return made(rest.mid(1, close - 1), unquoted(rest.mid(close + 1).trimmed()));
    }
    // A name without "\" can only be the tail of one split, so the first match is the one.
    for (qsizetype blank = rest.indexOf(u' '); blank >= 0; blank = rest.indexOf(u' ', blank + 1)) {
        const QString remote = rest.mid(blank + 1);
        if (!remote.isEmpty() && !remote.contains(u'\\') &&
            rest.left(blank).endsWith(u'\\' + remote))
            return made(rest.left(blank), remote);
    }
    // Fallback: "C:\x\y.txt" has no blank, so it stays whole and gets the remote name "y.txt".
    // "C:\a b\c.txt" has a backslash after its last blank, so it is also taken whole.
    const qsizetype last_blank = rest.lastIndexOf(u' ');
    if (last_blank < 0 || rest.indexOf(u'\\', last_blank) >= 0)
        return made(rest, {});
    return made(rest.left(last_blank), rest.mid(last_blank + 1));
}

} // namespace zr
