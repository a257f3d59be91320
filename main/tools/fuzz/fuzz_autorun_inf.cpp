// Any bytes as "autorun.inf" of the last CD-ROM drive: at most one program is started, the one
// its "open=" line names, always from that drive.
#include "main/tools/cd_autostart.h"

#include "common/fuzz/fuzz_desktop.h"
#include "common/fuzz/fuzz_drives.h"
#include "common/linux_dos_fs.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace zr;

// Points at a function-local static set up once, so the drives and program files outlive every
// input.
FuzzDrives* drives = nullptr;

// Aborts so that the fuzzer records the current input as a crash.
void check(bool condition) {
    if (!condition)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // E: is the CD-ROM whose autorun.inf each input replaces; C: is only a fixed drive beside it.
    static FuzzDrives instance({{u'C', DriveType::fixed}, {u'E', DriveType::cdrom}});
    drives = &instance;
    const QString cd = drives->root(u'E');
    // Three programs for the open= line to name: one with a space in its name and one in a
    // subfolder.
    QDir().mkpath(cd + QStringLiteral("/bin"));
    for (const char* name : {"setup.exe", "Mein Programm.exe", "bin/start.exe"})
        check(FuzzDrives::write(cd + u'/' + QString::fromUtf8(name), "MZ"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    check(FuzzDrives::write(drives->root(u'E') + QStringLiteral("/autorun.inf"), bytes));

    FuzzLauncher launcher;
    FuzzDesktop desktop;
    start_cd_autostart(drives->fs(),
                       {{u'C', QStringLiteral("c: ")}, {u'E', QStringLiteral("e: [CD]")}}, launcher,
                       desktop);

    // The expected text comes from the same byte limit, so bytes past it cannot count.
    const std::optional<QString> text = autorun_program_text(bytes.left(autorun_byte_limit));
    if (!text || text->trimmed().isEmpty()) {
        check(launcher.started.isEmpty());
        return 0;
    }
    check(launcher.started.size() == 1);
    const QString& line = launcher.started.first();
    check(line == autostart_command_line(drives->fs(), QStringLiteral("e:"), *text));
    // Bare or quoted, the started line begins with a path on e:.
    check(line.startsWith(QStringLiteral("e:\\")) || line.startsWith(QStringLiteral("\"e:\\")));
    return 0;
}
