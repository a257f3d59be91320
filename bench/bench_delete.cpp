// bench_delete TREE: deletes the host folder TREE as the delete command does when "Ja" is
// answered for the selection and for the folder, and prints the seconds it took.
#include "main/fileops/deletion.h"
#include "main/startup/form8.h"

#include "bench/bench_services.h"

#include "common/battery_source.h"
#include "common/linux_trash_can.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

class YesDesktop final : public zr::bench::QuietDesktop {
public:
    zr::MessageAnswer message_box(const QString&, const QString&, zr::MessageButtons,
                                  zr::MessageIcon) override {
        return zr::MessageAnswer::yes;
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TREE\n", argv[0]);
        return 2;
    }
    const QFileInfo tree(QString::fromLocal8Bit(argv[1]));
    const QByteArray parent = QFile::encodeName(tree.absolutePath());
    zr::bench::HostDrive host(parent.constData(), parent.constData());
    YesDesktop desktop;
    zr::SysfsBatterySource battery;
    zr::Form8 data(host.fs(), battery, desktop);
    zr::ProgramState& state = host.state;
    state.pane_folder[0] = state.navigate_target + QStringLiteral("\\");
    // Measured against rm -rf, so deleted for good, not moved into the trash.
    state.profile_flag(6) = QStringLiteral("1");
    if (!host.fs().change_directory(state.navigate_target))
        return 1;
    data.Ordner.add(tree.fileName());

    QElapsedTimer timer;
    timer.start();
    zr::LinuxTrashCan trash = zr::LinuxTrashCan::for_current_user();
    zr::Deletion deletion(state, host.fs(), desktop, data, trash);
    if (deletion.take_selection({tree.fileName()}).isEmpty())
        return 1;
    deletion.delete_selection();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (QFileInfo::exists(tree.absoluteFilePath()))
        return 1;
    std::printf("%.6f\n", seconds);
    return 0;
}
