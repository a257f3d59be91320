/*
 * Builds the soak's faulting media, a full tmpfs and then a FUSE medium, each on a drive folder
 * that new_drive_folder hands out in call order.
 */
#include "fault_medium.h"

#include "full_tmpfs.h"
#include "fuse_medium.h"

namespace zr::soak {

std::vector<std::unique_ptr<FaultMedium>>
fault_media(const std::function<QString()>& new_drive_folder, std::mt19937_64& random) {
    std::vector<std::unique_ptr<FaultMedium>> media;
    media.push_back(std::make_unique<FullTmpfs>(new_drive_folder()));
    media.push_back(std::make_unique<FuseMedium>(new_drive_folder(), random));
    return media;
}

} // namespace zr::soak
