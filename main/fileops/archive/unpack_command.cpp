/*
 * Opens the unpack dialog for one archive, reached either from the active pane's selected item or
 * from a given path. unpack holds the running flag and refuses names that do not end in .zip,
 * archives that cannot be read and empty archives. It then fills Form7 with the entry names, all
 * selected, and a suggested target, and shows it modally.
 */
#include "unpack_command.h"

#include "main/fileops/archive/archive_context.h"
#include "main/fileops/archive/archive_messages.h"
#include "main/fileops/archive/form7.h"
#include "main/fileops/archive/unpacking.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/services.h"

#include <QLineEdit>
#include <QListWidget>

namespace zr {

namespace {

void refuse(Desktop& desktop, const QString& text) {
    desktop.message_box(text, QStringLiteral("Zonderel"), MessageButtons::ok,
                        MessageIcon::critical);
}

void unpack(ArchiveContext& context, const QString& archive_path, const QString& name) {
    if (context.running)
        return;
    ArchiveCommandGuard guard(context.running);
    Desktop& desktop = context.services.desktop;
    if (!Unpacking::is_zip_name(name)) {
        refuse(desktop, ArchiveMessages::not_an_archive());
        return;
    }
    const std::optional<QStringList> entries = Unpacking::entry_names(context.zr4zip, archive_path);
    if (!entries) {
        refuse(desktop, ArchiveMessages::unreadable_archive());
        return;
    }
    if (entries->isEmpty()) {
        desktop.message_box(ArchiveMessages::empty_archive(), ArchiveMessages::unpack_title(),
                            MessageButtons::ok, MessageIcon::exclamation);
        return;
    }
    Form7 form(context, archive_path, context.parent);
    form.List1->addItems(*entries);
    form.List1->selectAll();
    // chopped(4) drops the ".zip" ending. For example, "daten.zip" turns "C:\Entpackt\" into
    // "C:\Entpackt\daten\".
    form.Text1->setText(form.Text1->text() + name.chopped(4) + u'\\');
    desktop.show_modal(form);
}

} // namespace

void unpack_selected(ArchiveContext& context, const std::optional<QString>& item_text) {
    const int pane = context.state.active_pane == 1 ? 1 : 0;
    // With no item text the name is empty and the path is the pane's folder itself, which the name
    // check then refuses.
    const QString name = item_text.value_or(QString());
    unpack(context, context.state.pane_folder.at(std::size_t(pane)) + name, name);
}

void unpack_archive(ArchiveContext& context, const QString& archive_path) {
    // When full_path fails, the path is used as given.
    const QString full = context.services.fs.full_path(archive_path).value_or(archive_path);
    unpack(context, full, Unpacking::name_of(full));
}

} // namespace zr
