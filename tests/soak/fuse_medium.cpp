/*
 * Puts a fault file system over a backing folder, the host folder plus ".inhalt", and mounts it on
 * the host folder. arm() draws one of three faults from the generator it was handed and sets it to
 * strike after room/8 bytes of a file. disarm() mounts afresh when the drive vanished or heals the
 * faults otherwise, and then empties the backing folder. held_folder() returns the backing folder,
 * so the content can be read while the mount is gone.
 */
#include "fuse_medium.h"

#include "tests/support/fault_fs.h"

#include <QDir>
#include <QFile>

#include <ftw.h>

namespace zr::soak {

namespace {

int remove_entry(const char* path, const struct stat*, int, struct FTW* walk) {
    return walk->level == 0 ? 0 : remove(path);
}

} // namespace

FuseMedium::FuseMedium(const QString& host_folder, std::mt19937_64& random)
    : m_folder(host_folder), m_backing(host_folder + QStringLiteral(".inhalt")), m_random(random) {
    // The backing folder must exist before the file system is mounted over it.
    QDir().mkpath(m_backing);
    m_fs = std::make_unique<test::FaultFs>(m_backing, m_folder);
}

FuseMedium::~FuseMedium() = default;

bool FuseMedium::ready() const {
    return m_fs->mounted();
}

QString FuseMedium::reason() const {
    return m_fs->reason();
}

QString FuseMedium::armed() const {
    return QStringLiteral("%1 nach %2 Bytes einer Datei").arg(m_fault).arg(m_after);
}

bool FuseMedium::arm(std::int64_t room) {
    if (!m_fs->mounted())
        return false;
    // The room is meant for a whole copy, the fault comes in each file: within most files' sizes.
    const std::int64_t after = room / 8;
    m_after = after;
    // The three faults are equally likely; the draw comes from the caller's generator, so the seed
    // decides which fault comes.
    switch (std::uniform_int_distribution<int>(0, 2)(m_random)) {
    case 0:
        m_fault = QStringLiteral("EIO");
        m_fs->fail_writes_with_io_error(after);
        break;
    case 1:
        m_fault = QStringLiteral("ENOSPC");
        m_fs->fail_writes_with_disk_full(after);
        break;
    default:
        m_fault = QStringLiteral("weg");
        m_fs->vanish_after(after);
        break;
    }
    return true;
}

void FuseMedium::disarm() {
    if (!m_fs->mounted())
        return;
    // A vanished mount cannot be healed, only replaced by a fresh one.
    if (vanished())
        bring_back();
    else
        m_fs->heal();
    // Emptying happens in the backing folder, below the fault layer, with the same walk as the
    // tmpfs: children first, the top folder kept.
    nftw(QFile::encodeName(m_backing).constData(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

bool FuseMedium::vanished() {
    // Only the "weg" fault can make the mount go away.
    return m_fs->mounted() && m_fault == QStringLiteral("weg") && m_fs->gone();
}

void FuseMedium::bring_back() {
    // A fresh mount on the same folders; the old one is unmounted first.
    m_fs.reset();
    m_fs = std::make_unique<test::FaultFs>(m_backing, m_folder);
    // With m_fault cleared, vanished() reports false until the next arm() picks "weg".
    m_fault.clear();
}

} // namespace zr::soak
