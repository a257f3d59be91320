// bench_main_window FOLDER PROGRAM_DIR: lists the host folder into pane 0 of a shown main
// window, lets the window paint it, then selects every item with the selection summary.
// Prints two lines: the seconds of listing and showing, and of select all.
#include "main/panes/form4.h"
#include "main/panes/pane_controller.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "bench/bench_services.h"

#include "common/battery_source.h"
#include "common/ini_settings_store.h"
#include "common/linux_dos_fs.h"
#include "common/linux_volume_source.h"
#include "common/services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double seconds_of(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    QApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER PROGRAM_DIR\n", argv[0]);
        return 2;
    }
    QTemporaryDir settings_dir;
    zr::IniSettingsStore settings(settings_dir.filePath(QStringLiteral("bench.ini")));
    settings.put(QStringLiteral("drives"), QStringLiteral("c"), QStringLiteral("/"));
    zr::LinuxVolumeSource volumes;
    zr::LinuxDosFs fs(settings, volumes);
    zr::bench::QuietDesktop desktop;
    zr::bench::NoLauncher launcher;
    zr::Services services{settings, fs, launcher, desktop};
    zr::SysfsBatterySource battery;
    zr::Form8 data(fs, battery, desktop);
    zr::ProgramState state;
    state.profile_flags.fill(QStringLiteral("0"));
    state.program_dir =
        fs.dos_path(QString::fromLocal8Bit(argv[2])).value_or(QString()) + QStringLiteral("\\");
    state.navigate_target = fs.dos_path(QString::fromLocal8Bit(argv[1])).value_or(QString());

    zr::Form4 window(state, services, data);
    window.show();
    QApplication::processEvents();
    const double listing = seconds_of([&] { window.list_folder(); });
    const double select_all = seconds_of([&] { window.panes().select_all(); });
    if (window.pane_models[0].rowCount() < 2 || window.Label4->text().isEmpty())
        return 1;
    std::printf("%.6f\n%.6f\n", listing, select_all);
    return 0;
}
