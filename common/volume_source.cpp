/*
 * Reads a drive's volume through the VolumeSource interface: the mount list finds the file system
 * behind the drive's folder, statvfs figures give space and geometry, and the device's label and
 * UUID fill in what the drive's own settings leave empty.
 */
#include "volume_source.h"

#include "host_path.h"
#include "volume_serial.h"

#include <algorithm>

namespace zr {

std::optional<MountInfo> mount_holding(const QList<MountInfo>& mounts, const QString& host_path) {
    std::optional<MountInfo> best;
    for (const MountInfo& mount : mounts) {
        if (!HostPath::is_within(mount.mount_point, host_path))
            continue;
        // With ">=" a later mount of equal length replaces an earlier one, so the last mounted
        // wins a tie.
        if (!best || mount.mount_point.size() >= best->mount_point.size())
            best = mount;
    }
    return best;
}

Result<VolumeInfo> volume_of(const VolumeSource& volumes, const DriveInfo& drive) {
    constexpr std::uint64_t max_clusters = 0xFFFFFFFFu;
    const Result<VolumeFigures> figures = volumes.figures(drive.host_root);
    if (!figures)
        return figures.error() == ErrorCode::file_not_found ? ErrorCode::disk_not_ready
                                                            : figures.error();
    const std::optional<MountInfo> mount = mount_holding(volumes.mounts(), drive.host_root);
    // The drive's configured device comes first, then the holding mount's source.
    const QString device = !drive.device.isEmpty() ? drive.device
                           : mount                 ? mount->source
                                                   : QString();
    VolumeInfo volume;
    volume.file_system = mount ? mount->fs_type : QString();
    volume.label = !drive.label.isEmpty() ? drive.label : volumes.label(device);
    volume.serial = volume_serial(volume.file_system, volumes.uuid(device), figures->fsid);
    volume.free_bytes = figures->available_blocks * figures->fragment_size;
    volume.total_bytes = figures->total_blocks * figures->fragment_size;
    // A cluster here is one fragment counted in 512-byte sectors: 4096 gives 8, and a size below
    // 512 still gives 1.
    volume.sectors_per_cluster =
        std::max<std::uint32_t>(1, std::uint32_t(figures->fragment_size / 512));
    // Cluster counts are capped at 0xFFFFFFFF so they fit 32 bits.
    volume.free_clusters = std::uint32_t(std::min(figures->available_blocks, max_clusters));
    volume.total_clusters = std::uint32_t(std::min(figures->total_blocks, max_clusters));
    return volume;
}

} // namespace zr
