/*
 * Starts trash-cli's trash-list and trash-restore as child processes with XDG_DATA_HOME pointed at
 * the chosen folder, so they use that folder's home trash. run gathers the merged output. list
 * keeps the listing lines under a folder and sorts them. restore answers the tool's prompt with
 * entry 0 and counts how many entries were offered.
 */
#include "trash_cli.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace zr::test {

namespace {

struct Run {
    int exit_code = -1;
    QString output;
};

// Returns exit code -1 and no output when the program does not start, runs longer than 60 seconds
// or crashes, so callers see that as failure.
Run run(const QString& program, const QStringList& arguments, const QString& data_home,
        const QByteArray& input = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data_home);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    // Writing the input and then closing the channel lets a program that reads stdin see end of
    // input instead of waiting for more.
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

} // namespace

bool TrashCli::installed() {
    return QFileInfo(QStringLiteral("/usr/bin/trash-list")).isExecutable() &&
           QFileInfo(QStringLiteral("/usr/bin/trash-restore")).isExecutable();
}

QStringList TrashCli::list(const QString& folder) const {
    const Run listed = run(QStringLiteral("/usr/bin/trash-list"), {}, m_data_home);
    QStringList lines;
    for (const QString& line : listed.output.split(u'\n', Qt::SkipEmptyParts)) {
        // "yyyy-MM-dd hh:mm:ss " comes before the path.
        const QString path = line.mid(20);
        // Adding '/' to the folder keeps a sibling such as /a/bc out of the listing for /a/b.
        if (path == folder || path.startsWith(folder + u'/'))
            lines << line;
    }
    lines.sort();
    return lines;
}

bool TrashCli::restore(const QString& path) const {
    const Run restored = run(QStringLiteral("/usr/bin/trash-restore"), {path}, m_data_home, "0\n");
    int offered = 0;
    bool exact = false;
    for (const QString& line : restored.output.split(u'\n')) {
        // "   0 yyyy-MM-dd hh:mm:ss path"
        if (line.size() > 25 && line.at(3).isDigit() && line.at(4) == u' ') {
            ++offered;
            // exact reflects only the last offered line, but the result also requires offered ==
            // 1, so it is the only entry. Column 25 is where the path starts, after the index and
            // the timestamp.
            exact = line.mid(25) == path;
        }
    }
    return restored.exit_code == 0 && offered == 1 && exact;
}

} // namespace zr::test
