#include "upload_address.h"

#include <QUrl>

namespace zr {

namespace {

bool is_scheme(const QString& text) {
    // The non-ASCII test runs on every character, the first one included, so a scheme must be
    // ASCII only.
    if (text.isEmpty() || !text.at(0).isLetter())
        return false;
    for (const QChar c : text)
        if (!(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.') || c.unicode() > 0x7f)
            return false;
    return true;
}

// A typed folder path is taken as it stands, except for what a URL cannot carry literally:
// blanks, "#", "?", control and non-ASCII characters. A "%" stays, as a typed escape.
QByteArray typed_path(const QString& path) {
    QByteArray out;
    for (const char byte : path.toUtf8()) {
        const auto b = static_cast<unsigned char>(byte);
        if (b <= 0x20 || b >= 0x7f || b == '#' || b == '?' || b == '"' || b == '<' || b == '>' ||
            b == '\\' || b == '^' || b == '`' || b == '{' || b == '|' || b == '}') {
            // Each escaped byte becomes two upper-case hex digits. A blank gives "%20", and a
            // non-ASCII letter gives one escape per UTF-8 byte.
            out += '%';
            out += QByteArray::number(b, 16).toUpper().rightJustified(2, '0');
        } else {
            out += byte;
        }
    }
    return out;
}

UploadTarget refused(SendFailure failure) {
    return {{}, failure};
}

} // namespace

bool holds_line_break(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(0));
}

UploadTarget upload_target(const QString& address, const QString& remote_name) {
    const QString typed = address.trimmed();
    if (typed.isEmpty() || holds_line_break(typed))
        return refused(SendFailure::bad_address);
    if (remote_name.isEmpty() || holds_line_break(remote_name) || remote_name.contains(u'/') ||
        remote_name.contains(u'\\'))
        return refused(SendFailure::bad_name);

    QString scheme = QStringLiteral("ftp");
    QString rest = typed;
    const qsizetype separator = typed.indexOf(QLatin1String("://"));
    if (separator >= 0) {
        if (!is_scheme(typed.left(separator)))
            return refused(SendFailure::bad_address);
        scheme = typed.left(separator).toLower();
        rest = typed.mid(separator + 3);
    }
    if (scheme != u"ftp" && scheme != u"ftps" && scheme != u"sftp")
        return refused(SendFailure::bad_address);

    const qsizetype slash = rest.indexOf(u'/');
    const QString authority = slash < 0 ? rest : rest.left(slash);
    QString path = slash < 0 ? QStringLiteral("/") : rest.mid(slash);
    if (authority.isEmpty() || authority.contains(u' ') || authority.contains(u'\t'))
        return refused(SendFailure::bad_address);
    // An SFTP path starts at the server's root; a bare server means the login's home folder.
    if (scheme == u"sftp" && path == u"/")
        path = QStringLiteral("/~/");
    if (!path.endsWith(u'/'))
        path += u'/';

    return {scheme.toLatin1() + "://" + authority.toUtf8() + typed_path(path) +
                QUrl::toPercentEncoding(remote_name),
            std::nullopt};
}

} // namespace zr
