// bench_search TREE PATTERN: in a shown search window, searches a drive whose root is the
// host folder TREE for the name pattern, as "&Suchen" does with events running at every
// folder, and prints the seconds it took.
#include "main/fileops/search/form23.h"
#include "main/startup/program_state.h"

#include "bench/bench_services.h"

#include "common/ini_settings_store.h"
#include "common/linux_dos_fs.h"
#include "common/linux_volume_source.h"
#include "common/qt_desktop.h"
#include "common/services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TREE PATTERN\n", argv[0]);
        return 2;
    }
    const QTemporaryDir settings_folder;
    zr::IniSettingsStore settings(settings_folder.filePath(QStringLiteral("bench.ini")));
    settings.put(QStringLiteral("drives"), QStringLiteral("c"),
                 QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    zr::LinuxVolumeSource volumes;
    zr::LinuxDosFs fs(settings, volumes);
    zr::QtDesktop desktop(fs);
    zr::bench::NoLauncher launcher;
    zr::Services services{settings, fs, launcher, desktop};
    zr::ProgramState state;

    zr::Form23 window(zr::SearchContext{state, services, {}});
    window.show();
    window.txtSearchSpec->setText(QString::fromLocal8Bit(argv[2]));
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    window.cmdSearch->click();
    QApplication::processEvents();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (window.results().rowCount() == 0)
        return 1;
    std::printf("%.6f\n", seconds);
    return 0;
}
