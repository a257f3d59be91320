#pragma once

#include "main/internet/send_failure.h"

#include <QProcessEnvironment>
#include <QString>

#include <memory>
#include <optional>

namespace zr {

class CurlSession;
class DosFs;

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

// The main window's Internet transfer component: access type, proxy, remote host and port,
// and the FTP upload with its address and login. A value it does not accept leaves the
// previous one in place. The password is kept in memory only.
class InternetTransfer {
public:
    static constexpr int default_remote_port = 80;
    static constexpr int ftp_protocol = 2;
    // How long busy() waits for the network at most, so that window events keep running.
    static constexpr int default_wait_ms = 10;

    InternetTransfer();
    ~InternetTransfer();
    InternetTransfer(const InternetTransfer&) = delete;
    InternetTransfer& operator=(const InternetTransfer&) = delete;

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

    int protocol() const { return m_protocol; }
    // Takes 2 (FTP), the one protocol the component speaks; false for any other number.
    bool set_protocol(int protocol);
    const QString& address() const { return m_address; }
    void set_address(const QString& address) { m_address = address; }
    const QString& user_name() const { return m_user_name; }
    void set_user_name(const QString& user_name) { m_user_name = user_name; }
    const QString& password() const { return m_password; }
    void set_password(const QString& password) { m_password = password; }

    // Starts the operation "send <local path> <remote name>" (see send_operation.h) at the
    // address and returns at once; files names the local path's drive. False, with
    // last_failure() telling why, when the command could not start.
    bool execute(const QString& address, const QString& operation, const DosFs& files);
    // Moves the running command on, waiting at most wait_ms for the network; true while it
    // runs, false once it has ended, whether the file arrived or not.
    bool busy(int wait_ms = default_wait_ms);
    // Ends the running command.
    void cancel();
    // Why the last command did not deliver its file; empty when it did or still runs.
    std::optional<SendFailure> last_failure() const;

private:
    AccessType m_access_type = AccessType::preconfigured;
    QString m_proxy;
    QString m_remote_host;
    int m_remote_port = default_remote_port;
    int m_protocol = 0;
    QString m_address;
    QString m_user_name;
    QString m_password;
    std::unique_ptr<CurlSession> m_session;
    std::optional<SendFailure> m_start_failure;
};

} // namespace zr
