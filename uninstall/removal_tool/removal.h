#pragma once

#include "removal_log.h"

#include <QString>
#include <QStringList>

namespace zr {

class Desktop;
class PackageOwners;

// Removes an installation of Zonderel by its log, after asking: exactly the listed files, then
// the listed folders that are empty by then. It never touches anything outside the
// installation prefix, and nothing of an installation that a Debian package owns.
class Removal {
public:
    // prefix: the installation prefix, absolute and clean; tool_path: the running tool, which
    // tells whether the whole installation is a package's.
    Removal(Desktop& desktop, const PackageOwners& owners, QString prefix, QString tool_path);

    // Runs the tool's command line ("-n" and the log's path). 0 when the installation is gone
    // (or was already), 1 when nothing was removed or something could not be.
    int run(const QStringList& arguments);

private:
    int refuse(const QString& text);
    std::optional<QString> path_leaving_prefix(const RemovalLog& log) const;
    bool stays_inside(const QString& path) const;
    QStringList present_files(const RemovalLog& log) const;
    QStringList remove_files(const QStringList& files) const;
    void remove_empty_folders(QStringList folders) const;

    Desktop& m_desktop;
    const PackageOwners& m_owners;
    QString m_prefix;
    QString m_real_prefix;
    QString m_tool_path;
};

} // namespace zr
