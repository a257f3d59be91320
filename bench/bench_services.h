#pragma once

// Services for timing our code alone: a desktop that asks nobody and a launcher that starts
// nothing, so the free-space request returns at once.
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/ini_settings_store.h"
#include "common/launcher.h"
#include "common/linux_dos_fs.h"
#include "common/linux_volume_source.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

namespace zr::bench {

class QuietDesktop : public Desktop {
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
    qint64 steady_ms() const override { return m_clock.elapsed(); }

private:
    QElapsedTimer m_clock = started_clock();

    static QElapsedTimer started_clock() {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }
};

// A clock that moves a second each time it is read, so that waits for the next second end at
// once and the time measured is our own.
class HastyDesktop final : public QuietDesktop {
public:
    QDateTime now() const override { return m_start.addSecs(++m_reads); }

private:
    QDateTime m_start = QDateTime::currentDateTime();
    mutable qint64 m_reads = 0;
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

// The whole host as drive C:, and a program state that lists FOLDER with the type files of
// PROGRAM_DIR, both host paths from the command line.
class HostDrive {
public:
    HostDrive(const char* folder, const char* program_dir)
        : m_settings(prepared(m_settings_folder)), m_fs(m_settings, m_volumes) {
        state.profile_flags.fill(QStringLiteral("0"));
        state.program_dir = dos(program_dir) + QStringLiteral("\\");
        state.navigate_target = dos(folder);
    }

    LinuxDosFs& fs() { return m_fs; }
    IniSettingsStore& settings() { return m_settings; }
    ProgramState state;

private:
    static QString prepared(const QTemporaryDir& folder) {
        const QString file = folder.filePath(QStringLiteral("bench.ini"));
        IniSettingsStore(file).put(QStringLiteral("drives"), QStringLiteral("c"),
                                   QStringLiteral("/"));
        return file;
    }
    QString dos(const char* host_path) const {
        return m_fs.dos_path(QString::fromLocal8Bit(host_path)).value_or(QString());
    }

    QTemporaryDir m_settings_folder;
    IniSettingsStore m_settings;
    LinuxVolumeSource m_volumes;
    LinuxDosFs m_fs;
};

} // namespace zr::bench
