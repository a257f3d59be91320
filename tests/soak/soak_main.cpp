// zr_soak [OPERATIONS] [SEED]: random trees, random operations through the core commands, every
// file checked after each one. Prints one line of figures; the exit status is 1 on a difference.
#include "soak.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool ok = true;
    const int operations = arguments.size() > 1 ? arguments[1].toInt(&ok) : 200;
    bool seed_ok = true;
    const quint64 seed = arguments.size() > 2 ? arguments[2].toULongLong(&seed_ok) : 1;
    if (!ok || !seed_ok || operations < 0) {
        std::fprintf(stderr, "usage: zr_soak [OPERATIONS] [SEED]\n");
        return 2;
    }
    QTextStream out(stdout);
    bool passed = false;
    zr::soak::Figures figures;
    QString medium;
    {
        zr::soak::Soak soak(seed, out);
        medium = soak.fault_medium_state();
        // For the script, which clears up after a crash.
        out << "SOAK-BASE " << soak.base() << Qt::endl;
        passed = soak.run(operations);
        figures = soak.figures();
    }
    QStringList kinds;
    for (auto it = figures.faults_by_kind.constBegin(); it != figures.faults_by_kind.constEnd();
         ++it)
        kinds << it.key() + u':' + QString::number(it.value());
    out << "SOAK seed=" << seed << " operations=" << figures.operations
        << " bytes_moved=" << figures.bytes_moved << " faults_injected=" << figures.faults_injected
        << " faults=" << kinds.join(u',') << " faults_met=" << figures.faults_met
        << " error_dialogs=" << figures.error_dialogs << " bytes_lost=" << figures.bytes_lost
        << " result=" << (passed ? "pass" : "FAIL") << " medium=\"" << medium << "\"" << Qt::endl;
    return passed ? 0 : 1;
}
