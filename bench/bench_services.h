#pragma once

// Services for timing our code alone: a desktop that asks nobody and a launcher that starts
// nothing, so the free-space request returns at once.
#include "common/desktop.h"
#include "common/launcher.h"

#include <QDateTime>

#include <memory>

namespace zr::bench {

class QuietDesktop final : public Desktop {
public:
    MessageAnswer message_box(const QString&, const QString&, MessageButtons,
                              MessageIcon) override {
        return MessageAnswer::ok;
    }
    std::optional<QString> input_box(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> open_file(const FileDialogRequest&) override { return {}; }
    std::optional<QString> save_file(const FileDialogRequest&) override { return {}; }
    bool choose_printer(QPrinter&, bool) override { return false; }
    int show_modal(QWidget&) override { return 0; }
    void set_busy(bool) override {}
    void pump_events() override {}
    QString clipboard_text() const override { return {}; }
    void set_clipboard_text(const QString&) override {}
    void clear_clipboard() override {}
    QSize screen_size() const override { return {1024, 768}; }
    QRect work_area() const override { return {0, 0, 1024, 738}; }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class NoStart final : public LaunchHandle {
public:
    bool started() const override { return false; }
    bool running() const override { return false; }
};

class NoLauncher final : public Launcher {
public:
    std::shared_ptr<LaunchHandle> start(const QString&, WindowStyle) override {
        return std::make_shared<NoStart>();
    }
};

} // namespace zr::bench
