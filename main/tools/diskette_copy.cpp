#include "diskette_copy.h"

#include "main/fileops/recursive_lister.h"
#include "main/startup/program_state.h"
#include "main/tools/drive_commands.h"

#include "common/data_file.h"
#include "common/data_file_head.h"
#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/file_attributes.h"
#include "common/launcher.h"
#include "common/windows1252.h"

#include <QRegularExpression>

#include <algorithm>

namespace zr {

namespace {

const QString title = QStringLiteral("Diskette kopieren");
const QString target_prompt = QStringLiteral("Legen Sie die Zieldiskette ein");
const QString copy_list_name = QStringLiteral("~dcopy.tmp");
const QString number_file_name = QStringLiteral("~zrmain.tmp");

// A path that "~dcopy.tmp" cannot carry as one line of its code page would come back as
// another path, or split the pairs.
bool fits_copy_list(const QString& path) {
    return !path.contains(u'\r') && !path.contains(u'\n') && fits_windows1252(path);
}

} // namespace

DisketteCopy::DisketteCopy(ProgramState& state, DosFs& fs, Launcher& launcher, Desktop& desktop)
    : m_state(state), m_fs(fs), m_launcher(launcher), m_desktop(desktop) {}

bool DisketteCopy::is_work_file_name(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^~vqd[0-9]+\\.tmp$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

void DisketteCopy::run(const QString& drive_text) {
    const QString drive = drive_text.left(2);
    if (drive.size() != 2 || drive[1] != u':' || m_fs.drive_type(drive[0]) != DriveType::removable)
        return;
    if (m_desktop.message_box(QStringLiteral("Legen Sie die Quelldiskette ein"), title,
                              MessageButtons::ok_cancel,
                              MessageIcon::exclamation) != MessageAnswer::ok)
        return;

    set_busy(true);
    // The medium in the drive now may have come after the last look at the mounts.
    m_fs.refresh_drives();
    const QChar saved_drive = m_fs.current_drive();
    const QString saved_folder = m_fs.current_directory();
    const QString saved_source_folder = m_fs.current_directory(drive[0]);
    const auto restore_folders = [&] {
        (void)m_fs.change_directory(saved_source_folder);
        (void)m_fs.change_drive(saved_drive);
        (void)m_fs.change_directory(saved_folder);
    };
    const Read read = read_source(drive);
    // Off the source before the disks are swapped: a working directory on the medium keeps
    // the desktop from unmounting it.
    restore_folders();
    if (m_fs.current_drive() == drive[0].toUpper() && !m_state.program_dir.isEmpty()) {
        (void)m_fs.change_drive(m_state.program_dir[0]);
        (void)m_fs.change_directory(m_state.program_dir);
    }
    set_busy(false);
    if (read == Read::whole)
        write_targets(drive);
    else if (read == Read::not_kept)
        tell(QStringLiteral("Der Inhalt der Quelldiskette konnte nicht im Programmverzeichnis "
                            "zwischengespeichert werden. Es wurde keine Kopie erstellt."));
    else
        tell(QStringLiteral("Die Quelldiskette in Laufwerk %1 ist nicht bereit. Es wurde keine "
                            "Kopie erstellt.")
                 .arg(drive.toUpper()));
    set_busy(true);
    clean_up();
    restore_folders();
    set_busy(false);
}

// Yes to another copy writes the next target at once; a target that was not ready is asked
// for again.
void DisketteCopy::write_targets(const QString& drive) {
    bool ask_for_target = true;
    while (!ask_for_target ||
           m_desktop.message_box(target_prompt, title, MessageButtons::ok_cancel,
                                 MessageIcon::exclamation) == MessageAnswer::ok) {
        set_busy(true);
        m_fs.refresh_drives();
        const Written written = write_target(drive);
        if (written == Written::whole)
            m_launcher.start(copy_label_command_line(drive, m_label), WindowStyle::hidden);
        set_busy(false);
        if (written == Written::nothing) {
            tell(QStringLiteral("Die Zieldiskette in Laufwerk %1 ist nicht bereit. Es wurde "
                                "nichts geschrieben.")
                     .arg(drive.toUpper()));
        } else if (written == Written::partly) {
            tell(QStringLiteral("Die Zieldiskette in Laufwerk %1 ist nicht mehr bereit. Die "
                                "Kopie ist unvollständig.")
                     .arg(drive.toUpper()));
        } else if (m_desktop.message_box(
                       QStringLiteral("Möchten Sie noch eine Kopie dieser Diskette erstellen ?"),
                       title, MessageButtons::yes_no,
                       MessageIcon::information) != MessageAnswer::yes) {
            return;
        }
        ask_for_target = written != Written::whole;
    }
}

void DisketteCopy::tell(const QString& text) {
    (void)m_desktop.message_box(text, title, MessageButtons::ok, MessageIcon::exclamation);
}

// A drive that cannot be made current is never read: the walk would go through the drive
// that is current instead.
DisketteCopy::Read DisketteCopy::read_source(const QString& drive) {
    if (!m_fs.drive_ready(drive[0]) || !m_fs.change_drive(drive[0]) ||
        !m_fs.change_directory(drive + u'\\'))
        return Read::source_not_ready;
    m_state.search_done = 0;
    RecursiveLister lister(m_state, m_fs, m_desktop);
    lister.set_folder(drive + u'\\');
    if (lister.folder().compare(drive + u'\\', Qt::CaseInsensitive) != 0)
        return Read::source_not_ready;
    lister.search();

    m_label.clear();
    if (const Result<QList<DirEntry>> label =
            m_fs.enumerate(drive + QStringLiteral("\\*.*"), attr::volume);
        label && !label->isEmpty())
        m_label = label->first().name;

    (void)m_fs.write_file(work_path(copy_list_name), {});
    QStringList lines;
    int n = 0;
    for (const QString& path : lister.found_files()) {
        if (belongs_to_program_directory(path) || !fits_copy_list(path))
            continue;
        const QString name = QStringLiteral("~vqd") + number_text(++n) + QStringLiteral(".tmp");
        m_work_files << name;
        // A copy that broke off must not reach a target as if it were whole.
        if (const Status copied = m_fs.copy_file(path, work_path(name)); !copied) {
            (void)m_fs.remove_file(work_path(name));
            // Without room for every file, any target would get a copy with gaps.
            if (copied.error() == ErrorCode::disk_full) {
                (void)m_fs.remove_file(work_path(number_file_name));
                return Read::not_kept;
            }
            continue;
        }
        lines << name << path;
    }
    const Status listed = m_fs.write_file(work_path(copy_list_name), data_file_bytes(lines));
    (void)m_fs.remove_file(work_path(number_file_name));
    if (!listed)
        return Read::not_kept;
    // A disk pulled while it was read leaves gaps that no target may get as a copy.
    return m_fs.drive_ready(drive[0]) ? Read::whole : Read::source_not_ready;
}

// The counter's text as the system writes it into "~zrmain.tmp" on its way to a name; a file
// that cannot be written changes nothing about the name. The old file goes first, since
// truncating a file that holds data makes ext4 flush it, once for every file of the disk.
QString DisketteCopy::number_text(int n) {
    const QString text = QString::number(n);
    (void)m_fs.remove_file(work_path(number_file_name));
    (void)m_fs.write_file(work_path(number_file_name), data_file_bytes({text}));
    return text;
}

DisketteCopy::Written DisketteCopy::write_target(const QString& drive) {
    bool wrote = false;
    const auto broken_off = [&] { return wrote ? Written::partly : Written::nothing; };
    if (!m_fs.drive_ready(drive[0]))
        return Written::nothing;
    for (const Pair& pair : copy_list()) {
        const std::optional<QString> target = DisketteCopyList::target_path(
            pair.path, drive, m_fs.full_path(m_state.program_dir).value_or(QString()));
        if (!target)
            continue;
        // A pulled disk leaves its folder behind or none at all; neither may take the files.
        if (!m_fs.drive_ready(drive[0]))
            return broken_off();
        // A link on the target disk would take the file somewhere else.
        const QStringList folders = DisketteCopyList::folders_of(*target);
        if (std::all_of(folders.cbegin(), folders.cend(), [this](const QString& folder) {
                (void)m_fs.make_folder(folder);
                const Result<DirEntry> made = m_fs.entry(folder);
                return made && !made->is_link && (made->attributes & attr::directory);
            }))
            (void)m_fs.copy_file(work_path(pair.work_file), *target);
        wrote = true;
    }
    return m_fs.drive_ready(drive[0]) ? Written::whole : broken_off();
}

void DisketteCopy::clean_up() {
    QStringList names = m_work_files;
    for (const Pair& pair : copy_list())
        if (!names.contains(pair.work_file, Qt::CaseInsensitive))
            names << pair.work_file;
    // Deleted without emptying them first: that would only make ext4 flush every copy.
    for (const QString& name : std::as_const(names)) {
        const QString path = work_path(name);
        if (!m_fs.exists(path))
            continue;
        (void)m_fs.set_attributes(path, attr::normal);
        (void)m_fs.remove_file(path);
    }
    for (const QString& name : {copy_list_name, number_file_name}) {
        (void)m_fs.set_attributes(work_path(name), attr::normal);
        (void)m_fs.remove_file(work_path(name));
    }
    m_work_files.clear();
}

QList<DisketteCopy::Pair> DisketteCopy::copy_list() const {
    const Result<QByteArray> bytes =
        read_data_file_head(m_fs, work_path(copy_list_name), DisketteCopyList::max_file_size);
    return bytes ? DisketteCopyList::parse(*bytes) : QList<Pair>();
}

QString DisketteCopy::work_path(const QString& name) const {
    return m_state.program_dir + name;
}

bool DisketteCopy::belongs_to_program_directory(const QString& path) const {
    const Result<QString> folder = m_fs.full_path(m_state.program_dir);
    if (!folder)
        return false;
    QString prefix = *folder;
    if (!prefix.endsWith(u'\\'))
        prefix += u'\\';
    return path.startsWith(prefix, Qt::CaseInsensitive);
}

void DisketteCopy::set_busy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    m_desktop.set_busy(busy);
}

} // namespace zr
