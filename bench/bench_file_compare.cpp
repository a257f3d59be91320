// bench_file_compare FIRST SECOND: compares two host text files in the file comparison window,
// result boxes included, with events let run as the window lets them. Prints the seconds of
// the comparison.
#include "main/fileops/compare/form56.h"

#include "bench/bench_services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <cstdio>

namespace {

class PumpingDesktop final : public zr::bench::QuietDesktop {
public:
    void pump_events() override { QCoreApplication::processEvents(); }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FIRST SECOND\n", argv[0]);
        return 2;
    }
    const QString first = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    zr::bench::HostDrive host(argv[1], argv[1]);
    PumpingDesktop desktop;
    const auto one = host.fs().dos_path(first);
    const auto two =
        host.fs().dos_path(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    if (!one || !two)
        return 1;
    zr::Form56 window(host.fs(), desktop);
    window.show();
    window.Text1->setText(*one);
    window.Text2->setText(*two);
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    window.compare();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (window.RichTextBox1->document()->blockCount() < 2)
        return 1;
    std::printf("%.6f\n", seconds);
    return 0;
}
