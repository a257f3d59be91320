#pragma once

#include "main/internet/send_failure.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace zr {

struct CurlLibrary;

// One upload as the network library is to carry it out.
struct SendRequest {
    QByteArray url;
    QByteArray user_name; // empty: the address's own login, else anonymous
    QByteArray password;
    std::optional<QByteArray> proxy; // none: no proxy at all, whatever the environment says
    QByteArray no_proxy;             // hosts reached without the proxy
    QString local_file;              // host path
};

// The network side of the Internet transfer component: one upload at a time on a multi
// handle that keeps its connections between uploads. Nothing runs in the background: the
// upload moves on only inside advance(), so the caller decides when window events run.
class CurlSession {
public:
    CurlSession();
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    // Starts the upload; the reason when it could not start (another one runs, the local
    // file cannot be read, the library refuses a setting).
    std::optional<SendFailure> start(const SendRequest& request);
    // Moves the running upload on, waiting at most wait_ms for the network; true while it runs.
    bool advance(int wait_ms);
    // Ends the running upload; it counts as cancelled.
    void cancel();
    bool running() const;
    // How the last upload ended: empty when it arrived or still runs.
    std::optional<SendFailure> result() const { return m_result; }

private:
    struct Transfer;
    void collect_finished();
    void finish(int code);

    const CurlLibrary* m_curl = nullptr; // none when libcurl cannot be loaded
    void* m_multi = nullptr;
    std::unique_ptr<Transfer> m_transfer;
    std::optional<SendFailure> m_result;
};

} // namespace zr
