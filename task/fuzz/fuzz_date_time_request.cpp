// Any bytes as "~setdatetime.tmp" when zrtask carries out the request: the stamp goes onto the
// one file the request's first line names, and nothing else changes but the two exchange
// files, which go.
#include "task/date_time_service.h"
#include "task/failure_notice.h"

#include "common/fuzz/fuzz_drives.h"
#include "common/linux_dos_fs.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

using namespace zr;

using Snapshot = QMap<QByteArray, QByteArray>;

// Points at a function-local static, so the folders and files made once stay for every input.
FuzzDrives* drives = nullptr;

void check(bool condition) {
    if (!condition)
        abort();
}

// Counts failure notices instead of showing them, so a changed file can be required to come with
// no failure.
class CountingNotice final : public FailureNotice {
public:
    int shown = 0;
    void show_failure(const QString&, const QString&) override { ++shown; }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static FuzzDrives instance({{u'C', DriveType::fixed}});
    drives = &instance;
    const QString c = drives->root(u'C');
    QDir().mkpath(c + QStringLiteral("/Zonderel"));
    QDir().mkpath(c + QStringLiteral("/Daten/Ordner"));
    for (const char* name : {"Zonderel/settings.0", "Daten/brief.txt", "Daten/Ordner/b.txt"})
        check(FuzzDrives::write(c + u'/' + QString::fromUtf8(name), name));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray request(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = DateTimeService::parse_request(request);
    // Whatever the input, the parsed name is a single line with no CR or LF left.
    check(!name.contains(u'\r') && !name.contains(u'\n'));

    const QString program = drives->root(u'C') + QStringLiteral("/Zonderel");
    // Taken before the exchange files are written; since run removes both, the keys after must
    // match exactly.
    const Snapshot before = FuzzDrives::snapshot(drives->root(u'C'), true);
    check(FuzzDrives::write(program + QStringLiteral("/~setdatetime.tmp"), request));
    check(FuzzDrives::write(program + QStringLiteral("/~setdate.tmp"), {}));
    // UTIME_OMIT leaves the access time alone. The modification time is 946684800 plus the input
    // size, so a 10-byte input gives 946684810 and each length gives another stamp.
    const struct timespec stamp[2] = {{0, UTIME_OMIT}, {946'684'800 + int(size), 0}};
    check(utimensat(AT_FDCWD,
                    QFile::encodeName(program + QStringLiteral("/~setdate.tmp")).constData(), stamp,
                    0) == 0);

    LinuxDosFs& fs = drives->fs();
    // With C:\Daten current, a relative name such as brief.txt reaches a real file and Ordner is a
    // folder to be refused.
    check(bool(fs.change_directory(QStringLiteral("C:\\Daten"))));
    check(bool(fs.change_drive(u'C')));
    CountingNotice notice;
    const DateTimeService service(fs, notice, QStringLiteral("C:\\Zonderel\\"));
    // Read before run, which deletes the request file.
    const QString target = service.target_name();
    service.run();

    // Only the named file may carry another time now, and only when the stamp went on.
    const Snapshot after = FuzzDrives::snapshot(drives->root(u'C'), true);
    check(after.keys() == before.keys());
    QList<QByteArray> changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            changed << it.key();
    // At most one entry changes, and never while a failure was shown.
    check(changed.size() <= 1 && (changed.isEmpty() || notice.shown == 0));
    if (!changed.isEmpty()) {
        // The changed entry must be the host file that the target name resolves to, compared as
        // encoded bytes below the C: root.
        const Result<QString> host = fs.host_path_for_reading(target);
        check(host &&
              QFile::encodeName(*host) == QFile::encodeName(drives->root(u'C')) + changed.first());
    }
    return 0;
}
