#pragma once

#include <QChar>

#include <optional>

namespace zr {

class DosFs;

// The free space of a drive from its geometry. In normal mode the bytes as a 32-bit count;
// empty when they do not fit (the overflow that switches the chart to large-disk mode). In
// large-disk mode the free space in GiB. A drive that cannot be measured gives 0.
std::optional<double> freediskspace(const DosFs& fs, QChar drive_letter, bool large_disk);

} // namespace zr
