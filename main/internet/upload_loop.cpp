/*
 * Sends an upload job's files to the server one at a time and turns the result into the closing
 * message. UploadLoop::run drives the transfer component, keeps the progress window's labels and
 * bar current, and pumps window events so that the cancel request can arrive. It collects every
 * file that did not arrive, with its reason, in an UploadOutcome. upload_end_message then reads
 * that outcome.
 */
#include "upload_loop.h"

#include "main/internet/internet_transfer.h"
#include "main/internet/send_operation.h"
#include "main/internet/upload_progress.h"

#include "common/desktop.h"

namespace zr {

namespace {

// A long list is cut short in the message, so that the box still fits on the screen.
constexpr qsizetype listed_at_most = 15;

} // namespace

// With 4 files the step is 25 − 1 = 24, and with 1 file it is 99; file_count must not be zero,
// which run rules out before calling.
float upload_step(int file_count) {
    return 100.0f / static_cast<float>(file_count) - 1.0f;
}

UploadLoop::UploadLoop(InternetTransfer& transfer, const DosFs& files, Desktop& desktop,
                       UploadProgress& progress)
    : m_transfer(transfer), m_files(files), m_desktop(desktop), m_progress(progress) {}

UploadOutcome UploadLoop::run(const UploadJob& job) {
    UploadOutcome outcome;
    const int count = static_cast<int>(job.names.size());
    // An empty job counts as completed with nothing unsent, so the end message reports success.
    if (count == 0) {
        outcome.completed = true;
        return outcome;
    }
    m_desktop.set_busy(true);
    const float step = upload_step(count);
    for (int index = 0; index < count; ++index) {
        const QString& name = job.names.at(index);
        const QString local_path = job.local_folder + name;
        // Events are pumped after the labels change so that they are painted before the send
        // starts.
        m_progress.show_paths(local_path, job.server_address);
        m_desktop.pump_events();

        (void)m_transfer.execute(m_transfer.address(), send_operation_text(local_path, name),
                                 m_files);
        // The result of execute is ignored; whether the file arrived is read from last_failure
        // only once the component is no longer busy.
        while (m_transfer.busy()) {
            m_desktop.pump_events();
            if (m_progress.cancel_requested()) {
                m_transfer.cancel();
                // A cancel during a running command returns at once with completed still false, so
                // the end message is suppressed and later files are not listed.
                outcome.not_sent.append({name, SendFailure::cancelled});
                m_desktop.set_busy(false);
                return outcome;
            }
        }
        if (const std::optional<SendFailure> failure = m_transfer.last_failure())
            outcome.not_sent.append({name, *failure});

        // The bar is set after each file to its index times the step: for 4 files that is 0, 24,
        // 48 and 72.
        m_progress.set_progress(static_cast<float>(index) * step);
        m_desktop.pump_events();
        if (m_progress.cancel_requested()) {
            // A cancel between files marks every remaining name as not tried and still counts the
            // upload as completed.
            for (int rest = index + 1; rest < count; ++rest)
                outcome.not_sent.append({job.names.at(rest), SendFailure::not_tried});
            break;
        }
    }
    outcome.completed = true;
    m_desktop.set_busy(false);
    return outcome;
}

std::optional<QString> upload_end_message(const UploadOutcome& outcome) {
    if (!outcome.completed)
        return std::nullopt;
    if (outcome.not_sent.isEmpty())
        return QString::fromUtf8("Dateien erfolgreich veröffentlicht");
    QString text = QString::fromUtf8("Folgende Dateien wurden nicht veröffentlicht:\n");
    for (qsizetype index = 0; index < outcome.not_sent.size() && index < listed_at_most; ++index) {
        const NotSent& file = outcome.not_sent.at(index);
        text += u'\n' + file.name + QStringLiteral(" (") + send_failure_text(file.reason) + u')';
    }
    // With 20 unsent files, the first 15 are listed and "und 5 weitere" is added.
    if (const qsizetype more = outcome.not_sent.size() - listed_at_most; more > 0)
        text += QStringLiteral("\nund %1 weitere").arg(more);
    return text;
}

} // namespace zr
