// bench_zip_pack SOURCE ARCHIVE: packs the host file or folder SOURCE into the new host archive
// ARCHIVE through the pack command, with a save dialog that names ARCHIVE and a desktop that
// asks nobody. Prints the seconds of the command.
#include "main/fileops/archive/archive_context.h"
#include "main/fileops/archive/pack_command.h"
#include "main/fileops/archive/zip_control.h"

#include "bench/bench_services.h"

#include "common/services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace {

// Answers every save dialog with the archive path it was built with. It also records the last
// message box text, so main can tell whether the pack succeeded. Every other call is answered as
// QuietDesktop answers it.
class SavingDesktop final : public zr::bench::QuietDesktop {
public:
    explicit SavingDesktop(QString archive) : m_archive(std::move(archive)) {}
    std::optional<QString> save_file(const zr::FileDialogRequest&) override { return m_archive; }
    zr::MessageAnswer message_box(const QString& text, const QString&, zr::MessageButtons,
                                  zr::MessageIcon) override {
        // Only the latest text is kept, so the check after the pack sees the message that came
        // last.
        last_message = text;
        return zr::MessageAnswer::ok;
    }
    QString last_message;

private:
    QString m_archive;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE ARCHIVE\n", argv[0]);
        return 2;
    }
    const QFileInfo source(QString::fromLocal8Bit(argv[1]));
    const QFileInfo archive(QString::fromLocal8Bit(argv[2]));
    zr::bench::HostDrive host(argv[1], argv[1]);
    const auto folder = host.fs().dos_path(source.absolutePath());
    const auto archive_path = host.fs().dos_path(archive.absoluteFilePath());
    if (!folder || !archive_path)
        return 1;
    host.state.pane_folder[0] = folder->endsWith(u'\\') ? *folder : *folder + u'\\';
    SavingDesktop desktop(*archive_path);
    zr::bench::NoLauncher launcher;
    zr::Services services{host.settings(), host.fs(), launcher, desktop};
    zr::ZipControl zip(host.fs());
    const QStringList names{source.fileName()};
    // The selection callback ignores its pane number and always gives the one source name. names
    // lives until the end of main, as the context does.
    zr::ArchiveContext context{host.state, services, zip, [&names](int) { return names; }, {}};
    QElapsedTimer timer;
    timer.start();
    zr::pack_command(context);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    // The run counts only when the last message is exactly this German confirmation. Any other
    // message, or none, exits with 1 before a time is printed.
    if (desktop.last_message != QStringLiteral("Die Dateien wurden zum ZIP-Archiv hinzugefügt."))
        return 1;
    std::printf("%.6f\n", seconds);
    return 0;
}
