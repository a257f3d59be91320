/*
 * Implements the full disk: a small tmpfs on the host folder is filled with one hidden filler file
 * so that only the given room stays free, and disarm() empties it again with a depth-first walk
 * that keeps the mount point itself.
 */
#include "full_tmpfs.h"

#include "tests/support/small_tmpfs.h"

#include <QFile>

#include <ftw.h>

namespace zr::soak {

namespace {

// The filler is a hidden name, so that it never meets a name the soak copies.
const QString filler = QStringLiteral(".fuellung");

// The nftw callback: level 0 is the host folder, which stays as the mount point, while every entry
// below it is removed.
int remove_entry(const char* path, const struct stat*, int, struct FTW* walk) {
    return walk->level == 0 ? 0 : remove(path);
}

} // namespace

FullTmpfs::FullTmpfs(const QString& host_folder)
    : m_folder(host_folder), m_tmpfs(std::make_unique<test::SmallTmpfs>(host_folder)) {}

FullTmpfs::~FullTmpfs() = default;

bool FullTmpfs::ready() const {
    return m_tmpfs->mounted();
}

QString FullTmpfs::reason() const {
    return m_tmpfs->reason();
}

QString FullTmpfs::armed() const {
    return QStringLiteral("ENOSPC, Platz für %1 Bytes").arg(m_room);
}

bool FullTmpfs::arm(std::int64_t room) {
    m_room = room;
    // m_room is kept even when the fill fails, so armed() reports the room that was asked for.
    return m_tmpfs->mounted() && m_tmpfs->fill(filler, room);
}

void FullTmpfs::disarm() {
    // FTW_DEPTH visits a folder's contents before the folder, so each folder is already empty when
    // remove reaches it; FTW_PHYS removes links themselves.
    nftw(QFile::encodeName(m_folder).constData(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

bool FullTmpfs::is_own_entry(const QString& relative) const {
    return relative == filler;
}

} // namespace zr::soak
