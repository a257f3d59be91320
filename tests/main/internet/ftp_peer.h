#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zr::test {

// A real peer of the upload on 127.0.0.1, on a port the system chose: started by the
// fixture, waited for until it listens, and always stopped with it.
class PeerProcess {
public:
    explicit PeerProcess(const QStringList& arguments);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // 0 when the peer did not start.
    int port() const { return m_port; }
    // The lines the peer printed after its port.
    QStringList lines();

private:
    QProcess m_process;
    int m_port = 0;
    QByteArray m_output;
};

// An FTP server with one user whose home is a fresh folder; read_limit (bytes a second)
// slows every upload down.
class FtpServer {
public:
    static constexpr const char* user = "hans";
    static constexpr const char* password = "Geheim#1";

    explicit FtpServer(int read_limit = 0);

    int port() const { return m_peer.port(); }
    // "127.0.0.1:<port>"
    QString address() const;
    QString home() const { return m_home.path(); }
    QByteArray content(const QString& name) const;
    bool has(const QString& name) const;
    // The names of the files in the home folder, in code order.
    QStringList names() const;

private:
    QTemporaryDir m_home;
    PeerProcess m_peer;
};

// A web proxy that tunnels with CONNECT and reports each tunnel's target.
class TunnelProxy {
public:
    TunnelProxy();
    int port() const { return m_peer.port(); }
    QStringList tunnels() { return m_peer.lines(); }

private:
    PeerProcess m_peer;
};

// A port on 127.0.0.1 that nothing listens on.
int closed_port();

} // namespace zr::test
