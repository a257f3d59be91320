#pragma once

#include <QString>

namespace zr {

// What the upload loop shows and asks while it runs: the progress window's labels, bar and
// cancel request.
class UploadProgress {
public:
    virtual ~UploadProgress() = default;

    // Label2 (the local path of the file being sent) and Label3 (the server address).
    virtual void show_paths(const QString& local_path, const QString& server_address) = 0;
    // The bar; a value outside 0 to 100 leaves it as it is.
    virtual void set_progress(float value) = 0;
    virtual bool cancel_requested() const = 0;
};

} // namespace zr
