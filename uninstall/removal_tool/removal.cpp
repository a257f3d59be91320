/*
 * Removal::run takes a log through these steps in order: the argument check; opening a regular
 * file; the size limit; the text check of check_removal_log; a link check that compares each
 * resolved path against the real prefix; a refusal when dpkg owns any listed file or the tool; and
 * the confirmation question. Only then does it delete files and afterwards remove empty folders
 * from the deepest up. Every refusal before deletion goes through refuse, which states that
 * nothing was removed and returns 1.
 */
#include "removal.h"

#include "package_owners.h"

#include "common/desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace zr {

namespace {

const QString title = QStringLiteral("Zonderel deinstallieren");
// With 13 failures, the message lists 10 paths followed by "und 3 weitere".
constexpr int listed_failures = 10;

QString quoted(const QString& text) {
    return QString::fromUtf8("„") + text + QString::fromUtf8("“");
}

QString fault_text(LogFault fault) {
    switch (fault) {
    case LogFault::empty_line:
        return QStringLiteral("eine leere Zeile");
    case LogFault::relative_path:
        return QStringLiteral("ein relativer Pfad");
    case LogFault::unclean_path:
        return QStringLiteral("ein unzulässiger Pfad");
    case LogFault::outside_prefix:
        return QString::fromUtf8("ein Pfad außerhalb der Installation");
    }
    // This is reached only by a value outside the four listed cases.
    return {};
}

// Exactly two arguments are accepted, "-n" in any letter case and an absolute path, so "-N
// /opt/zonderel/ST5UNST.LOG" passes, while a relative path or an extra argument gives nullopt.
std::optional<QString> log_path_of(const QStringList& arguments) {
    if (arguments.size() == 2 && arguments[0].compare(u"-n", Qt::CaseInsensitive) == 0 &&
        QDir::isAbsolutePath(arguments[1]))
        return arguments[1];
    return std::nullopt;
}

// What lies at the path itself, never followed through a link.
bool entry_exists(const QString& path, bool* is_folder = nullptr) {
    struct stat status {};
    // Because lstat does not follow links, a link to a folder counts as a non-folder, and a
    // dangling link still exists, so both are unlinked like plain files.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    if (is_folder)
        *is_folder = S_ISDIR(status.st_mode);
    return true;
}

// The real folder of a path's nearest existing ancestor, with the rest of the path after it.
QString real_location(const QString& path) {
    // The final part is never resolved, so a listed link is judged by where it sits, not by its
    // target. For example, "/opt/zonderel/lib/new/x" with "new" missing and "/opt/zonderel/lib"
    // really at "/srv/zr/lib" gives "/srv/zr/lib/new/x".
    QString existing = QFileInfo(path).path();
    QString rest = QFileInfo(path).fileName();
    while (!QFileInfo::exists(existing) && existing != u"/") {
        rest = QFileInfo(existing).fileName() + u'/' + rest;
        existing = QFileInfo(existing).path();
    }
    const QString real = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((real.isEmpty() ? existing : real) + u'/' + rest);
}

} // namespace

Removal::Removal(Desktop& desktop, const PackageOwners& owners, QString prefix, QString tool_path)
    : m_desktop(desktop), m_owners(owners), m_prefix(std::move(prefix)),
      m_tool_path(std::move(tool_path)) {
    // The result is empty when the prefix does not exist, and the given text is used instead.
    m_real_prefix = QFileInfo(m_prefix).canonicalFilePath();
    if (m_real_prefix.isEmpty())
        m_real_prefix = m_prefix;
}

int Removal::refuse(const QString& text) {
    m_desktop.message_box(text + QStringLiteral("\n\nEs wurde nichts entfernt."), title,
                          MessageButtons::ok, MessageIcon::exclamation);
    return 1;
}

int Removal::run(const QStringList& arguments) {
    const std::optional<QString> log_path = log_path_of(arguments);
    if (!log_path)
        return refuse(QStringLiteral("Der Aufruf nennt kein Installationsprotokoll."));
    // Only a file is opened: a FIFO in its place would hold the tool up.
    QFile log_file(*log_path);
    if (!QFileInfo(*log_path).isFile() || !log_file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("Das Installationsprotokoll %1 wurde nicht gefunden.")
                          .arg(quoted(*log_path)));
    // Reading one byte past the limit lets a log of exactly 1 MiB pass, while a 1048577-byte log
    // shows as too large without the rest being read.
    const QByteArray content = log_file.read(max_log_size + 1);
    if (content.size() > max_log_size)
        return refuse(QString::fromUtf8("Das Installationsprotokoll %1 ist zu groß (mehr als "
                                        "1 MB).")
                          .arg(quoted(*log_path)));

    // The text check must come first, because stays_inside and lies_inside expect clean absolute
    // paths.
    const LogCheck check = check_removal_log(content, m_prefix);
    if (check.refusal)
        return refuse(QString::fromUtf8("Das Installationsprotokoll %1 ist beschädigt: Zeile %2 "
                                        "enthält %3.")
                          .arg(quoted(*log_path))
                          .arg(check.refusal->line)
                          .arg(fault_text(check.refusal->fault)));
    const RemovalLog& log = check.log;
    // A listed folder can be a link that leads out of the prefix even though its text passed the
    // check.
    if (const std::optional<QString> leaving = path_leaving_prefix(log))
        return refuse(QString::fromUtf8("Das Installationsprotokoll %1 nennt %2, das über eine "
                                        "Verknüpfung außerhalb von %3 liegt.")
                          .arg(quoted(*log_path), quoted(*leaving), quoted(m_prefix)));

    QStringList probed = log.files;
    // Including the tool's own path lets a packaged tool refuse even when none of the logged files
    // matches a list.
    if (!m_tool_path.isEmpty())
        probed << m_tool_path;
    const QMap<QString, QString> owned = m_owners.owners(probed);
    if (!owned.isEmpty()) {
        // Values repeat when one package owns several paths, so {zr, zr, zr-data} is shown as "zr,
        // zr-data" and the command becomes "sudo apt remove zr zr-data".
        QStringList packages = owned.values();
        packages.removeDuplicates();
        m_desktop.message_box(
            QString::fromUtf8("Zonderel wurde mit der Paketverwaltung installiert (Paket %1).\n\n"
                              "Bitte entfernen Sie es dort, zum Beispiel mit dem Befehl "
                              "„sudo apt remove %2“. Es wurde nichts entfernt.")
                .arg(quoted(packages.join(QStringLiteral(", "))), packages.join(u' ')),
            title, MessageButtons::ok, MessageIcon::information);
        return 1;
    }

    const QStringList files = present_files(log);
    // When no listed file is left, leftover empty folders are still cleared and the run counts as
    // done, without asking first.
    if (files.isEmpty()) {
        remove_empty_folders(log.folders);
        m_desktop.message_box(QStringLiteral("Zonderel ist bereits entfernt."), title,
                              MessageButtons::ok, MessageIcon::information);
        return 0;
    }
    const MessageAnswer answer = m_desktop.message_box(
        QString::fromUtf8("Sollen Zonderel und alle seine Komponenten entfernt werden?\n\n"
                          "Aus %1 werden %2 Dateien gelöscht. Ihre Profile und Einstellungen "
                          "bleiben erhalten.")
            .arg(quoted(m_prefix))
            .arg(files.size()),
        title, MessageButtons::yes_no, MessageIcon::question);
    // Any answer other than yes, including closing the box, leaves everything in place.
    if (answer != MessageAnswer::yes)
        return 1;

    const QStringList failed = remove_files(files);
    // Folders are handled even after failures; rmdir only removes empty folders, so a folder that
    // still holds an undeleted file stays.
    remove_empty_folders(log.folders);
    if (failed.isEmpty()) {
        m_desktop.message_box(QStringLiteral("Zonderel wurde entfernt."), title, MessageButtons::ok,
                              MessageIcon::information);
        return 0;
    }
    QStringList shown = failed.mid(0, listed_failures);
    if (failed.size() > listed_failures)
        shown << QStringLiteral("und %1 weitere").arg(failed.size() - listed_failures);
    m_desktop.message_box(
        QString::fromUtf8("Zonderel wurde nicht vollständig entfernt. Diese Dateien konnten "
                          "nicht gelöscht werden:\n\n%1")
            .arg(shown.join(u'\n')),
        title, MessageButtons::ok, MessageIcon::exclamation);
    return 1;
}

// A folder on the way may be a link that leads out of the installation; the log's own text
// cannot show that.
std::optional<QString> Removal::path_leaving_prefix(const RemovalLog& log) const {
    // Files are checked before folders, and only the first path that leaves the prefix is
    // reported.
    for (const QStringList* paths : {&log.files, &log.folders})
        for (const QString& path : *paths)
            if (!stays_inside(path))
                return path;
    return std::nullopt;
}

bool Removal::stays_inside(const QString& path) const {
    // Both sides are real locations, so a prefix that is itself reached through a link still
    // matches.
    return lies_inside(real_location(path), m_real_prefix);
}

QStringList Removal::present_files(const RemovalLog& log) const {
    QStringList present;
    QSet<QString> seen;
    for (const QString& path : log.files) {
        bool is_folder = false;
        // seen makes a path listed twice count once in the question and get one unlink. Real
        // folders are left out because unlink cannot remove them.
        if (!seen.contains(path) && entry_exists(path, &is_folder) && !is_folder)
            present << path;
        seen.insert(path);
    }
    return present;
}

QStringList Removal::remove_files(const QStringList& files) const {
    QStringList failed;
    for (const QString& path : files) {
        // Checked again right before, since the folders may have changed while we asked.
        if (!stays_inside(path) || ::unlink(QFile::encodeName(path).constData()) != 0)
            failed << path;
    }
    return failed;
}

void Removal::remove_empty_folders(QStringList folders) const {
    // Deeper paths come first, so "/p/a/b" (three slashes) is tried before "/p/a" (two), and a
    // parent can be empty by the time its turn comes.
    std::sort(folders.begin(), folders.end(),
              [](const QString& a, const QString& b) { return a.count(u'/') > b.count(u'/'); });
    for (const QString& folder : folders) {
        bool is_folder = false;
        // A failed rmdir, for example on a folder that still has entries, is ignored silently.
        if (entry_exists(folder, &is_folder) && is_folder && stays_inside(folder))
            (void)::rmdir(QFile::encodeName(folder).constData());
    }
}

} // namespace zr
