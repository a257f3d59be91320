#include "copy_destination.h"

#include "common/dos_fs.h"
#include "common/dos_path.h"
#include "common/file_attributes.h"

namespace zr {

QString destination_folder(const QString& text) {
    return text.endsWith(u'\\') ? text : text + u'\\';
}

Result<QString> resolve_destination(const DosFs& fs, const QString& source_folder,
                                    const QString& text) {
    if (text.isEmpty())
        return ErrorCode::path_not_found;
    const QString folder = destination_folder(text);
    const DosPath path = DosPath::parse(folder);
    const DosPath source = DosPath::parse(source_folder);
    QString absolute = folder;
    if (!source.drive.isNull() && (path.drive.isNull() || path.drive == source.drive)) {
        const QString below_drive = path.drive.isNull() ? folder : folder.mid(2);
        absolute = path.rooted ? QString(source.drive) + u':' + below_drive
                               : destination_folder(source_folder) + below_drive;
    }
    const Result<QString> full = fs.full_path(absolute);
    if (!full)
        return full.error();
    return destination_folder(*full);
}

Result<QString> make_destination(DosFs& fs, const QString& folder) {
    const DosPath path = DosPath::parse(folder);
    if (path.drive.isNull() || !fs.drive(path.drive))
        return ErrorCode::bad_drive;
    if (!fs.drive_ready(path.drive))
        return ErrorCode::disk_not_ready;
    QStringList made;
    for (const QString& part : DosPath::normalized(path.parts)) {
        const QString next = DosPath::absolute_text(path.drive, made + QStringList{part});
        const Result<DirEntry> existing = fs.entry(next);
        if (existing) {
            if (!(existing->attributes & attr::directory))
                return ErrorCode::path_not_found;
            made << existing->name;
            continue;
        }
        if (existing.error() != ErrorCode::file_not_found &&
            existing.error() != ErrorCode::path_not_found)
            return existing.error();
        if (const Status status = fs.make_folder(next);
            !status && status.error() != ErrorCode::file_exists)
            return status.error() == ErrorCode::file_not_found ? ErrorCode::path_not_found
                                                               : status.error();
        made << part;
    }
    const QString result = destination_folder(DosPath::absolute_text(path.drive, made));
    if (!fs.is_folder(result))
        return ErrorCode::path_not_found;
    return result;
}

QString drop_destination(const DosFs& fs, const QString& pane_folder, const QString& hovered_item) {
    if (!hovered_item.isEmpty() && fs.is_folder(pane_folder + hovered_item))
        return pane_folder + hovered_item;
    return pane_folder;
}

} // namespace zr
