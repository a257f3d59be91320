/*
 * Keeps the settings of the Internet transfer component and turns one send command into a started
 * upload. execute checks, in order, that no upload runs, that the operation parses, that the
 * address and remote name give a URL, that the login has no line break and that the local file can
 * be read. It then adds the proxy chosen by transfer_proxy and hands the request to a CurlSession
 * that is created on first use and kept for later uploads. busy, cancel and last_failure pass
 * through to that session, but a failure found before the start is kept apart and reported in
 * place of the session's result.
 */
#include "internet_transfer.h"

#include "main/internet/curl_session.h"
#include "main/internet/send_operation.h"
#include "main/internet/upload_address.h"

#include "common/dos_fs.h"

namespace zr {

namespace {

TransferProxy environment_proxy(const QProcessEnvironment& environment) {
    // curl's order: the scheme's own variable before the catch-all, lower case first.
    for (const char* name : {"ftp_proxy", "FTP_PROXY", "all_proxy", "ALL_PROXY"}) {
        const QString value = environment.value(QString::fromLatin1(name)).trimmed();
        if (!value.isEmpty())
            return {TransferProxy::Source::environment, value};
    }
    return {};
}

// A host that holds a colon and no opening bracket is wrapped in brackets, so with port 8080 it
// ends in "]:8080". A host already in brackets is left as it is.
QString host_and_port(const QString& host, int port) {
    // An IPv6 address needs brackets before the port can follow it.
    const bool bare_ipv6 = host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['));
    const QString shown = bare_ipv6 ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return shown + QLatin1Char(':') + QString::number(port);
}

// Read only when the proxy came from the environment; the lower-case name wins when both are set.
QByteArray environment_no_proxy(const QProcessEnvironment& environment) {
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        const QString value = environment.value(QString::fromLatin1(name)).trimmed();
        if (!value.isEmpty())
            return value.toUtf8();
    }
    return {};
}

} // namespace

InternetTransfer::InternetTransfer() = default;

InternetTransfer::~InternetTransfer() = default;

bool InternetTransfer::set_access_type(int type) {
    if (type < static_cast<int>(AccessType::preconfigured) ||
        type > static_cast<int>(AccessType::named_proxy))
        return false;
    m_access_type = static_cast<AccessType>(type);
    return true;
}

bool InternetTransfer::set_access_type(const QString& text) {
    bool number = false;
    // A text that is not a whole number, such as "2.0" or an empty one, fails the conversion and
    // changes nothing; surrounding blanks are trimmed first.
    const int type = text.trimmed().toInt(&number);
    return number && set_access_type(type);
}

bool InternetTransfer::set_remote_port(int port) {
    if (port < 1 || port > 65535)
        return false;
    m_remote_port = port;
    return true;
}

bool InternetTransfer::set_remote_port(const QString& text) {
    bool number = false;
    const int port = text.trimmed().toInt(&number);
    return number && set_remote_port(port);
}

TransferProxy InternetTransfer::transfer_proxy(const QProcessEnvironment& environment) const {
    switch (m_access_type) {
    case AccessType::preconfigured:
        return environment_proxy(environment);
    case AccessType::direct:
        return {};
    case AccessType::named_proxy:
        break;
    }
    // A named proxy uses the proxy text if it is set, else the remote host with the remote port,
    // so host "gate" with the default port gives "gate:80". With neither, there is no proxy.
    if (const QString proxy = m_proxy.trimmed(); !proxy.isEmpty())
        return {TransferProxy::Source::settings, proxy};
    if (const QString host = m_remote_host.trimmed(); !host.isEmpty())
        return {TransferProxy::Source::settings, host_and_port(host, m_remote_port)};
    return {};
}

bool InternetTransfer::set_protocol(int protocol) {
    if (protocol != ftp_protocol)
        return false;
    m_protocol = protocol;
    return true;
}

bool InternetTransfer::execute(const QString& address, const QString& operation,
                               const DosFs& files) {
    if (m_session && m_session->running()) {
        // The running upload is left alone. This failure takes precedence over that upload's
        // result in last_failure until the next execute clears it.
        m_start_failure = SendFailure::still_executing;
        return false;
    }
    m_start_failure.reset();
    const auto fail = [this](SendFailure failure) {
        m_start_failure = failure;
        return false;
    };
    const std::optional<SendOperation> send = parse_send_operation(operation);
    if (!send)
        return fail(SendFailure::bad_operation);
    const UploadTarget target = upload_target(address, send->remote_name);
    if (target.failure)
        return fail(*target.failure);
    // The login goes to the server as commands of its own: a line break would add more.
    if (holds_line_break(m_user_name) || holds_line_break(m_password))
        return fail(SendFailure::bad_login);
    const Result<QString> local = files.host_path_for_reading(send->local_path);
    if (!local)
        return fail(SendFailure::local_file);

    // A proxy of nullopt tells the session to use no proxy at all, so leaving it unset means a
    // direct connection even when the environment names a proxy.
    SendRequest request{target.url, m_user_name.toUtf8(), m_password.toUtf8(), std::nullopt, {},
                        *local};
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (const TransferProxy proxy = transfer_proxy(environment);
        proxy.source != TransferProxy::Source::none) {
        request.proxy = proxy.address.toUtf8();
        if (proxy.source == TransferProxy::Source::environment)
            request.no_proxy = environment_no_proxy(environment);
    }
    if (!m_session)
        m_session = std::make_unique<CurlSession>();
    if (const std::optional<SendFailure> failure = m_session->start(request))
        return fail(*failure);
    return true;
}

bool InternetTransfer::busy(int wait_ms) {
    return m_session && m_session->advance(wait_ms);
}

void InternetTransfer::cancel() {
    if (m_session)
        m_session->cancel();
}

std::optional<SendFailure> InternetTransfer::last_failure() const {
    if (m_start_failure)
        return m_start_failure;
    if (m_session)
        return m_session->result();
    return std::nullopt;
}

} // namespace zr
