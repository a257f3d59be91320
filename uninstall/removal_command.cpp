/*
 * Builds the command that runs "ST5UNST.EXE" on the installation log, taking both folders from the
 * "boot" settings section, and hands it to the launcher.
 */
#include "removal_command.h"

#include "common/dos_fs.h"
#include "common/launcher.h"
#include "common/program_directory.h"
#include "common/settings_store.h"

namespace zr {

QString removal_command_line(const SettingsStore& settings, const QString& current_directory) {
    const QString boot = QStringLiteral("boot");
    const QString program_dir =
        with_trailing_backslash(settings.get(boot, QStringLiteral("dir"), current_directory));
    const QString windows_dir =
        with_trailing_backslash(settings.get(boot, QStringLiteral("windir"), current_directory));
    // With "windir" set to "C:\WINDOWS\" and "dir" set to "C:\ZR\", this gives
    // C:\WINDOWS\ST5UNST.EXE -n "C:\ZR\ST5UNST.LOG"; the quotes keep a program folder that
    // contains spaces together as one argument.
    return windows_dir + QStringLiteral("ST5UNST.EXE -n ") + QLatin1Char('"') + program_dir +
           QStringLiteral("ST5UNST.LOG") + QLatin1Char('"');
}

void start_removal_tool(const SettingsStore& settings, const DosFs& fs, Launcher& launcher) {
    (void)launcher.start(removal_command_line(settings, fs.current_directory()),
                         WindowStyle::normal_focus);
}

} // namespace zr
