// bench_zip_unpack ARCHIVE TARGET_FOLDER: lists the host archive ARCHIVE and unpacks all of its
// entries into the host folder TARGET_FOLDER as the unpack dialog's "Ok" does, with a desktop
// that asks nobody. Prints the seconds of listing and unpacking. Fails when fewer than 99 % of
// the entries arrived (links that lead out of the target are left out on purpose).
#include "main/fileops/archive/unpacking.h"
#include "main/fileops/archive/zip_control.h"

#include "bench/bench_services.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace {

qsizetype entries_below(const QString& folder) {
    qsizetype count = 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ARCHIVE TARGET_FOLDER\n", argv[0]);
        return 2;
    }
    zr::bench::HostDrive host(argv[2], argv[2]);
    const auto archive =
        host.fs().dos_path(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    const auto target =
        host.fs().dos_path(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    if (!archive || !target)
        return 1;
    zr::bench::QuietDesktop desktop;
    zr::ZipControl zip(host.fs());
    QElapsedTimer timer;
    timer.start();
    const std::optional<QStringList> entries = zr::Unpacking::entry_names(zip, *archive);
    if (!entries)
        return 1;
    const QList<bool> selected(entries->size(), true);
    zr::Unpacking::unpack(host.fs(), desktop, zip, *archive, *target + u'\\', *entries, selected);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (entries_below(QString::fromLocal8Bit(argv[2])) * 100 < entries->size() * 99)
        return 1;
    std::printf("%.6f\n", seconds);
    return 0;
}
