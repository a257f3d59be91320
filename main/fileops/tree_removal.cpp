#include "tree_removal.h"

#include "main/fileops/worker_pool.h"

#include "common/descriptor.h"
#include "common/file_attributes.h"
#include "common/host_attributes.h"

#include <QFile>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace zr {

namespace {

constexpr qsizetype batch_size = 64;

bool is_read_only_file(const struct stat& info) {
    return S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0;
}

// As the drive layer removes a file in place: a folder never, a read-only file only once its
// attributes are cleared.
void remove_at(int folder, const QByteArray& folder_path, const QByteArray& name) {
    struct stat info {};
    if (fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(info.st_mode))
        return;
    if (is_read_only_file(info)) {
        (void)HostAttributes::set(QFile::decodeName(folder_path + '/' + name), attr::normal);
        if (fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            S_ISDIR(info.st_mode) || is_read_only_file(info))
            return;
    }
    (void)unlinkat(folder, name.constData(), 0);
}

} // namespace

TreeRemoval::TreeRemoval(QByteArray root, TreeWalk::Rules rules)
    : m_root(std::move(root)), m_rules(std::move(rules)) {}

QList<bool> TreeRemoval::on_root_device(const TreeWalk& walk) {
    const QList<TreeWalk::Folder>& folders = walk.folders();
    QList<bool> on_root(folders.size(), false);
    // A folder comes after its parent in the list.
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const TreeWalk::Folder& folder = folders[i];
        on_root[i] = folder.parent < 0 ||
                     (on_root[folder.parent] && folder.device == folders.front().device);
    }
    return on_root;
}

void TreeRemoval::run(const std::function<void()>& on_folder) {
    TreeWalk walk(m_root, m_rules);
    walk.walk(on_folder);
    if (walk.folders().isEmpty())
        return;
    const QList<bool> removable = on_root_device(walk);
    const QList<TreeWalk::File>& files = walk.files();
    WorkerPool pool;
    qsizetype start = 0;
    // The lister gives the files of one folder together, after those of every folder below it,
    // so a folder can have become empty only after the last file of its run.
    while (start < files.size()) {
        const qsizetype folder_index = files[start].folder;
        qsizetype end = start;
        while (end < files.size() && files[end].folder == folder_index)
            ++end;
        if (removable[folder_index]) {
            const TreeWalk::Folder& folder = walk.folders().at(folder_index);
            const auto held = std::make_shared<Descriptor>(open_folder(folder.host));
            for (qsizetype begin = start; begin < end; begin += batch_size) {
                const qsizetype stop = std::min(end, begin + batch_size);
                pool.submit([&files, &folder, held, begin, stop] {
                    for (qsizetype i = begin; i < stop; ++i)
                        remove_at(held->get(), folder.host, files[i].name);
                });
            }
            pool.wait_idle();
            walk_back(walk, folder_index);
        }
        start = end;
    }
}

void TreeRemoval::walk_back(const TreeWalk& walk, qsizetype folder) const {
    for (qsizetype current = folder; current >= 0; current = walk.folders().at(current).parent) {
        const QByteArray& path = walk.folders().at(current).host;
        struct stat info {};
        // A folder that stays holds its parents up as well.
        if (rmdir(path.constData()) != 0 && lstat(path.constData(), &info) == 0)
            return;
    }
}

} // namespace zr
