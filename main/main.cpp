/*
 * Builds the program's services in dependency order and starts the main program in the Qt event
 * loop. The file system uses the settings and the volume source, and it follows the mount watch.
 * The launcher takes its environment from the file system. Every object lives on main's stack
 * until exec returns and is destroyed in reverse order.
 */
#include "main/startup/main_program.h"

#include "common/battery_source.h"
#include "common/dos_fs_launch_environment.h"
#include "common/german_translations.h"
#include "common/ini_settings_store.h"
#include "common/linux_dos_fs.h"
#include "common/linux_launcher.h"
#include "common/linux_volume_source.h"
#include "common/mount_watch.h"
#include "common/qt_desktop.h"
#include "common/services.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zr::install_german_translations(app);

    zr::IniSettingsStore settings;
    zr::LinuxVolumeSource volumes;
    zr::LinuxDosFs fs(settings, volumes);
    zr::MountWatch mount_watch(zr::LinuxVolumeSource::default_gvfs_folder());
    fs.follow(mount_watch);
    zr::DosFsLaunchEnvironment launch_environment(fs);
    zr::LinuxLauncher launcher(launch_environment, settings);
    zr::QtDesktop desktop(fs);
    zr::Services services{settings, fs, launcher, desktop};

    zr::SysfsBatterySource battery;
    zr::MainProgram program(services, battery);
    // The queued connection delivers quit through the event loop, so a quit requested during start
    // still takes effect once exec runs.
    QObject::connect(&program, &zr::MainProgram::quit_requested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    // start runs before exec, so any window it shows appears when the event loop begins.
    program.start();
    return app.exec();
}
