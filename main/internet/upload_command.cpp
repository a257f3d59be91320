/*
 * Shows the upload login dialog modally, at most one at a time.
 */
#include "upload_command.h"

#include "main/internet/form43.h"

#include "common/desktop.h"
#include "common/services.h"

namespace zr {

namespace {

// Holds the running flag for the length of one command.
class RunningGuard {
public:
    explicit RunningGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RunningGuard() { m_flag = false; }
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;

private:
    bool& m_flag;
};

} // namespace

void upload_command(UploadContext& context) {
    // A call made while the flag is set returns at once; the guard clears the flag on every way
    // out.
    if (context.running)
        return;
    RunningGuard guard(context.running);
    Form43 dialog(context, context.parent);
    context.services.desktop.show_modal(dialog);
}

} // namespace zr
