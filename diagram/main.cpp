/*
 * Builds the settings, volume source, file system and desktop in dependency order, then shows the
 * chart window and runs the event loop.
 */
#include "diagram/form1.h"

#include "common/german_translations.h"
#include "common/ini_settings_store.h"
#include "common/linux_dos_fs.h"
#include "common/linux_volume_source.h"
#include "common/qt_desktop.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zr::install_german_translations(app);

    zr::IniSettingsStore settings;
    zr::LinuxVolumeSource volumes;
    // The file system keeps both earlier objects, and the window keeps fs and desktop, so all stay
    // alive for as long as main runs.
    zr::LinuxDosFs fs(settings, volumes);
    zr::QtDesktop desktop(fs);

    zr::Form1 window(fs, desktop);
    window.show();
    return app.exec();
}
