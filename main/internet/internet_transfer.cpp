#include "internet_transfer.h"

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

QString host_and_port(const QString& host, int port) {
    // An IPv6 address needs brackets before the port can follow it.
    const bool bare_ipv6 = host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['));
    const QString shown = bare_ipv6 ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return shown + QLatin1Char(':') + QString::number(port);
}

} // namespace

bool InternetTransfer::set_access_type(int type) {
    if (type < static_cast<int>(AccessType::preconfigured) ||
        type > static_cast<int>(AccessType::named_proxy))
        return false;
    m_access_type = static_cast<AccessType>(type);
    return true;
}

bool InternetTransfer::set_access_type(const QString& text) {
    bool number = false;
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
    if (const QString proxy = m_proxy.trimmed(); !proxy.isEmpty())
        return {TransferProxy::Source::settings, proxy};
    if (const QString host = m_remote_host.trimmed(); !host.isEmpty())
        return {TransferProxy::Source::settings, host_and_port(host, m_remote_port)};
    return {};
}

} // namespace zr
