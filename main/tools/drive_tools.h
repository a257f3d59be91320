#pragma once

class QWidget;

namespace zr {

class Form8;
class MediaControl;
struct ProgramState;
struct Services;

// The drive tools of the main window's menus: diskette copy, format, volume label, disk check,
// defragmenting and the CD-ROM autostart. Keep one per window: it also remembers that a
// diskette copy runs, so that a second start meanwhile is ignored.
class DriveTools {
public:
    DriveTools(ProgramState& state, Services& services, Form8& data, QWidget* parent = nullptr);

    // extras_kopieren: Form34, then the copy of the chosen disk.
    void copy_disk();
    // extras_datenträgerformatieren: Form42, then the format command.
    void format_disk();
    // extras_umbenennen: Form17, then the label command.
    void relabel_disk();
    // extras_prüfen and datenträger_defrag.
    void check_disk();
    void defragment();
    // extras_cdromstarten and k3_cdromstarten.
    void start_cd();

private:
    // The drive list as it is now: a disk put in since the last look is in it.
    void refresh_drive_list();

    ProgramState& m_state;
    Services& m_services;
    Form8& m_data;
    QWidget* m_parent;
    bool m_copying = false;
};

} // namespace zr
