/*
 * Builds TreeWalk rules from the drive layer. The rules hold the other drives' roots by device and
 * inode, plus a crossing check that asks the drive layer again for each new device.
 */
#include "walk_rules.h"

#include "common/dos_fs.h"

#include <QFile>

#include <sys/stat.h>

namespace zr {

TreeWalk::Rules walk_rules(const DosFs& fs, const QString& folder) {
    TreeWalk::Rules rules;
    // An empty folder gives a null letter, so every drive counts as another drive.
    const QChar own = folder.isEmpty() ? QChar() : folder.at(0).toUpper();
    for (const DriveInfo& drive : fs.drives()) {
        struct stat root {};
        if (drive.letter.toUpper() != own &&
            stat(QFile::encodeName(drive.host_root).constData(), &root) == 0)
            rules.other_drive_roots.emplace_back(root.st_dev, root.st_ino);
    }
    // A pseudo file system is always another device; the question is rare enough to ask.
    rules.may_cross_into = [&fs](const QByteArray& host) { return may_cross_into(fs, host); };
    return rules;
}

bool may_cross_into(const DosFs& fs, const QByteArray& host_folder) {
    const std::optional<QString> dos = fs.dos_path(QFile::decodeName(host_folder));
    // A host folder with no DOS path may not be entered.
    return dos && fs.may_walk_into(*dos);
}

} // namespace zr
