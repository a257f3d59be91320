// bench_main_window FOLDER PROGRAM_DIR: lists the host folder into pane 0 of a shown main
// window, lets the window paint it, then selects every item with the selection summary.
// Prints two lines: the seconds of listing and showing, and of select all.
#include "main/panes/form4.h"
#include "main/panes/pane_controller.h"
#include "main/startup/form8.h"

#include "bench/bench_services.h"

#include "common/battery_source.h"
#include "common/services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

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
    zr::bench::HostDrive host(argv[1], argv[2]);
    zr::bench::QuietDesktop desktop;
    zr::bench::NoLauncher launcher;
    zr::Services services{host.settings(), host.fs(), launcher, desktop};
    zr::SysfsBatterySource battery;
    zr::Form8 data(host.fs(), battery, desktop);
    zr::ProgramState& state = host.state;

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
