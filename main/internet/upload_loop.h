#pragma once

#include "main/internet/send_failure.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zr {

class Desktop;
class DosFs;
class InternetTransfer;
class UploadProgress;

// One upload: the names in list order, the local folder (ending in "\") and the server
// address as the dialog shows it.
struct UploadJob {
    QStringList names;
    QString local_folder;
    QString server_address;
};

// A file that did not reach the server, and why.
struct NotSent {
    QString name;
    SendFailure reason;

    bool operator==(const NotSent&) const = default;
};

// How an upload ended. completed is false only when a running transfer was cancelled.
struct UploadOutcome {
    bool completed = false;
    QList<NotSent> not_sent;
};

// The bar's step per file: (100 ÷ n) − 1 in single precision.
float upload_step(int file_count);

// The transfer loop of the progress window: sends the files one after the other through the
// transfer component at its current address and polls it until each command has ended,
// letting window events run meanwhile. A file that fails does not stop the others.
class UploadLoop {
public:
    UploadLoop(InternetTransfer& transfer, const DosFs& files, Desktop& desktop,
               UploadProgress& progress);

    UploadOutcome run(const UploadJob& job);

private:
    InternetTransfer& m_transfer;
    const DosFs& m_files;
    Desktop& m_desktop;
    UploadProgress& m_progress;
};

// The message at the end of an upload: "Dateien erfolgreich veröffentlicht" when every file
// arrived, the files not sent when some did not, nothing after a cancelled transfer.
std::optional<QString> upload_end_message(const UploadOutcome& outcome);

} // namespace zr
