/*
 * Runs the Python helper script as a child process that serves FTP or tunnels CONNECT on loopback.
 * It reads the port the script prints on its first line, then keeps any later output for lines().
 * FtpServer hands the script a fresh temporary home, the fixed login and a read limit, and
 * TunnelProxy starts its proxy mode. closed_port finds a loopback port with no listener.
 */
#include "ftp_peer.h"

#include <QDir>
#include <QFile>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zr::test {

namespace {

// One 15-second limit serves the start, the wait for the port line and the shutdown.
constexpr int start_wait_ms = 15000;

QString script() {
    // ZR_SOURCE_DIR is a compile-time definition that places the script in the source tree.
    return QStringLiteral(ZR_SOURCE_DIR "/tests/main/internet/ftp_peer.py");
}

} // namespace

PeerProcess::PeerProcess(const QStringList& arguments) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's pyftpdlib belongs to the system's interpreter, whatever PATH finds first.
    m_process.start(QStringLiteral("/usr/bin/python3"), QStringList{script()} + arguments);
    // If the process does not start, the port stays 0, which callers read as failure.
    if (!m_process.waitForStarted(start_wait_ms))
        return;
    // Output is gathered until a full line has arrived or a wait times out.
    while (!m_output.contains('\n') && m_process.waitForReadyRead(start_wait_ms))
        m_output += m_process.readAllStandardOutput();
    const qsizetype end = m_output.indexOf('\n');
    if (end < 0)
        return;
    // A first line that is not a number also gives port 0.
    m_port = m_output.left(end).trimmed().toInt();
    // Only the port line is dropped; anything printed after it stays for lines().
    m_output.remove(0, end + 1);
}

PeerProcess::~PeerProcess() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    m_process.kill();
    m_process.waitForFinished(start_wait_ms);
}

QStringList PeerProcess::lines() {
    // m_output is never cleared, so each call splits all output again and returns earlier lines
    // once more.
    m_process.waitForReadyRead(50);
    m_output += m_process.readAllStandardOutput();
    QStringList result;
    for (const QByteArray& line : m_output.split('\n'))
        if (!line.trimmed().isEmpty())
            result << QString::fromUtf8(line.trimmed());
    return result;
}

// m_home is declared before m_peer, so the temporary folder exists when its path is handed to the
// script.
FtpServer::FtpServer(int read_limit)
    : m_peer({QStringLiteral("ftp"), m_home.path(), QString::fromLatin1(user),
              QString::fromLatin1(password), QString::number(read_limit)}) {}

QString FtpServer::address() const {
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

QByteArray FtpServer::content(const QString& name) const {
    QFile file(m_home.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool FtpServer::has(const QString& name) const {
    return QFile::exists(m_home.filePath(name));
}

QStringList FtpServer::names() const {
    QStringList names = QDir(m_home.path()).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

TunnelProxy::TunnelProxy() : m_peer({QStringLiteral("proxy")}) {}

int closed_port() {
    // A port the system hands out and that is closed again at once stays unused for a while.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

} // namespace zr::test
