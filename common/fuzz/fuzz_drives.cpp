/*
 * Builds a throwaway set of drives for fuzzing: a fresh folder per drive letter below one
 * temporary folder, a settings file mapping each letter to its folder and type, and the real
 * LinuxDosFs read from that file. snapshot and empty walk a host folder with nftw, which reports
 * links as links instead of following them. nftw's callbacks take no context, so these walks pass
 * their state through file-scope variables. The destructor drops the file system before deleting
 * the whole temporary folder.
 */
#include "fuzz_drives.h"

#include "common/linux_dos_fs.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zr {

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// nftw gives its callback no context of ours; the fuzz targets run on one thread.
QMap<QByteArray, QByteArray>* walked = nullptr;
// The byte length of the walked folder's encoded path. Cutting it from each entry's path leaves
// the relative name with its leading slash: for folder "/t/a", the entry "/t/a/x" becomes "/x".
qsizetype walked_prefix = 0;
bool walked_times = false;

// A file is stored as "file:" plus its content, or "file:?" when it cannot be opened, and gets
// "@seconds.nanoseconds" appended when times are asked for.
int note_entry(const char* path, const struct stat* info, int, struct FTW*) {
    const QByteArray name = QByteArray(path).mid(walked_prefix);
    // The walked folder itself has an empty relative name and is not recorded.
    if (name.isEmpty())
        return 0;
    if (S_ISREG(info->st_mode)) {
        QFile file(QFile::decodeName(path));
        QByteArray value = "file:" + (file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
        if (walked_times)
            value += '@' + QByteArray::number(qint64(info->st_mtim.tv_sec)) + '.' +
                     QByteArray::number(qint64(info->st_mtim.tv_nsec));
        walked->insert(name, value);
    } else if (S_ISLNK(info->st_mode)) {
        // readlink writes no terminator, so the text is taken by the returned length; a failed
        // read (-1) records just "link:".
        char text[4096];
        const ssize_t length = readlink(path, text, sizeof text);
        walked->insert(name, "link:" + QByteArray(text, length > 0 ? length : 0));
    } else {
        walked->insert(name, S_ISDIR(info->st_mode) ? "folder" : "special");
    }
    return 0;
}

// The folder being emptied, so that remove_entry can spare it while removing everything below it.
QByteArray emptied_root;

// The walk in empty() uses FTW_DEPTH, which visits a folder's entries before the folder itself, so
// each folder is already empty when remove() reaches it.
int remove_entry(const char* path, const struct stat*, int, struct FTW*) {
    if (emptied_root != path)
        remove(path);
    return 0;
}

} // namespace

FuzzDrives::FuzzDrives(const QList<Drive>& drives) {
    // /dev/shm is a memory-backed file system on Linux; the system temporary folder is used where
    // it is absent.
    const QString parent =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QByteArray pattern = native(parent + QStringLiteral("/zr-fuzz-XXXXXX"));
    // mkdtemp fills in the XXXXXX in place; without the folder no target can run, so failure
    // aborts.
    if (mkdtemp(pattern.data()) == nullptr)
        abort();
    m_base = QFile::decodeName(pattern);
    QByteArray settings = "[drives]\n";
    for (const Drive& drive : drives) {
        QDir().mkpath(root(drive.letter));
        // Each drive adds two lines, such as "C=<base>/drive-c" and "C.type=<number of its type>".
        settings += QString(drive.letter).toUtf8() + '=' + native(root(drive.letter)) + '\n';
        settings +=
            QString(drive.letter).toUtf8() + ".type=" + QByteArray::number(int(drive.type)) + '\n';
    }
    const QString settings_path = m_base + QStringLiteral("/settings.ini");
    if (!write(settings_path, settings))
        abort();
    m_settings = std::make_unique<IniSettingsStore>(settings_path);
    m_fs = std::make_unique<LinuxDosFs>(*m_settings, m_volumes);
}

FuzzDrives::~FuzzDrives() {
    // Runs in the destructor body, which comes before member destruction, so the file system is
    // gone before its folders are deleted.
    m_fs.reset();
    QDir(m_base).removeRecursively();
}

QString FuzzDrives::root(QChar letter) const {
    return m_base + QStringLiteral("/drive-") + letter.toLower();
}

QMap<QByteArray, QByteArray> FuzzDrives::snapshot(const QString& host_folder, bool with_times) {
    QMap<QByteArray, QByteArray> entries;
    walked = &entries;
    walked_times = with_times;
    walked_prefix = native(host_folder).size();
    // FTW_PHYS reports links without following them. The 16 caps how many descriptors nftw holds
    // open at once.
    nftw(native(host_folder).constData(), note_entry, 16, FTW_PHYS);
    // Cleared so that no pointer to the returned map's local outlives this call.
    walked = nullptr;
    return entries;
}

void FuzzDrives::empty(const QString& host_folder) {
    emptied_root = native(host_folder);
    nftw(emptied_root.constData(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

bool FuzzDrives::write(const QString& host_path, const QByteArray& content) {
    QFile file(host_path);
    // Truncate drops any longer old content; a short write also counts as failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

} // namespace zr
