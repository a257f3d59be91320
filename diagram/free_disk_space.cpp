/*
 * Works out a drive's free space from its cluster geometry in bytes or in GiB; a drive that cannot
 * be read counts as zero, not as empty.
 */
#include "free_disk_space.h"

#include "common/dos_fs.h"

#include <cstdint>
#include <limits>

namespace zr {

std::optional<double> freediskspace(const DosFs& fs, QChar drive_letter, bool large_disk) {
    const Result<VolumeInfo> volume = fs.volume(drive_letter);
    if (!volume)
        return 0.0;
    if (large_disk)
        return (double(volume->sectors_per_cluster) / 1024) *
               (double(volume->bytes_per_sector) / 1024) * (double(volume->free_clusters) / 1024);
    // Exact in a double: the three factors stay far below 2^53 together.
    const double bytes = double(volume->sectors_per_cluster) * volume->bytes_per_sector *
                         double(volume->free_clusters);
    // For example, 8 sectors of 512 bytes and 600,000 free clusters give 2,457,600,000 bytes,
    // above 2,147,483,647, so the result is empty.
    if (bytes > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return bytes;
}

} // namespace zr
