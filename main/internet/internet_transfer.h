#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace zr {

// How a transfer reaches the Internet, numbered as the configuration dialog stores it.
enum class AccessType : int {
    preconfigured = 1, // the system's proxy settings, taken from the environment
    direct = 2,
    named_proxy = 3,
};

// The proxy a transfer would go through.
struct TransferProxy {
    enum class Source { none, environment, settings };
    Source source = Source::none;
    QString address; // empty when source is none

    bool operator==(const TransferProxy&) const = default;
};

// The main window's Internet transfer component: access type, proxy, remote host and port.
// A value it does not accept leaves the previous one in place.
class InternetTransfer {
public:
    static constexpr int default_remote_port = 80;

    AccessType access_type() const { return m_access_type; }
    // Takes 1, 2 or 3; false, keeping the previous type, for any other number.
    bool set_access_type(int type);
    // The same for the number as text; false for a text that is none of them.
    bool set_access_type(const QString& text);

    const QString& proxy() const { return m_proxy; }
    void set_proxy(const QString& proxy) { m_proxy = proxy; }
    const QString& remote_host() const { return m_remote_host; }
    void set_remote_host(const QString& host) { m_remote_host = host; }

    int remote_port() const { return m_remote_port; }
    // Takes a port from 1 to 65535; false, keeping the previous port, otherwise.
    bool set_remote_port(int port);
    // The same for the port as a whole number in text; false for any other text.
    bool set_remote_port(const QString& text);

    // The proxy a transfer would use now: none for a direct connection, the environment's
    // ftp_proxy or all_proxy for the preconfigured type, the given one for a named proxy.
    TransferProxy transfer_proxy(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) const;

private:
    AccessType m_access_type = AccessType::preconfigured;
    QString m_proxy;
    QString m_remote_host;
    int m_remote_port = default_remote_port;
};

} // namespace zr
