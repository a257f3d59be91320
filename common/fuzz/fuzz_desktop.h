#pragma once

#include "common/desktop.h"
#include "common/launcher.h"

#include <QStringList>

#include <functional>

namespace zr {

// A desktop for the fuzz targets: every message box is answered by a function of its text and
// buttons; nothing else is ever shown, and the clock stands still.
class FuzzDesktop final : public Desktop {
public:
    std::function<MessageAnswer(const QString& text, MessageButtons buttons)> answer =
        [](const QString&, MessageButtons) { return MessageAnswer::ok; };

    MessageAnswer message_box(const QString& text, const QString&, MessageButtons buttons,
                              MessageIcon) override {
        return answer(text, buttons);
    }
    std::optional<QString> input_box(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> open_file(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> save_file(const FileDialogRequest&) override { return std::nullopt; }
    bool choose_printer(QPrinter&, bool) override { return false; }
    int show_modal(QWidget&) override { return 0; }
    void set_busy(bool) override {}
    void pump_events() override {}
    QString clipboard_text() const override { return {}; }
    void set_clipboard_text(const QString&) override {}
    void clear_clipboard() override {}
    QSize screen_size() const override { return {1024, 768}; }
    QRect work_area() const override { return {0, 0, 1024, 740}; }
    QDateTime now() const override { return QDateTime(QDate(2024, 5, 1), QTime(12, 0)); }
};

// A launcher that starts nothing and keeps the command lines it was given.
class FuzzLauncher final : public Launcher {
public:
    QStringList started;

    std::shared_ptr<LaunchHandle> start(const QString& command_line, WindowStyle) override {
        started << command_line;
        return std::make_shared<NoProgram>();
    }

private:
    class NoProgram final : public LaunchHandle {
    public:
        bool started() const override { return true; }
        bool running() const override { return false; }
    };
};

} // namespace zr
