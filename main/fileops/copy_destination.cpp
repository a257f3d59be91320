#include "copy_destination.h"

#include "common/dos_fs.h"
#include "common/file_attributes.h"

namespace zr {

namespace {

bool is_absolute(const QString& text) {
    return text.size() >= 3 && text[0].isLetter() && text[0].unicode() < 128 && text[1] == u':' &&
           text[2] == u'\\';
}

} // namespace

QString destination_folder(const QString& text) {
    return text.endsWith(u'\\') ? text : text + u'\\';
}

Status check_destination(const DosFs& fs, const QString& folder) {
    // A relative text would land wherever the current directory happens to be.
    if (!is_absolute(folder))
        return ErrorCode::path_not_found;
    const Result<QString> full = fs.full_path(folder);
    if (!full)
        return full.error();
    const Result<DirEntry> entry = fs.entry(*full);
    if (!entry)
        return entry.error() == ErrorCode::file_not_found ? ErrorCode::path_not_found
                                                          : entry.error();
    if (!(entry->attributes & attr::directory))
        return ErrorCode::path_not_found;
    return Status::success();
}

QString drop_destination(const DosFs& fs, const QString& pane_folder, const QString& hovered_item) {
    if (!hovered_item.isEmpty() && fs.is_folder(pane_folder + hovered_item))
        return pane_folder + hovered_item;
    return pane_folder;
}

} // namespace zr
