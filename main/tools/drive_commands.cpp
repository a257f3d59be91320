/*
 * Builds the drive tools' command lines and decides which drive-list entries and drives they may
 * act on. An entry text such as "a: [DATEN]" is cut to its first two characters and read as a
 * drive letter, which DosFs then types or describes. format_disk starts the format only when
 * may_format agrees, and the program starts are framed by the desktop's busy state.
 */
#include "drive_commands.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/host_path.h"
#include "common/launcher.h"

namespace zr {

namespace {

// Only an ASCII letter followed by a colon counts: "a:" gives 'A', while "1:", "ä:" or a
// one-character text give nothing. The unicode check is what shuts out non-ASCII letters, which
// isLetter accepts.
std::optional<QChar> drive_letter(const QString& drive_text) {
    if (drive_text.size() < 2 || drive_text[1] != u':' || !drive_text[0].isLetter() ||
        drive_text[0].unicode() > 127)
        return std::nullopt;
    return drive_text[0].toUpper();
}

void start_by_bare_name(Launcher& launcher, Desktop& desktop, const QString& program) {
    desktop.set_busy(true);
    launcher.start(program, WindowStyle::normal_focus);
    desktop.set_busy(false);
}

} // namespace

QStringList removable_drive_texts(const DosFs& fs, const QList<DriveListEntry>& drives) {
    QStringList texts;
    for (const DriveListEntry& entry : drives) {
        // Only the first two characters are read, so the label part of the entry has no effect on
        // the type check.
        const std::optional<QChar> letter = drive_letter(entry.text.left(2));
        if (letter && fs.drive_type(*letter) == DriveType::removable)
            texts << entry.text;
    }
    return texts;
}

QStringList drive_texts(const QList<DriveListEntry>& drives) {
    QStringList texts;
    for (const DriveListEntry& entry : drives)
        texts << entry.text;
    return texts;
}

QString format_command_line(const QString& drive_text, bool quick) {
    return QStringLiteral("COMMAND.COM /C FORMAT.COM ") +
           (quick ? QStringLiteral("/Q") : QString()) + QStringLiteral("/Autotest ") +
           drive_text.left(2);
}

QString label_command_line(const QString& drive_text, const QString& label) {
    return QStringLiteral("label.exe ") + drive_text.left(2) + u' ' + label;
}

QString copy_label_command_line(const QString& drive_text, const QString& label) {
    return QStringLiteral("COMMAND.COM /C LABEL.EXE ") + drive_text.left(2) + u' ' + label;
}

bool may_format(const DosFs& fs, const QString& program_dir, const QString& drive_text) {
    const std::optional<QChar> letter = drive_letter(drive_text.left(2));
    if (!letter)
        return false;
    const std::optional<DriveInfo> drive = fs.drive(*letter);
    // A letter that DosFs does not know, a drive that is not removable, or one whose device text
    // is blank is refused.
    if (!drive || drive->type != DriveType::removable || drive->device.trimmed().isEmpty())
        return false;
    // The first guard refuses the program directory's own letter. The host-path check below also
    // catches a drive whose host root contains the program folder under another letter.
    if (drive_letter(program_dir.left(2)) == letter)
        return false;
    const Result<QString> program_folder = fs.host_path(program_dir);
    // When the program directory has no host path, the containment test cannot be made and the
    // format is allowed.
    return !program_folder || !HostPath::is_within(drive->host_root, *program_folder);
}

void format_disk(const DosFs& fs, Launcher& launcher, Desktop& desktop, const QString& program_dir,
                 const QString& drive_text, bool quick) {
    desktop.set_busy(true);
    // The check runs here, after the dialog, so an empty text from a dialog with no selection
    // starts nothing.
    if (may_format(fs, program_dir, drive_text))
        launcher.start(format_command_line(drive_text, quick), WindowStyle::hidden);
    desktop.set_busy(false);
}

void start_disk_check(Launcher& launcher, Desktop& desktop) {
    start_by_bare_name(launcher, desktop, QStringLiteral("scandskw.exe"));
}

void start_defragmenter(Launcher& launcher, Desktop& desktop) {
    start_by_bare_name(launcher, desktop, QStringLiteral("defrag.exe"));
}

} // namespace zr
