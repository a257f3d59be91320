// bench_copy SOURCE TARGET_FOLDER: copies the host file or folder SOURCE into the existing host
// folder TARGET_FOLDER through the copy pass, with a desktop that asks nobody and a progress
// window that shows nothing. Prints the seconds of the pass.
#include "main/fileops/copy_pass.h"
#include "main/fileops/copy_progress.h"

#include "bench/bench_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace {

class QuietProgress final : public zr::CopyProgress {
public:
    void show_paths(const QString&, const QString&) override {}
    void set_progress(int) override {}
    bool cancel_requested() const override { return false; }
    bool ask_to_repeat(int) override {
        failures = true;
        return false;
    }
    bool may_cross_into(const QByteArray&) override { return false; }
    bool failures = false;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE TARGET_FOLDER\n", argv[0]);
        return 2;
    }
    const QFileInfo source(QString::fromLocal8Bit(argv[1]));
    zr::bench::HostDrive host(argv[2], argv[2]);
    const auto folder = host.fs().dos_path(source.absolutePath());
    const auto target =
        host.fs().dos_path(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    if (!folder || !target)
        return 1;
    zr::CopyJob job{{source.fileName()}, *folder + QStringLiteral("\\"), *target, false};
    if (job.source_folder.endsWith(QStringLiteral("\\\\")))
        job.source_folder.chop(1);
    QuietProgress progress;
    QElapsedTimer timer;
    timer.start();
    zr::CopyPass(progress).run(zr::plan_copy(host.fs(), job));
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (progress.failures)
        return 1;
    std::printf("%.6f\n", seconds);
    return 0;
}
