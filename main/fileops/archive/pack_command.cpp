/*
 * Packs the active pane's selected entries into a ZIP archive chosen in the save dialog, with one
 * add call per name, then reports the outcome and lists the pane again. The context's running flag
 * is held for the whole command, so a second call meanwhile returns at once. The sources are
 * checked against copy passes before the dialog opens, and the chosen archive after it.
 */
#include "pack_command.h"

#include "main/fileops/archive/archive_context.h"
#include "main/fileops/archive/archive_messages.h"
#include "main/fileops/archive/zip_control.h"
#include "main/fileops/in_use_refusal.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/services.h"

namespace zr {

namespace {

FileDialogRequest archive_dialog() {
    FileDialogRequest request;
    request.filter = QStringLiteral("ZIP-Archive (*.zip)|*.zip|Alle Dateien (*.*)|*.*");
    request.default_extension = QStringLiteral("*.zip");
    // Packing adds to an existing archive; there is nothing to replace.
    request.confirm_overwrite = false;
    return request;
}

// The pane's folder current and named by navigate_target, so that list_folder lists it again.
void list_again(ArchiveContext& context, int pane) {
    // Without a list_folder callback nothing is changed, not even the current drive or folder.
    if (!context.list_folder)
        return;
    DosFs& fs = context.services.fs;
    const QString& folder = context.state.pane_folder.at(std::size_t(pane));
    // The folder's first character is taken as its drive letter.
    if (!folder.isEmpty())
        (void)fs.change_drive(folder[0]);
    (void)fs.change_directory(folder);
    context.state.navigate_target = context.state.pane_target(pane);
    context.list_folder();
}

} // namespace

void pack_command(ArchiveContext& context) {
    if (context.running)
        return;
    ArchiveCommandGuard guard(context.running);
    Desktop& desktop = context.services.desktop;
    DosFs& fs = context.services.fs;
    // Any active_pane other than 1 counts as pane 0.
    const int pane = context.state.active_pane == 1 ? 1 : 0;
    const QStringList names = context.selected_names ? context.selected_names(pane) : QStringList();
    // Without this the message would tell of files added when none were.
    if (names.isEmpty()) {
        desktop.message_box(ArchiveMessages::nothing_selected(), QStringLiteral("Zonderel"),
                            MessageButtons::ok, MessageIcon::critical);
        return;
    }
    const QString source = context.state.pane_folder.at(std::size_t(pane));
    QStringList sources;
    for (const QString& name : names)
        sources << source + name;
    if (refuse_if_in_use(context.in_use, fs, desktop, sources))
        return;
    const std::optional<QString> chosen = desktop.save_file(archive_dialog());
    if (!chosen)
        return;
    // When full_path fails, the path the dialog gave is used unchanged.
    const QString archive = fs.full_path(*chosen).value_or(*chosen);
    if (refuse_if_in_use(context.in_use, fs, desktop, QStringList{archive}))
        return;
    desktop.set_busy(true);
    const qsizetype name_start = archive.lastIndexOf(u'\\') + 1;
    const QString archive_folder = archive.left(name_start);
    QString archive_name = archive.mid(name_start);
    // For an archive that already exists, the name is taken as the file system lists it, so its
    // spelling stays as it was found.
    if (const Result<DirEntry> entry = fs.entry(archive))
        archive_name = entry->name;

    QStringList not_added;
    for (const QString& name : names) {
        const ZipAddResult result =
            context.zr4zip.add(source, name, archive_folder, archive_name, QString());
        if (!result)
            not_added << (result.not_added.isEmpty() ? QStringList{name} : result.not_added);
    }
    desktop.set_busy(false);
    desktop.message_box(
        not_added.isEmpty() ? ArchiveMessages::packed() : ArchiveMessages::not_packed(not_added),
        ArchiveMessages::pack_title(), MessageButtons::ok, MessageIcon::exclamation);
    // The pane is listed again after the message, whatever the outcome.
    list_again(context, pane);
}

} // namespace zr
