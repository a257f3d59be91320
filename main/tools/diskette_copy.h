#pragma once

#include "main/tools/diskette_copy_list.h"

#include <QString>
#include <QStringList>

namespace zr {

class Desktop;
class DosFs;
class Launcher;
struct ProgramState;

// The diskette copy: every file of a removable disk goes into numbered work files in the
// program directory ("~vqd" + n + ".tmp", listed in "~dcopy.tmp" with its path), then back
// onto one target disk after another in the same drive, which gets the source's label.
class DisketteCopy {
public:
    DisketteCopy(ProgramState& state, DosFs& fs, Launcher& launcher, Desktop& desktop);

    // The work once the dialog has gone; drive_text is the chosen entry of the drive list
    // ("a: [DATEN]"). A text that names no removable drive does nothing. Whatever way the
    // run ends after the source was asked for, the work files are gone and the current
    // folder is the one from before. A source that is not ready, or goes while it is read,
    // is named and nothing is written; a target that is not ready is named and asked for
    // again, and another copy is offered only after a copy that was written whole.
    void run(const QString& drive_text);

    // Whether a name is one of the numbered work files, "~vqd" + digits + ".tmp".
    static bool is_work_file_name(const QString& name);

private:
    using Pair = DisketteCopyList::Pair;

    enum class Written { whole, nothing, partly };
    enum class Read { whole, source_not_ready, not_kept };

    // source_not_ready when the drive was not ready, or went before everything was read;
    // not_kept when the program directory could not take the disk's files or their list.
    Read read_source(const QString& drive);
    void write_targets(const QString& drive);
    Written write_target(const QString& drive);
    void tell(const QString& text);
    void clean_up();
    QList<Pair> copy_list() const;
    QString work_path(const QString& name) const;
    bool belongs_to_program_directory(const QString& path) const;
    QString number_text(int n);
    void set_busy(bool busy);

    ProgramState& m_state;
    DosFs& m_fs;
    Launcher& m_launcher;
    Desktop& m_desktop;
    QString m_label;
    QStringList m_work_files; // every work file this run made, listed or not
    bool m_busy = false;
};

} // namespace zr
