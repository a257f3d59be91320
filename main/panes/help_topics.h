#pragma once

#include <QString>

namespace zr {

class Desktop;
class DosFs;
class Launcher;

// Starts the help viewer of the program directory on a two-character topic ("03"). With
// check_help_file, a missing or empty help file is reported instead and nothing starts.
void show_help_topic(const DosFs& fs, Launcher& launcher, Desktop& desktop,
                     const QString& program_dir, const QString& topic, bool check_help_file);

} // namespace zr
