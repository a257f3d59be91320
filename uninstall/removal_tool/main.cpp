/*
 * Starts the graphical removal tool. The installation prefix is taken as the executable's folder
 * followed by ZR_TOOL_TO_PREFIX, cleaned as text; for a tool in "/opt/zonderel/lib/uninstall" this
 * gives "/opt/zonderel". The process exit code is whatever Removal::run returns.
 */
#include "uninstall/removal_tool/package_owners.h"
#include "uninstall/removal_tool/removal.h"

#include "common/german_translations.h"
#include "common/ini_settings_store.h"
#include "common/linux_dos_fs.h"
#include "common/linux_volume_source.h"
#include "common/qt_desktop.h"

#include <QApplication>
#include <QDir>

// The installation prefix, as seen from the folder this tool is installed in.
#ifndef ZR_TOOL_TO_PREFIX
#define ZR_TOOL_TO_PREFIX "../.."
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zr::install_german_translations(app);

    zr::IniSettingsStore settings;
    zr::LinuxVolumeSource volumes;
    zr::LinuxDosFs fs(settings, volumes);
    zr::QtDesktop desktop(fs);

    // cleanPath only folds "..", ".", and repeated slashes in the text and does not follow links,
    // which is why Removal works out the real prefix separately.
    const QString prefix = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                           QStringLiteral("/" ZR_TOOL_TO_PREFIX));
    const zr::PackageOwners owners;
    zr::Removal removal(desktop, owners, prefix, QCoreApplication::applicationFilePath());
    // mid(1) drops the program name, so run receives only "-n" and the log path.
    return removal.run(QCoreApplication::arguments().mid(1));
}
