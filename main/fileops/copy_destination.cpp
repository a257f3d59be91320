/*
 * Turns a typed destination into a folder on disk. resolve_destination makes the text absolute
 * against the source folder and lets fs.full_path normalise it; plan_destination reads the drive's
 * host root and readiness from the drive layer; make_destination then works on host paths alone,
 * walking plan.parts down from that root and making what is missing.
 */
#include "copy_destination.h"

#include "common/dos_fs.h"
#include "common/dos_path.h"
#include "common/host_folder.h"
#include "common/host_path.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace zr {

QString destination_folder(const QString& text) {
    // "C:\A" becomes "C:\A\", and "C:\A\" stays as it is.
    return text.endsWith(u'\\') ? text : text + u'\\';
}

Result<QString> resolve_destination(const DosFs& fs, const QString& source_folder,
                                    const QString& text) {
    // Checked before the slash is added, which would turn the empty text into "\".
    if (text.isEmpty())
        return ErrorCode::path_not_found;
    const QString folder = destination_folder(text);
    const DosPath path = DosPath::parse(folder);
    const DosPath source = DosPath::parse(source_folder);
    QString absolute = folder;
    // Only texts without a drive or on the source's drive are made absolute here. With source
    // "C:\DATA\": "SUB" gives "C:\DATA\SUB\", "\TMP" gives "C:\TMP\" and "C:SUB" gives
    // "C:\DATA\SUB\"; other drives are left to full_path.
    if (!source.drive.isNull() && (path.drive.isNull() || path.drive == source.drive)) {
        // mid(2) drops the drive letter and its colon.
        const QString below_drive = path.drive.isNull() ? folder : folder.mid(2);
        absolute = path.rooted ? QString(source.drive) + u':' + below_drive
                               : destination_folder(source_folder) + below_drive;
    }
    const Result<QString> full = fs.full_path(absolute);
    if (!full)
        return full.error();
    return destination_folder(*full);
}

Result<DestinationPlan> plan_destination(const DosFs& fs, const QString& folder) {
    const DosPath path = DosPath::parse(folder);
    const std::optional<DriveInfo> drive =
        path.drive.isNull() ? std::nullopt : fs.drive(path.drive);
    if (!drive)
        return ErrorCode::bad_drive;
    if (!fs.drive_ready(path.drive))
        return ErrorCode::disk_not_ready;
    return DestinationPlan{path.drive, drive->host_root, DosPath::normalized(path.parts)};
}

Result<MadeDestination> make_destination(const DestinationPlan& plan) {
    struct stat info {};
    // A missing root, such as an unmounted medium, fails the whole copy as not ready.
    if (stat(QFile::encodeName(plan.root_host).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return ErrorCode::disk_not_ready;
    QString host = plan.root_host;
    QStringList made;
    for (const QString& part : plan.parts) {
        QString name = part;
        QByteArray next = QFile::encodeName(HostPath::joined(host, {name}));
        // Only an entry that does not exist is matched or made; any other failure is left to the
        // stat below.
        if (lstat(next.constData(), &info) != 0 && errno == ENOENT) {
            // An existing folder differing only in case is used, and its name on disk goes into
            // made.
            if (const QString match = HostFolder::unique_case_match(host, part); !match.isEmpty()) {
                name = match;
                next = QFile::encodeName(HostPath::joined(host, {name}));
            } else if (mkdir(next.constData(), 0777) != 0 && errno != EEXIST) {
                return errno == ENOENT ? ErrorCode::path_not_found
                                       : HostFolder::error_for(errno, QFile::decodeName(next));
            }
        }
        // A link to a folder leads there as the folder does.
        if (stat(next.constData(), &info) != 0)
            return errno == ENOENT || errno == ENOTDIR
                       ? ErrorCode::path_not_found
                       : HostFolder::error_for(errno, QFile::decodeName(next));
        if (!S_ISDIR(info.st_mode))
            return ErrorCode::path_not_found;
        made << name;
        host = QFile::decodeName(next);
    }
    // Built from the names on disk, so the returned folder shows any case that was matched.
    return MadeDestination{destination_folder(DosPath::absolute_text(plan.drive, made)), host};
}

QString drop_destination(const DosFs& fs, const QString& pane_folder, const QString& hovered_item) {
    // The hovered item counts only when it is a folder in the pane's folder.
    if (!hovered_item.isEmpty() && fs.is_folder(pane_folder + hovered_item))
        return pane_folder + hovered_item;
    return pane_folder;
}

} // namespace zr
