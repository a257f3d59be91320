/*
 * Finds which dpkg packages list the given paths. Each path is expanded into every name it could
 * have in a list, encoded to host bytes and mapped back to the path as given. Every "*.list" file
 * is then compared with these names line by line as exact bytes, and the first list that names a
 * path decides its package.
 */
#include "package_owners.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace zr {

namespace {

// These top-level folders have a twin under /usr on a merged-/usr system.
const char* const merged_folders[] = {"bin", "sbin", "lib", "lib32", "lib64", "libx32"};

// The names a path may have in a package's list.
QStringList names_of(const QString& path) {
    QStringList names{path};
    const QFileInfo info(path);
    // canonicalFilePath is empty when the folder does not exist, and then only the given name is
    // used.
    const QString real_folder = QFileInfo(info.path()).canonicalFilePath();
    if (!real_folder.isEmpty()) {
        const QString real = QDir::cleanPath(real_folder + u'/' + info.fileName());
        if (real != path)
            names << real;
    }
    // The loop runs over a copy because names grows inside it, so the real name also gets its /usr
    // twin.
    for (const QString& name : QStringList(names)) {
        for (const char* folder : merged_folders) {
            // The trailing slash keeps "/usr/lib64/x" from matching "lib"; "/usr/bin/zr" adds
            // "/bin/zr", and "/lib/x" adds "/usr/lib/x".
            const QString plain = u'/' + QLatin1String(folder) + u'/';
            const QString under_usr = QStringLiteral("/usr") + plain;
            if (name.startsWith(under_usr))
                names << name.mid(4);
            else if (name.startsWith(plain))
                names << QStringLiteral("/usr") + name;
        }
    }
    return names;
}

QString package_of_list(const QString& file_name) {
    // "zr-core.list" becomes "zr-core".
    return file_name.chopped(int(qstrlen(".list")));
}

} // namespace

PackageOwners::PackageOwners(QString info_folder) : m_info_folder(std::move(info_folder)) {}

QMap<QString, QString> PackageOwners::owners(const QStringList& paths) const {
    QHash<QByteArray, QString> wanted;
    for (const QString& path : paths)
        for (const QString& name : names_of(path))
            wanted.insert(QFile::encodeName(name), path);

    QMap<QString, QString> found;
    const QDir folder(m_info_folder);
    for (const QString& list_name : folder.entryList({QStringLiteral("*.list")}, QDir::Files)) {
        QFile list(folder.filePath(list_name));
        // A list that cannot be read is skipped, not treated as an error.
        if (!list.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = list.readAll();
        for (const QByteArray& line : content.split('\n')) {
            const auto hit = wanted.constFind(line);
            // found.contains keeps the first package found for a path, so a later list cannot
            // replace it.
            if (hit != wanted.constEnd() && !found.contains(hit.value()))
                found.insert(hit.value(), package_of_list(list_name));
        }
    }
    return found;
}

} // namespace zr
