#pragma once

#include "tests/support/scripted_desktop.h"

#include <QDir>

#include <functional>

namespace zr::test {

// The scripted desktop, with an action that runs when a message is shown and before it is
// answered: the moment a person swaps the disk in the drive.
class PromptingDesktop final : public Desktop {
public:
    ScriptedDesktop script;
    std::function<void(const QString& text)> on_message;

    // At the prompt for the target disk, the disk in the drive's folder is swapped for an
    // empty one.
    void empty_disk_at_target_prompt(const QString& drive_folder) {
        on_message = [drive_folder](const QString& text) {
            if (text == QStringLiteral("Legen Sie die Zieldiskette ein")) {
                QDir(drive_folder).removeRecursively();
                QDir().mkpath(drive_folder);
            }
        };
    }

    MessageAnswer message_box(const QString& text, const QString& title, MessageButtons buttons,
                              MessageIcon icon) override {
        if (on_message)
            on_message(text);
        return script.message_box(text, title, buttons, icon);
    }
    std::optional<QString> input_box(const QString& prompt, const QString& title,
                                     const QString& default_text) override {
        return script.input_box(prompt, title, default_text);
    }
    std::optional<QString> open_file(const FileDialogRequest& request) override {
        return script.open_file(request);
    }
    std::optional<QString> save_file(const FileDialogRequest& request) override {
        return script.save_file(request);
    }
    bool choose_printer(QPrinter& printer, bool allow_selection) override {
        return script.choose_printer(printer, allow_selection);
    }
    int show_modal(QWidget& window) override { return script.show_modal(window); }
    void set_busy(bool busy) override { script.set_busy(busy); }
    void pump_events() override { script.pump_events(); }
    QString clipboard_text() const override { return script.clipboard_text(); }
    void set_clipboard_text(const QString& text) override { script.set_clipboard_text(text); }
    void clear_clipboard() override { script.clear_clipboard(); }
    QSize screen_size() const override { return script.screen_size(); }
    QRect work_area() const override { return script.work_area(); }
    QDateTime now() const override { return script.now(); }
};

} // namespace zr::test
