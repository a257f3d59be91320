#include "fault_medium.h"

#include "full_tmpfs.h"

namespace zr::soak {

std::vector<std::unique_ptr<FaultMedium>>
fault_media(const std::function<QString()>& new_drive_folder) {
    std::vector<std::unique_ptr<FaultMedium>> media;
    media.push_back(std::make_unique<FullTmpfs>(new_drive_folder()));
    return media;
}

} // namespace zr::soak
