#pragma once

#include <QString>

namespace zr {

// What the copy pass shows and asks while it runs: the progress window's labels, bar and
// cancel request, and the error dialog.
class CopyProgress {
public:
    virtual ~CopyProgress() = default;

    // Label2 and Label3.
    virtual void show_paths(const QString& source, const QString& target) = 0;
    // The bar, 0 to 100.
    virtual void set_progress(int percent) = 0;
    virtual bool cancel_requested() const = 0;
    // Shows the error dialog for the code in error_choice, which then holds the answer.
    virtual void ask_to_repeat() = 0;
};

} // namespace zr
