#pragma once

#include "common/drive_list.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace zr {

class Desktop;
class DosFs;
class Launcher;

// The most of "autorun.inf" that is ever looked at.
constexpr int autorun_line_limit = 100;
constexpr qint64 autorun_byte_limit = 1 << 20;

// The last CD-ROM drive of the drive list as "e:"; empty when there is none.
QString last_cd_drive(const DosFs& fs, const QList<DriveListEntry>& drives);

// The text after the first "open=", "open = " or "open =" (any case) at the start of one of
// the first 100 lines, up to a zero byte; empty when no line has one.
std::optional<QString> autorun_program_text(const QByteArray& content);

// The command line that starts the program text on the drive ("e:"): the program's path is
// quoted when it holds a blank, the arguments follow as written. The program is the shortest
// part of the text up to a blank that names a file on the drive, else the whole text.
QString autostart_command_line(const DosFs& fs, const QString& drive, const QString& program_text);

// extras_cdromstarten and k3_cdromstarten: starts the program that "autorun.inf" of the last
// CD-ROM drive names. No CD-ROM drive, no readable file, no open line or an empty program
// text start nothing.
void start_cd_autostart(const DosFs& fs, const QList<DriveListEntry>& drives, Launcher& launcher,
                        Desktop& desktop);

} // namespace zr
