/*
 * Starts zrguide.exe from the program directory on a topic, or with check_help_file refuses first
 * when Zonderel.hlp cannot be used.
 */
#include "help_topics.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/launcher.h"

namespace zr {

void show_help_topic(const DosFs& fs, Launcher& launcher, Desktop& desktop,
                     const QString& program_dir, const QString& topic, bool check_help_file) {
    // A length that cannot be read counts as 0, so a missing help file and an empty one both give
    // the error.
    if (check_help_file &&
        fs.file_length(program_dir + QStringLiteral("Zonderel.hlp")).value_or(0) == 0) {
        desktop.message_box(QStringLiteral("Die Datei Zonderel.HLP wurde nicht gefunden."),
                            QStringLiteral("Fehler"), MessageButtons::ok, MessageIcon::critical);
        return;
    }
    (void)launcher.start(program_dir + QStringLiteral("zrguide.exe ") + topic,
                         WindowStyle::normal_focus);
}

} // namespace zr
