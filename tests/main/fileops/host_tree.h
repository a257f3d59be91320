#pragma once

#include <QDirIterator>
#include <QStringList>

#include <algorithm>

namespace zr::test {

// Every entry below a host folder, links and hidden entries included and never followed, as
// paths relative to it in sorted order.
inline QStringList host_tree(const QString& host_folder) {
    QStringList paths;
    QDirIterator it(host_folder,
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next().mid(host_folder.size() + 1);
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace zr::test
