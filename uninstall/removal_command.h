#pragma once

#include <QString>

namespace zr {

class DosFs;
class Launcher;
class SettingsStore;

// The line that starts the operating system's removal tool on the installation log:
// "boot"/"windir" + "ST5UNST.EXE -n " + the quoted "boot"/"dir" + "ST5UNST.LOG". Either folder
// is the current directory when the settings lack it, and ends in "\".
QString removal_command_line(const SettingsStore& settings, const QString& current_directory);

// Starts the removal tool without waiting; a start that fails shows nothing.
void start_removal_tool(const SettingsStore& settings, const DosFs& fs, Launcher& launcher);

} // namespace zr
