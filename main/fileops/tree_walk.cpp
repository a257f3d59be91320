/*
 * Builds the list of a host folder tree in one recursive pass, opening each folder relative to its
 * parent's descriptor. walk clears the three lists and starts at the root. walk_folder records the
 * folder, reads and sorts its entries, and descends into its sub-folders from last to first. Only
 * then does it append its own files. As a result, every folder comes before its sub-folders in
 * folders(), and a folder's files follow those of every folder below it. Each folder's descriptor
 * stays open while the walk is below it.
 */
#include "tree_walk.h"

#include "common/dos_path.h"
#include "common/host_folder.h"
#include "common/list_order.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zr {

namespace {

bool is_dot_name(const char* name) {
    // True only for "." and "..", which every listing holds.
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

// text is used for sorting and for reported paths; bytes is the name as the host gave it, used in
// the system calls.
struct Named {
    QString text;
    QByteArray bytes;
    unsigned char type = DT_UNKNOWN;
};

void sort_named(QList<Named>& items) {
    sort_in_list_order(items, [](const Named& item) -> const QString& { return item.text; });
}

QString joined(const QString& relative, const QString& name) {
    // Example: "" and "a" give "a"; "a" and "b" give "a/b".
    return relative.isEmpty() ? name : relative + u'/' + name;
}

} // namespace

TreeWalk::TreeWalk(QByteArray host_root, Rules rules)
    : m_root(std::move(host_root)), m_rules(std::move(rules)) {}

void TreeWalk::walk(const std::function<void()>& on_folder) {
    m_on_folder = on_folder;
    m_folders.clear();
    m_files.clear();
    m_passed_over.clear();
    // The root is opened from the current directory, so a relative root resolves there. Device 0
    // is used only if the root cannot be stat'ed.
    walk_folder(AT_FDCWD, m_root, QString(), m_root, 0, -1);
}

QString TreeWalk::relative_path(const File& file) const {
    return joined(m_folders.at(file.folder).relative, QString::fromUtf8(file.name));
}

bool TreeWalk::is_other_drive_root(const struct stat& info) const {
    for (const auto& [device, inode] : m_rules.other_drive_roots)
        if (device == info.st_dev && inode == info.st_ino)
            return true;
    return false;
}

void TreeWalk::walk_folder(int parent_fd, const QByteArray& name, const QString& relative,
                           const QByteArray& host, dev_t parent_device, qsizetype parent) {
    if (m_on_folder)
        m_on_folder();
    // Below the root a link that has taken a folder's place is never followed.
    const int no_link = parent_fd == AT_FDCWD ? 0 : O_NOFOLLOW;
    // The root may be reached through a link, since only the levels below it get O_NOFOLLOW.
    const int fd =
        openat(parent_fd, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | no_link);
    if (fd < 0) {
        // A folder that vanished or cannot be read is passed over; only the second is missed.
        const ErrorCode error = HostFolder::error_for(errno, QFile::decodeName(host));
        if (error != ErrorCode::path_not_found && error != ErrorCode::file_not_found)
            m_passed_over.append({relative, error});
        return;
    }
    // On success the DIR owns fd, and closedir closes both. On failure fd is still this function's
    // to close.
    DIR* dir = fdopendir(fd);
    if (!dir) {
        m_passed_over.append({relative, error_from_errno(errno)});
        close(fd);
        return;
    }
    struct stat own {};
    // If fstat fails, the folder is taken to lie on its parent's device.
    const dev_t device = fstat(fd, &own) == 0 ? own.st_dev : parent_device;
    // The folder is appended before any of its sub-folders, so a parent's index is always lower
    // than its children's.
    m_folders.append({relative, device, host, parent});
    const qsizetype index = m_folders.size() - 1;
    QList<Named> folders;
    QList<Named> files;
    while (const dirent* item = readdir(dir)) {
        if (is_dot_name(item->d_name))
            continue;
        QByteArray bytes(item->d_name, qsizetype(std::strlen(item->d_name)));
        if (!DosPath::is_acceptable_host_name(bytes)) {
            m_passed_over.append(
                {joined(relative, QString::fromUtf8(bytes)), ErrorCode::bad_file_name});
            continue;
        }
        unsigned char type = item->d_type;
        // Where the listing leaves the type unknown, fstatat without following links decides, so a
        // link to a folder still counts as a file.
        if (type == DT_UNKNOWN) {
            struct stat info {};
            if (fstatat(fd, item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue; // gone meanwhile
            type = IFTODT(info.st_mode);
        }
        QString text = QString::fromUtf8(bytes);
        (type == DT_DIR ? folders : files).append({std::move(text), std::move(bytes), type});
    }
    sort_named(folders);
    sort_named(files);
    // Sub-folders are walked from last to first. With sub-folders a, b and c, c is walked first,
    // so the files list holds c's files, then b's, then a's, then this folder's own.
    for (qsizetype k = folders.size(); k > 0; --k) {
        const Named& sub = folders[k - 1];
        struct stat info {};
        // Each sub-folder is checked again without following links, since the entry may have
        // changed after the listing. Other drives' roots are skipped.
        if (fstatat(fd, sub.bytes.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISDIR(info.st_mode) || is_other_drive_root(info))
            continue;
        const QByteArray sub_host = host + '/' + sub.bytes;
        // Without a may_cross_into rule, any device may be entered.
        if (info.st_dev != device && m_rules.may_cross_into && !m_rules.may_cross_into(sub_host))
            continue;
        walk_folder(fd, sub.bytes, joined(relative, sub.text), sub_host, device, index);
    }
    // These are appended after the recursion, so they follow the files of every folder below.
    for (Named& file : files)
        m_files.append({index, std::move(file.bytes), file.type});
    closedir(dir);
}

} // namespace zr
