// Any bytes as "~dcopy.tmp" when the diskette copy reads it back: put in place of the list it
// wrote while the target disk is asked for, then the real copy writes the target and cleans
// up. Nothing may change outside the disk in the drive but the work files in the program
// folder, which go; the folders on the disk lead nowhere else, not even through a link.
// The first byte puts the program folder on the fixed drive or on the disk itself.
#include "main/startup/program_state.h"
#include "main/tools/diskette_copy.h"
#include "main/tools/diskette_copy_list.h"

#include "common/fuzz/fuzz_desktop.h"
#include "common/fuzz/fuzz_drives.h"
#include "common/linux_dos_fs.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <unistd.h>

namespace {

using namespace zr;

using Snapshot = QMap<QByteArray, QByteArray>;

FuzzDrives* drives = nullptr;

void check(bool condition) {
    if (!condition)
        abort();
}

// The disk in drive A: two files, a folder, and a link that leads to the fixed drive.
void insert_source_disk() {
    const QString disk = drives->root(u'A');
    FuzzDrives::empty(disk);
    QDir().mkpath(disk + QStringLiteral("/Briefe"));
    check(FuzzDrives::write(disk + QStringLiteral("/liesmich.txt"), "Diskette\r\n"));
    check(FuzzDrives::write(disk + QStringLiteral("/Briefe/an Anna.txt"), "Hallo\r\n"));
    check(symlink(QFile::encodeName(drives->root(u'C')).constData(),
                  QFile::encodeName(disk + QStringLiteral("/Verweis")).constData()) == 0);
}

// A program folder with a profile and two work files left from before, which the clean-up
// may take.
void make_program_folder(const QString& host) {
    QDir().mkpath(host);
    check(FuzzDrives::write(host + QStringLiteral("/settings.0"), "Standard\r\n0\r\n"));
    check(FuzzDrives::write(host + QStringLiteral("/general.inf"), " 3 \r\n\r\n"));
    check(FuzzDrives::write(host + QStringLiteral("/~vqd7.tmp"), "alt"));
    check(FuzzDrives::write(host + QStringLiteral("/~VQD8.TMP"), "alt"));
}

// What may be gone from a folder after the copy: work files in the program folder.
Snapshot without_work_files(Snapshot entries, const QByteArray& program_folder) {
    for (auto it = entries.begin(); it != entries.end();) {
        const QByteArray name = it.key().mid(program_folder.size() + 1);
        const bool work_file = it.key().startsWith(program_folder + '/') && !name.contains('/') &&
                               DisketteCopy::is_work_file_name(QString::fromUtf8(name));
        it = work_file ? entries.erase(it) : std::next(it);
    }
    return entries;
}

// The entries of a snapshot below a folder, or everything else.
Snapshot part_of(const Snapshot& entries, const QByteArray& folder, bool inside) {
    Snapshot part;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        if ((it.key() == folder || it.key().startsWith(folder + '/')) == inside)
            part.insert(it.key(), it.value());
    return part;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static FuzzDrives instance({{u'C', DriveType::fixed}, {u'A', DriveType::removable}});
    drives = &instance;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const bool program_on_disk = data[0] & 1;
    const QByteArray list(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));

    for (const DisketteCopyList::Pair& pair : DisketteCopyList::parse(list)) {
        check(DisketteCopy::is_work_file_name(pair.work_file));
        for (const char* separator : {"\\", "/", ":"})
            check(!pair.work_file.contains(QLatin1String(separator)));
        if (const std::optional<QString> target = DisketteCopyList::target_path(
                pair.path, QStringLiteral("a:"), QStringLiteral("A:\\Zonderel\\"))) {
            check(target->startsWith(QStringLiteral("A:\\")) && target->size() > 3);
            check(!target->startsWith(QStringLiteral("A:\\Zonderel\\"), Qt::CaseInsensitive));
            for (const QString& folder : DisketteCopyList::folders_of(*target))
                check(target->startsWith(folder + u'\\') && folder.size() > 3);
        }
    }

    insert_source_disk();
    FuzzDrives::empty(drives->root(u'C'));
    const QString program_host =
        drives->root(program_on_disk ? u'A' : u'C') + QStringLiteral("/Zonderel");
    make_program_folder(program_host);
    const Snapshot before = FuzzDrives::snapshot(drives->base());
    const QByteArray disk = QFile::encodeName(QStringLiteral("/drive-a"));
    const QByteArray program = QFile::encodeName(program_host.mid(drives->base().size()));

    ProgramState state;
    state.program_dir =
        program_on_disk ? QStringLiteral("A:\\Zonderel\\") : QStringLiteral("C:\\Zonderel\\");
    LinuxDosFs& fs = drives->fs();
    (void)fs.change_drive(u'C');
    (void)fs.change_directory(QStringLiteral("C:\\"));
    FuzzDesktop desktop;
    int target_prompts = 0;
    desktop.answer = [&](const QString& text, MessageButtons buttons) {
        if (text.contains(QStringLiteral("Zieldiskette ein"))) {
            if (++target_prompts > 2)
                return MessageAnswer::cancel;
            check(FuzzDrives::write(program_host + QStringLiteral("/~dcopy.tmp"), list));
        }
        return buttons == MessageButtons::yes_no ? MessageAnswer::no : MessageAnswer::ok;
    };
    FuzzLauncher launcher;
    DisketteCopy(state, fs, launcher, desktop).run(QStringLiteral("a: [DISK]"));
    check(target_prompts > 0);

    // Outside the disk, and in a program folder on it, only work files may have gone; the
    // list and the counter file are gone too.
    const Snapshot after = without_work_files(FuzzDrives::snapshot(drives->base()), program);
    const Snapshot was = without_work_files(before, program);
    check(part_of(after, disk, false) == part_of(was, disk, false));
    if (program_on_disk)
        check(part_of(after, program, true) == part_of(was, program, true));
    return 0;
}
