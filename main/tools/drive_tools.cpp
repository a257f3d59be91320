/*
 * Opens the drive tools' dialogs and hands each dialog's choice to the work that acts on it.
 * Before a dialog is built, the file system's drives and then Form8's list are refreshed, so the
 * dialog lists the media present now. The work runs inside the dialog's Ok handler, after the
 * dialog has hidden itself but before show_modal returns.
 */
#include "drive_tools.h"

#include "main/startup/form8.h"
#include "main/startup/program_state.h"
#include "main/tools/cd_autostart.h"
#include "main/tools/diskette_copy.h"
#include "main/tools/drive_commands.h"
#include "main/tools/form17.h"
#include "main/tools/form34.h"
#include "main/tools/form42.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/launcher.h"
#include "common/services.h"

namespace zr {

DriveTools::DriveTools(ProgramState& state, Services& services, Form8& data, QWidget* parent)
    : m_state(state), m_services(services), m_data(data), m_parent(parent) {}

void DriveTools::refresh_drive_list() {
    m_services.fs.refresh_drives();
    m_data.refresh_drives();
}

void DriveTools::copy_disk() {
    // A copy_disk call that arrives while the copy dialog or its copy is still running returns at
    // once. The flag is cleared only after show_modal has returned.
    if (m_copying)
        return;
    m_copying = true;
    refresh_drive_list();
    Form34 dialog(
        removable_drive_texts(m_services.fs, m_data.Drive1),
        [this](const QString& drive) {
            // A new DisketteCopy is made for each chosen drive, so its label and work-file list
            // never carry over from an earlier run.
            DisketteCopy(m_state, m_services.fs, m_services.launcher, m_services.desktop)
                .run(drive);
        },
        m_parent);
    // The dialog is the connection's context, so the connection ends when the dialog is destroyed
    // at the end of this function. Until then, media that come or go update the list.
    QObject::connect(&m_data, &Form8::drives_changed, &dialog, [this, &dialog] {
        dialog.set_drives(removable_drive_texts(m_services.fs, m_data.Drive1));
    });
    m_services.desktop.show_modal(dialog);
    dialog.hide();
    m_copying = false;
}

void DriveTools::format_disk() {
    refresh_drive_list();
    Form42 dialog(
        removable_drive_texts(m_services.fs, m_data.Drive1),
        [this](const QString& drive, bool quick) {
            zr::format_disk(m_services.fs, m_services.launcher, m_services.desktop,
                            m_state.program_dir, drive, quick);
        },
        m_parent);
    m_services.desktop.show_modal(dialog);
    dialog.hide();
}

void DriveTools::relabel_disk() {
    refresh_drive_list();
    Form17 dialog(
        drive_texts(m_data.Drive1),
        [this](const QString& drive, const QString& label) {
            // Without a chosen drive the label text alone could name one.
            if (!drive.isEmpty())
                m_services.launcher.start(label_command_line(drive, label), WindowStyle::hidden);
        },
        m_parent);
    m_services.desktop.show_modal(dialog);
    dialog.hide();
}

void DriveTools::check_disk() {
    start_disk_check(m_services.launcher, m_services.desktop);
}

void DriveTools::defragment() {
    start_defragmenter(m_services.launcher, m_services.desktop);
}

void DriveTools::start_cd() {
    refresh_drive_list();
    start_cd_autostart(m_services.fs, m_data.Drive1, m_services.launcher, m_services.desktop);
}

} // namespace zr
