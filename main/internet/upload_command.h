#pragma once

#include <QStringList>

#include <functional>

class QWidget;

namespace zr {

class Form8;
class InternetTransfer;
struct ProgramState;
struct Services;

// What the upload needs of the main window. Keep one per window: it also remembers that an
// upload is running, so that a second start meanwhile is ignored.
struct UploadContext {
    ProgramState& state;
    Services& services;
    Form8& data;
    // Inet1 of the main window.
    InternetTransfer& transfer;
    // The texts of the pane's selected items that name entries.
    std::function<QStringList(int pane)> selected_names;
    QWidget* parent = nullptr;
    bool running = false;
};

// kopierennach_insinternet: the upload dialog, and from its "Ok" the progress window that
// sends the active pane's selection.
void upload_command(UploadContext& context);

} // namespace zr
