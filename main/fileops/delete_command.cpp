/*
 * Runs the delete command: uses the context's trash or, when none is given, the current user's,
 * fills the selection list and its question through Deletion, and stops when nothing is selected
 * or refuse_if_in_use refuses. Otherwise it shows Form19 with the question.
 */
#include "delete_command.h"

#include "main/fileops/deletion.h"
#include "main/fileops/form19.h"
#include "main/fileops/in_use_refusal.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/linux_trash_can.h"

#include <QLabel>

#include <optional>

namespace zr {

void delete_command(DeleteContext& context) {
    std::optional<LinuxTrashCan> users_trash;
    if (!context.trash)
        users_trash.emplace(LinuxTrashCan::for_current_user());
    TrashCan& trash = context.trash ? *context.trash : *users_trash;
    Deletion deletion(context.state, context.fs, context.desktop, context.data, trash);
    const QString question = deletion.take_selection(context.selected);
    if (question.isEmpty() ||
        refuse_if_in_use(context.in_use, context.fs, context.desktop, deletion.selected_paths()))
        return;
    Form19 form(deletion, context.parent);
    form.Label1->setText(question);
    context.desktop.show_modal(form);
    form.hide();
    if (!form.deleted())
        return;
    (void)context.fs.change_directory(deletion.start_directory());
    if (context.list_folder)
        context.list_folder();
}

} // namespace zr
