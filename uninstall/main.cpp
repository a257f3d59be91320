/*
 * Builds the settings, volume, DOS file system, launch environment and launcher objects, each
 * handed to the next, and then starts the removal tool. It returns 0 whatever happens to the
 * launch, because start_removal_tool discards the launcher's result.
 */
#include "uninstall/removal_command.h"

#include "common/dos_fs_launch_environment.h"
#include "common/ini_settings_store.h"
#include "common/linux_dos_fs.h"
#include "common/linux_launcher.h"
#include "common/linux_volume_source.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    zr::IniSettingsStore settings;
    zr::LinuxVolumeSource volumes;
    zr::LinuxDosFs fs(settings, volumes);
    zr::DosFsLaunchEnvironment environment(fs);
    zr::LinuxLauncher launcher(environment, settings);
    zr::start_removal_tool(settings, fs, launcher);
    return 0;
}
