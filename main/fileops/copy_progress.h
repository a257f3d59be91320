#pragma once

#include <QByteArray>
#include <QString>

namespace zr {

// What the copy pass shows and asks while it runs: the progress window's labels, bar and
// cancel request, the error dialog, and the drive layer's word on crossing onto another device.
// The pass may run on a worker thread; an implementation answers from there.
class CopyProgress {
public:
    virtual ~CopyProgress() = default;

    // Label2 and Label3.
    virtual void show_paths(const QString& source, const QString& target) = 0;
    // The bar, 0 to 100.
    virtual void set_progress(int percent) = 0;
    virtual bool cancel_requested() const = 0;
    // The error dialog for the error number: true to repeat the action.
    virtual bool ask_to_repeat(int code) = 0;
    // Whether a folder walk may go on into host_folder, which lies on another device.
    virtual bool may_cross_into(const QByteArray& host_folder) = 0;
};

} // namespace zr
