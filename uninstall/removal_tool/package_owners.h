#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace zr {

// Which installed Debian packages own which files, from dpkg's file lists
// ("<package>.list" in /var/lib/dpkg/info, one path a line).
class PackageOwners {
public:
    explicit PackageOwners(QString info_folder = QStringLiteral("/var/lib/dpkg/info"));

    // The owning package of each given path that a package lists, by the path as given. A
    // path also counts under its other name on a merged /usr ("/bin/x" and "/usr/bin/x") and
    // under the name its folder really has.
    QMap<QString, QString> owners(const QStringList& paths) const;

private:
    QString m_info_folder;
};

} // namespace zr
