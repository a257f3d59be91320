/*
 * Runs one file upload at a time through libcurl's multi interface. start opens the local file,
 * configures an easy handle, adds it to the multi handle and makes a first step. The caller then
 * calls advance repeatedly to poll and step until the transfer ends. collect_finished hands
 * libcurl's completion to finish, which frees the handle and keeps the result. cancel drops a
 * running transfer. The outcome sits in m_result: empty while running or after success, otherwise
 * the failure.
 */
#include "curl_session.h"

#include "main/internet/curl_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zr {

namespace {

constexpr long connect_timeout_s = 30;
// Both values are in seconds, as CURLOPT_CONNECTTIMEOUT and CURLOPT_SERVER_RESPONSE_TIMEOUT take
// them.
constexpr long response_timeout_s = 60;
// A transfer that moves less than this many bytes a second for stall_time_s has stalled.
constexpr long stall_bytes_per_s = 1;
// Together with stall_bytes_per_s, this makes libcurl end a transfer that moves less than 1 byte a
// second for 120 seconds. libcurl reports that as CURLE_OPERATION_TIMEDOUT, which maps to
// timed_out.
constexpr long stall_time_s = 120;

CURLM* multi_of(void* handle) {
    return static_cast<CURLM*>(handle);
}

// Folds libcurl's codes into the few kinds the caller reports; any code not listed becomes other.
SendFailure failure_of(CURLcode code) {
    switch (code) {
    case CURLE_LOGIN_DENIED:
        return SendFailure::login_refused;
    case CURLE_COULDNT_RESOLVE_HOST:
        return SendFailure::host_not_found;
    case CURLE_COULDNT_RESOLVE_PROXY:
        return SendFailure::proxy_not_found;
    case CURLE_COULDNT_CONNECT:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_PROXY:
        return SendFailure::connection_failed;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return SendFailure::timed_out;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSH:
        return SendFailure::secure_connection;
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_QUOTE_ERROR:
    case CURLE_PARTIAL_FILE:
        return SendFailure::remote_refused;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return SendFailure::bad_address;
    case CURLE_READ_ERROR:
    case CURLE_ABORTED_BY_CALLBACK:
        return SendFailure::local_file;
    default:
        return SendFailure::other;
    }
}

// Only a regular file is read: a pipe or a device would block the upload or never end.
std::unique_ptr<QFile> open_local_file(const QString& host_path) {
    const QFileInfo info(host_path);
    if (!info.exists() || !info.isFile())
        return nullptr;
    auto file = std::make_unique<QFile>(host_path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

size_t read_local_file(char* buffer, size_t size, size_t count, void* user_data) {
    auto* file = static_cast<QFile*>(user_data);
    // size times count is the room libcurl offers. Returning 0 at the end of the file ends the
    // upload. A read error aborts it, which comes back as CURLE_ABORTED_BY_CALLBACK and so as
    // local_file.
    const qint64 read = file->read(buffer, static_cast<qint64>(size * count));
    if (read < 0)
        return CURL_READFUNC_ABORT;
    return static_cast<size_t>(read);
}

} // namespace

// The file is libcurl's read source through CURLOPT_READDATA, so it must live as long as the easy
// handle. Both are released together in finish or cancel.
struct CurlSession::Transfer {
    CURL* easy = nullptr;
    std::unique_ptr<QFile> file;
    QByteArray known_hosts;
};

CurlSession::CurlSession() {
    m_curl = curl_library();
    if (m_curl)
        m_multi = m_curl->multi_init();
}

CurlSession::~CurlSession() {
    // Cancels first, so the easy handle leaves the multi handle before the multi handle is cleaned
    // up.
    cancel();
    if (m_multi)
        m_curl->multi_cleanup(multi_of(m_multi));
}

bool CurlSession::running() const {
    return m_transfer != nullptr;
}

std::optional<SendFailure> CurlSession::start(const SendRequest& request) {
    if (running())
        return SendFailure::still_executing;
    // Each new start clears the last outcome. Every early failure below is both stored and
    // returned.
    m_result.reset();
    if (!m_multi)
        return m_result = SendFailure::other;

    auto transfer = std::make_unique<Transfer>();
    transfer->file = open_local_file(request.local_file);
    // On every return before it is stored in m_transfer, the transfer and its file are dropped.
    if (!transfer->file)
        return m_result = SendFailure::local_file;
    transfer->easy = m_curl->easy_init();
    if (!transfer->easy)
        return m_result = SendFailure::other;
    CURL* easy = transfer->easy;

    // Only this result and the next feed set; if either fails, start reports bad_address.
    bool set = m_curl->easy_setopt(easy, CURLOPT_URL, request.url.constData()) == CURLE_OK;
    // Limits the upload to FTP, FTPS and SFTP, whatever scheme the address names.
    set = set && m_curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp,ftps,sftp") == CURLE_OK;
    // Keeps libcurl from using signals for its timeouts.
    m_curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    m_curl->easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    m_curl->easy_setopt(easy, CURLOPT_READFUNCTION, &read_local_file);
    m_curl->easy_setopt(easy, CURLOPT_READDATA, transfer->file.get());
    // Tells libcurl the upload size up front, taken from the file just opened.
    m_curl->easy_setopt(easy, CURLOPT_INFILESIZE_LARGE,
                        static_cast<curl_off_t>(transfer->file->size()));
    if (!request.user_name.isEmpty()) {
        m_curl->easy_setopt(easy, CURLOPT_USERNAME, request.user_name.constData());
        m_curl->easy_setopt(easy, CURLOPT_PASSWORD, request.password.constData());
    }
    if (request.proxy) {
        m_curl->easy_setopt(easy, CURLOPT_PROXY, request.proxy->constData());
        // FTP through a web proxy needs a tunnel for the upload and its data connection.
        m_curl->easy_setopt(easy, CURLOPT_HTTPPROXYTUNNEL, 1L);
        m_curl->easy_setopt(easy, CURLOPT_NOPROXY, request.no_proxy.constData());
    } else {
        // An empty proxy turns proxies off, including any proxy set in the environment.
        m_curl->easy_setopt(easy, CURLOPT_PROXY, "");
    }
    m_curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connect_timeout_s);
    m_curl->easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, response_timeout_s);
    m_curl->easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, stall_bytes_per_s);
    m_curl->easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stall_time_s);
    // An SFTP server must be one the user's own SSH has met; an unknown key is refused.
    transfer->known_hosts =
        QFile::encodeName(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
    m_curl->easy_setopt(easy, CURLOPT_SSH_KNOWNHOSTS, transfer->known_hosts.constData());

    // Transfer does not clean up its easy handle, so the handle is freed here.
    if (!set || m_curl->multi_add_handle(multi_of(m_multi), easy) != CURLM_OK) {
        m_curl->easy_cleanup(easy);
        return m_result = set ? SendFailure::other : SendFailure::bad_address;
    }
    m_transfer = std::move(transfer);
    int still_running = 0;
    // Makes a first step at once. A transfer that fails right away may already be finished when
    // start returns, leaving running() false and the failure in m_result.
    m_curl->multi_perform(multi_of(m_multi), &still_running);
    collect_finished();
    return std::nullopt;
}

bool CurlSession::advance(int wait_ms) {
    if (!running())
        return false;
    int still_running = 0;
    // Waits up to wait_ms for activity on the transfer's sockets, then lets libcurl move the
    // transfer on.
    m_curl->multi_poll(multi_of(m_multi), nullptr, 0, wait_ms, nullptr);
    m_curl->multi_perform(multi_of(m_multi), &still_running);
    collect_finished();
    // True while the upload is still going; false once finish has run.
    return running();
}

void CurlSession::collect_finished() {
    int left = 0;
    // Reads every queued message, but only the completion of the current easy handle counts.
    while (CURLMsg* message = m_curl->multi_info_read(multi_of(m_multi), &left)) {
        if (message->msg == CURLMSG_DONE && m_transfer && message->easy_handle == m_transfer->easy)
            finish(message->data.result);
    }
}

void CurlSession::finish(int code) {
    m_curl->multi_remove_handle(multi_of(m_multi), m_transfer->easy);
    m_curl->easy_cleanup(m_transfer->easy);
    m_transfer.reset();
    // CURLE_OK leaves m_result empty, which the caller reads as success.
    if (code == CURLE_OK)
        m_result.reset();
    else
        m_result = failure_of(static_cast<CURLcode>(code));
}

void CurlSession::cancel() {
    if (!running())
        return;
    m_curl->multi_remove_handle(multi_of(m_multi), m_transfer->easy);
    m_curl->easy_cleanup(m_transfer->easy);
    m_transfer.reset();
    // Marks the result as cancelled so the caller can tell it from a failure. A session that is
    // not running keeps its earlier result.
    m_result = SendFailure::cancelled;
}

} // namespace zr
