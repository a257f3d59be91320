/*
 * Makes temporary DOS drives as folders under a fresh base folder, with the settings and volume
 * table that the program's file layer reads. Each letter gets an upper-case folder and a "drives"
 * entry keyed by the lower-case letter, with its type and any label and device. Fixture helpers
 * map a DOS path to a host path through those settings and create entries there; a failed step
 * fails the test and carries on. The file layer is built lazily and can be rebuilt. The destructor
 * drops it, restores the saved directory and removes the tree.
 */
#include "temp_drives.h"

#include "common/dos_path.h"
#include "common/file_attributes.h"
#include "common/host_path.h"
#include "common/linux_dos_fs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <ftw.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zr::test {

namespace {

const QString drives_section = QStringLiteral("drives");

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// Each byte follows from its offset: size 28 gives "abcdefghijklmnopqrstuvwxyzab", so moved or cut
// content shows.
QByteArray pattern_bytes(std::int64_t size) {
    QByteArray bytes(qsizetype(size), '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

void set_host_time(const QString& host_path, const QDateTime& time) {
    const qint64 secs = time.toSecsSinceEpoch();
    // Access and modification times both get the same whole second. AT_SYMLINK_NOFOLLOW sets a
    // link's own time, not its target's.
    struct timespec times[2]{};
    times[0].tv_sec = secs;
    times[1].tv_sec = secs;
    if (utimensat(AT_FDCWD, native(host_path).constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
        ADD_FAILURE() << "cannot set the time of " << host_path.toStdString();
}

// A nonzero return from remove stops the walk.
int remove_entry(const char* path, const struct stat*, int, struct FTW*) {
    return remove(path);
}

// By raw bytes, since the folders hold names that no QString can carry back to the host.
void remove_tree(const QString& folder) {
    // FTW_DEPTH visits contents before their folder, so each folder is empty when removed.
    // FTW_PHYS leaves link targets alone. At most 16 descriptors are open at once.
    nftw(native(folder).constData(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

} // namespace

TempDrives::TempDrives(const QString& letters)
    : m_base(QDir::tempPath() + QStringLiteral("/zr-drives-XXXXXX")) {
    char buffer[PATH_MAX];
    // Saved so the destructor can return there before removing the tree.
    if (getcwd(buffer, sizeof buffer))
        m_saved_directory = buffer;
    VolumeFigures figures;
    // The base reports 1000 free of 5000 blocks of 4096 bytes: 4,096,000 bytes free of 20,480,000.
    figures.available_blocks = 1000;
    figures.fragment_size = 4096;
    figures.total_blocks = 5000;
    figures.fsid = 0x1122334455667788u;
    m_volumes.set_figures(m_base.path(), figures);
    // One ext4 mount over the base folder, so every drive folder lies on it.
    m_volumes.add_mount(
        {m_base.path(), QStringLiteral("ext4"), QStringLiteral("/dev/zr-test"), false});
    for (QChar letter : letters)
        add_drive(letter);
}

TempDrives::~TempDrives() {
    // The file layer goes before the working directory is restored and the folders are removed.
    m_fs.reset();
    if (!m_saved_directory.isEmpty() && chdir(m_saved_directory.constData()) == 0)
        setenv("PWD", m_saved_directory.constData(), 1);
    remove_tree(m_base.path());
}

QString TempDrives::add_drive(QChar letter, const DriveSetup& setup) {
    // Letter 'c' or 'C' gives the key "c" and the folder base/C.
    const QString key = QString(letter.toLower());
    const QString folder = m_base.path() + u'/' + letter.toUpper();
    if (!QDir().mkpath(folder))
        ADD_FAILURE() << "cannot make " << folder.toStdString();
    m_settings.put(drives_section, key, folder);
    m_settings.put(drives_section, key + QStringLiteral(".type"), QString::number(int(setup.type)));
    if (!setup.label.isEmpty())
        m_settings.put(drives_section, key + QStringLiteral(".label"), setup.label);
    if (!setup.device.isEmpty())
        m_settings.put(drives_section, key + QStringLiteral(".device"), setup.device);
    // A medium named by a device is inserted: mounted at its folder.
    const bool medium = setup.type == DriveType::removable || setup.type == DriveType::cdrom;
    if (medium && !setup.device.isEmpty() && !QFileInfo(setup.device).isFile())
        m_volumes.add_mount({folder, QStringLiteral("vfat"), setup.device, true});
    return folder;
}

LinuxDosFs& TempDrives::fs() {
    // References stay valid until rebuild_fs or destruction.
    if (!m_fs)
        m_fs = std::make_unique<LinuxDosFs>(m_settings, m_volumes);
    return *m_fs;
}

LinuxDosFs& TempDrives::rebuild_fs() {
    // A new file layer reads the settings and volume table afresh; references from earlier fs()
    // calls no longer refer to a live object.
    m_fs.reset();
    return fs();
}

QString TempDrives::root(QChar letter) const {
    return m_settings.get(drives_section, QString(letter.toLower()));
}

QString TempDrives::host(const QString& dos_path) const {
    const DosPath path = DosPath::parse(dos_path);
    // A path without a drive fails the test but still returns a joined path.
    if (path.drive.isNull())
        ADD_FAILURE() << "a fixture path needs a drive: " << dos_path.toStdString();
    return HostPath::joined(root(path.drive), path.parts);
}

void TempDrives::make_folder(const QString& dos_path, std::uint32_t attributes) {
    if (!QDir().mkpath(host(dos_path)))
        ADD_FAILURE() << "cannot make folder " << dos_path.toStdString();
    set_host_attributes(host(dos_path), attributes);
}

void TempDrives::make_file(const NewFile& file_to_make) {
    const QString path = host(file_to_make.path);
    QFile file(path);
    // A size of 0 or more writes that many pattern bytes and ignores content; a negative size
    // writes content.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(file_to_make.size >= 0 ? pattern_bytes(file_to_make.size)
                                          : file_to_make.content) < 0) {
        ADD_FAILURE() << "cannot write " << file_to_make.path.toStdString();
        return;
    }
    file.close();
    // The time is set after close, so the write cannot move it.
    if (file_to_make.modified.isValid())
        set_host_time(path, file_to_make.modified);
    // Attributes come last, since read-only takes away write permission.
    set_host_attributes(path, file_to_make.attributes);
}

void TempDrives::make_file(const QString& dos_path, const QByteArray& content) {
    make_file(NewFile{.path = dos_path, .content = content});
}

void TempDrives::make_link(const QString& dos_path, const QString& target) {
    if (symlink(native(target).constData(), native(host(dos_path)).constData()) != 0)
        ADD_FAILURE() << "cannot link " << dos_path.toStdString();
}

void TempDrives::make_fifo(const QString& dos_path) {
    if (mkfifo(native(host(dos_path)).constData(), 0644) != 0)
        ADD_FAILURE() << "cannot make FIFO " << dos_path.toStdString();
}

void TempDrives::make_socket(const QString& dos_path) {
    const QByteArray path = native(host(dos_path));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    // sun_path must also hold the terminating zero, so a path exactly its size is rejected; the
    // zero-filled address leaves the copy terminated.
    const bool fits = std::size_t(path.size()) < sizeof address.sun_path;
    if (fits)
        std::copy(path.begin(), path.end(), address.sun_path);
    // A socket file stays when its descriptor closes.
    if (fd < 0 || !fits ||
        bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        ADD_FAILURE() << "cannot make socket " << dos_path.toStdString();
    if (fd >= 0)
        close(fd);
}

void TempDrives::make_host_file(const QString& dos_folder, const QByteArray& raw_name) {
    // The raw name is appended as bytes, so it reaches the host unchanged.
    const QByteArray path = native(host(dos_folder)) + '/' + raw_name;
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        ADD_FAILURE() << "cannot make host file " << raw_name.toStdString();
    else
        close(fd);
}

QByteArray TempDrives::content(const QString& dos_path) const {
    QFile file(host(dos_path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TempDrives::host_exists(const QString& dos_path) const {
    struct stat info {};
    // lstat, so a dangling link or a special file also counts as existing.
    return lstat(native(host(dos_path)).constData(), &info) == 0;
}

bool TempDrives::user_xattrs_supported() const {
    const QByteArray probe = native(m_base.path() + QStringLiteral("/.xattr-probe"));
    const int fd = open(probe.constData(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0)
        return false;
    close(fd);
    // The probe file is removed whether or not the attribute was set.
    const bool supported = setxattr(probe.constData(), "user.zr-probe", "1", 1, 0) == 0;
    unlink(probe.constData());
    return supported;
}

void TempDrives::set_host_attributes(const QString& host_path, std::uint32_t attributes) {
    const QByteArray path = native(host_path);
    struct stat info {};
    if (lstat(path.constData(), &info) != 0)
        return;
    const bool folder = S_ISDIR(info.st_mode);
    // On a file, read-only clears the write bits and keeps read and execute, so 0644 becomes 0444.
    // A folder keeps its permissions and stores the flag in the attribute instead.
    if (!folder && (attributes & attr::read_only))
        chmod(path.constData(), info.st_mode & 0555);
    const std::uint32_t stored =
        attributes & (attr::hidden | attr::system | attr::archive | (folder ? attr::read_only : 0));
    if (stored == 0)
        return;
    // Stored as "0x" followed by the lower-case hex of the bits; with no bits to store, no
    // attribute is written.
    const QByteArray value = "0x" + QByteArray::number(stored, 16);
    if (setxattr(path.constData(), "user.DOSATTRIB", value.constData(), size_t(value.size()), 0) !=
        0)
        ADD_FAILURE() << "cannot set DOSATTRIB on " << host_path.toStdString();
}

} // namespace zr::test
