// bench_startup PROGRAM_DIR: starts the file manager on an empty program directory as zrmain
// does, with the start-up window's timer and the wait for the next second left out, and leaves
// it again. Prints two lines: the seconds from the process start until the main window is
// shown, and the seconds leaving takes.
#include "main/panes/form4.h"
#include "main/startup/form30.h"
#include "main/startup/main_program.h"

#include "bench/bench_services.h"

#include "common/battery_source.h"
#include "common/services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace {

// Seconds since the process started, from the kernel's own start time.
double seconds_since_process_start() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which ends with the last ")".
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double started = fields.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    return uptime.readAll().split(' ').value(0).toDouble() - started;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_DIR\n", argv[0]);
        return 2;
    }
    zr::bench::HostDrive host(argv[1], argv[1]);
    host.settings().put(QStringLiteral("boot"), QStringLiteral("dir"), host.state.program_dir);
    zr::bench::HastyDesktop desktop;
    zr::bench::NoLauncher launcher;
    zr::Services services{host.settings(), host.fs(), launcher, desktop};
    zr::SysfsBatterySource battery;
    zr::MainProgram program(services, battery);
    program.start();
    if (!program.startup_window())
        return 1;
    emit program.startup_window()->sequence_due();
    QApplication::processEvents();
    const double started = seconds_since_process_start();
    if (!program.main_window() || !program.main_window()->isVisible())
        return 1;

    QElapsedTimer leaving;
    leaving.start();
    program.save_profile_and_quit();
    QApplication::processEvents();
    const double left = static_cast<double>(leaving.nsecsElapsed()) / 1e9;
    std::printf("%.6f\n%.6f\n", started, left);
    return 0;
}
