#pragma once

#include "mount_points.h"
#include "trash_can.h"

#include <sys/types.h>

namespace zr {

// The freedesktop.org Trash on Linux. An entry on the file system of the home trash goes
// there; any other entry goes into the top directory of its own file system:
// $topdir/.Trash/$uid when .Trash is a sticky folder and no link, else $topdir/.Trash-$uid.
// Nothing is ever copied: an entry that cannot be renamed into its own file system's trash
// has none. A trash folder (or its "files" or "info" folder) that is a link or belongs to
// another user is never used. An entry that is or holds a mount point, or that lies in a
// trash folder or holds one, has no trash either.
class LinuxTrashCan final : public TrashCan {
public:
    // home_trash: the absolute host folder of the home trash.
    LinuxTrashCan(QString home_trash, uid_t uid);
    // $XDG_DATA_HOME/Trash (default ~/.local/share/Trash) of the process's user.
    static LinuxTrashCan for_current_user();

    const QString& home_trash() const { return m_home_trash; }

    Result<QString> trash_folder_for(const QString& host_path) override;
    Status move_to_trash(const QString& host_path, const QDateTime& deleted_at) override;

private:
    struct Place {
        QString entry; // the entry's path with its folder's links resolved
        QString trash;
        QString top; // the top directory the recorded path is relative to; empty at home
    };

    Result<Place> place_of(const QString& host_path);
    Result<QString> top_directory_trash(const QString& top) const;
    // Whether folder is a trash this user may use, its missing folders made as needed.
    bool usable_trash(const QString& folder, bool make_parents) const;
    // A real folder of this user, made when missing.
    bool own_folder(const QString& folder) const;
    void record_folder_size(const QString& trash, const QString& name,
                            const QString& info_file) const;

    QString m_home_trash;
    uid_t m_uid;
    MountPoints m_mounts;
};

} // namespace zr
