/*
 * Checks DOS paths against the passes that use entries and refuses the change with a message for
 * the first one in use. Each path is turned into a host path and cleaned before the lookup.
 */
#include "in_use_refusal.h"

#include "main/fileops/entries_in_use.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/host_path.h"

namespace zr {

QString in_use_message(const QString& dos_path, const QString& pass_title) {
    return QStringLiteral("„%1“ wird gerade von einem Auftrag benutzt:\n%2\n\nWarten Sie, bis er "
                          "beendet ist, oder brechen Sie ihn unter „Aufträge“ ab.")
        .arg(dos_path, pass_title);
}

bool refuse_if_in_use(const EntriesInUse* in_use, const DosFs& fs, Desktop& desktop,
                      const QStringList& dos_paths) {
    // Without a registry of entries in use nothing is refused.
    if (!in_use)
        return false;
    for (const QString& dos_path : dos_paths) {
        const Result<QString> host = fs.host_path_for_reading(dos_path);
        // A path with no host path cannot be in use and is skipped.
        if (!host)
            continue;
        const QString cleaned = HostPath::cleaned(*host);
        const std::optional<QString> title =
            in_use->pass_using(cleaned.isEmpty() ? *host : cleaned);
        if (!title)
            continue;
        desktop.message_box(in_use_message(dos_path, *title), QStringLiteral("Zonderel"),
                            MessageButtons::ok, MessageIcon::exclamation);
        // Only the first path in use is named; the rest are not checked.
        return true;
    }
    return false;
}

} // namespace zr
