// bench_listing FOLDER PROGRAM_DIR: lists the host folder once as a pane listing does, with
// the type files of the program directory, and prints the seconds it took. The free-space
// request is left out: its launcher starts nothing.
#include "main/panes/folder_listing.h"
#include "main/panes/free_space_query.h"
#include "main/panes/listing_target.h"
#include "main/panes/pane_model.h"
#include "main/startup/form8.h"

#include "bench/bench_services.h"

#include "common/battery_source.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

class ModelTarget final : public zr::ListingTarget {
public:
    zr::PaneModel model;
    void set_listing_menu_states() override {}
    void set_pane_items(int, QList<zr::PaneItem> items) override {
        model.set_items(std::move(items));
    }
    void set_pane_caption(int, const QString&) override {}
    void set_window_title(const QString&) override {}
    void set_status_text(const QString&) override {}
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER PROGRAM_DIR\n", argv[0]);
        return 2;
    }
    zr::bench::HostDrive host(argv[1], argv[2]);
    zr::LinuxDosFs& fs = host.fs();
    zr::ProgramState& state = host.state;
    zr::bench::QuietDesktop desktop;
    zr::bench::NoLauncher launcher;
    zr::SysfsBatterySource battery;
    zr::Form8 data(fs, battery, desktop);
    zr::FreeSpaceQuery free_space(fs, launcher, desktop, state.program_dir);
    ModelTarget target;

    QElapsedTimer timer;
    timer.start();
    zr::FolderListing(state, fs, desktop, data, free_space, target).list_folder();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (target.model.rowCount() < 2)
        return 1;
    std::printf("%.6f\n", seconds);
    return 0;
}
