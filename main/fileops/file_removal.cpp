#include "file_removal.h"

#include "common/dos_fs.h"
#include "common/file_attributes.h"

namespace zr {

bool remove_file_in_place(DosFs& fs, const QString& path) {
    const Status removed = fs.remove_file(path);
    if (removed || removed.error() != ErrorCode::path_access)
        return removed.ok();
    // Only the read-only bit keeps a file from going, so the attributes are cleared when it
    // stood in the way, not for every file of a large tree.
    const std::uint32_t attributes = fs.attributes(path).value_or(0);
    if (!(attributes & attr::read_only) || (attributes & attr::directory))
        return false;
    (void)fs.set_attributes(path, attr::normal);
    return fs.remove_file(path).ok();
}

} // namespace zr
