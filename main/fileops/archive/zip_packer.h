#pragma once

#include "main/fileops/archive/zip_control.h"

namespace zr {

class DosFs;

// The adding of the ZIP control: one entry of a folder, with everything below it, into an
// archive on the host. Links are stored as links, special files are left out, and no folder
// is entered that the drive layer would not walk into.
class ZipPacker {
public:
    explicit ZipPacker(const DosFs& fs) : m_fs(fs) {}

    // Adds source_folder (DOS) + file_name to the archive at archive_host.
    ZipAddResult add(const QString& source_folder, const QString& file_name,
                     const QString& archive_host);

private:
    const DosFs& m_fs;
};

} // namespace zr
