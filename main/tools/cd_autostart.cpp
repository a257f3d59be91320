/*
 * Starts the program that a CD's autorun.inf names. start_cd_autostart picks the last CD-ROM drive
 * of the list and reads a bounded head of the file through the DOS file layer. It takes the text
 * after an open line and splits it into program and arguments by looking for files on the disc. It
 * then hands the command line to the launcher, with the desktop shown busy meanwhile. Each step
 * gives empty on failure, and the chain stops there.
 */
#include "cd_autostart.h"

#include "common/data_file.h"
#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/file_attributes.h"
#include "common/launcher.h"

#include <QFile>

#include <algorithm>
#include <climits>

namespace zr {

namespace {

// Caps how far autostart_command_line searches the text for a program name.
constexpr qsizetype longest_host_path = PATH_MAX;

// The first 100 lines at most, and never more than the byte limit of them.
QByteArray read_head(const DosFs& fs, const QString& path) {
    // Special entries and folders are not read, so a device or directory named autorun.inf gives
    // an empty head, which has no open line.
    const Result<DirEntry> item = fs.entry(path);
    if (!item || item->is_special || (item->attributes & attr::directory))
        return {};
    const Result<QString> host = fs.host_path_for_reading(path);
    if (!host)
        return {};
    QFile file(*host);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(autorun_byte_limit);
}

} // namespace

// A later match overwrites an earlier one, so the result is the last CD-ROM in list order; an
// entry whose text does not start with a letter and a colon is skipped.
QString last_cd_drive(const DosFs& fs, const QList<DriveListEntry>& drives) {
    QString drive;
    for (const DriveListEntry& entry : drives) {
        const QString first_two = entry.text.left(2);
        if (first_two.size() == 2 && first_two[1] == u':' &&
            fs.drive_type(first_two[0]) == DriveType::cdrom)
            drive = first_two;
    }
    return drive;
}

std::optional<QString> autorun_program_text(const QByteArray& content) {
    DataFileReader reader(content);
    for (int counter = 1; counter <= autorun_line_limit; ++counter) {
        const std::optional<QString> line = reader.next_line();
        if (!line)
            break;
        // The line's start is lower-cased before comparing, so "OPEN=" matches. The prefixes are
        // tried in order; "Open = setup.exe" fails "open=", matches "open = " and gives
        // "setup.exe".
        const auto starts_with = [&](const char* prefix) {
            const qsizetype size = qsizetype(qstrlen(prefix));
            return line->left(size).toLower() == QLatin1String(prefix);
        };
        // A zero byte ends the text, as it ends a string of the system's.
        for (const char* prefix : {"open=", "open = ", "open ="})
            if (starts_with(prefix))
                return line->mid(qsizetype(qstrlen(prefix))).section(QChar(u'\0'), 0, 0);
    }
    return std::nullopt;
}

QString autostart_command_line(const DosFs& fs, const QString& drive, const QString& program_text) {
    const QString root = drive.left(2) + u'\\';
    QString program = program_text;
    QString arguments;
    // In quoted text the program runs to the next quote and the rest are arguments; an unclosed
    // quote makes everything after it the program, with no arguments. "\"my setup.exe\" /s" gives
    // my setup.exe and " /s".
    if (program_text.startsWith(u'"')) {
        const qsizetype close = program_text.indexOf(u'"', 1);
        program = program_text.mid(1, close < 0 ? -1 : close - 1);
        arguments = close < 0 ? QString() : program_text.mid(close + 1);
    } else {
        // No longer part can name a file, and looking at each would take quadratic time.
        const qsizetype searched = std::min(program_text.size(), longest_host_path);
        // The ends tried are each blank and the end of the text, shortest first, and the first
        // that names a non-folder in the drive root wins. "my setup.exe /s" tries "my", then "my
        // setup.exe"; no match leaves the whole text as the program.
        for (qsizetype end = 1; end <= searched; ++end) {
            if (end < program_text.size() && program_text[end] != u' ')
                continue;
            const Result<DirEntry> item = fs.entry(root + program_text.left(end));
            if (item && !(item->attributes & attr::directory)) {
                program = program_text.left(end);
                arguments = program_text.mid(end);
                break;
            }
        }
    }
    const QString path = root + program;
    // The arguments keep their leading blank and are appended as they are: e:\my setup.exe with "
    // /s" becomes "\"e:\my setup.exe\" /s".
    return (path.contains(u' ') ? u'"' + path + u'"' : path) + arguments;
}

void start_cd_autostart(const DosFs& fs, const QList<DriveListEntry>& drives, Launcher& launcher,
                        Desktop& desktop) {
    const QString drive = last_cd_drive(fs, drives);
    if (drive.isEmpty())
        return;
    const std::optional<QString> program_text =
        autorun_program_text(read_head(fs, drive + QStringLiteral("\\autorun.inf")));
    if (!program_text || program_text->trimmed().isEmpty())
        return;
    desktop.set_busy(true);
    launcher.start(autostart_command_line(fs, drive, *program_text), WindowStyle::normal_focus);
    desktop.set_busy(false);
}

} // namespace zr
