#pragma once

#include "common/drive_list.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zr {

class Desktop;
class DosFs;
class Launcher;

// The texts of the drive list's removable drives (type 2), in list order.
QStringList removable_drive_texts(const DosFs& fs, const QList<DriveListEntry>& drives);
// The texts of every drive of the list, in its order.
QStringList drive_texts(const QList<DriveListEntry>& drives);

// "COMMAND.COM /C FORMAT.COM /Q/Autotest a:" and, without quick format, the same line without
// "/Q"; only the first two characters of the drive text count.
QString format_command_line(const QString& drive_text, bool quick);
// "label.exe a: " followed by the label, also when it is empty.
QString label_command_line(const QString& drive_text, const QString& label);
// The diskette copy's "COMMAND.COM /C LABEL.EXE a: " followed by the label.
QString copy_label_command_line(const QString& drive_text, const QString& label);

// Whether a format may touch the drive the text names: a removable drive with a device that
// does not hold the program directory. False for a text that names no drive.
bool may_format(const DosFs& fs, const QString& program_dir, const QString& drive_text);

// Form42's "Ok" after the dialog has gone: the format command, started hidden, for a drive
// that may be formatted; nothing for any other.
void format_disk(const DosFs& fs, Launcher& launcher, Desktop& desktop, const QString& program_dir,
                 const QString& drive_text, bool quick);
// extras_prüfen and datenträger_defrag: the system's disk check and defragmenter by bare name.
void start_disk_check(Launcher& launcher, Desktop& desktop);
void start_defragmenter(Launcher& launcher, Desktop& desktop);

} // namespace zr
