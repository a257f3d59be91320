#pragma once

#include "tests/support/temp_drives.h"

#include <cstdint>

namespace zr::test {

// Free space of a temporary drive as the chart measures it: 512-byte clusters, so that a
// unit of 1,024,000 bytes is 2,000 clusters.
inline void set_free_units(TempDrives& drives, QChar letter, std::int64_t units) {
    VolumeFigures figures;
    figures.fragment_size = 512;
    figures.available_blocks = std::uint64_t(units) * 2000;
    figures.total_blocks = figures.available_blocks * 2;
    drives.volumes().set_figures(drives.root(letter), figures);
}

// Free space beyond 2,147,483,647 bytes, in 4096-byte clusters.
inline void set_free_bytes(TempDrives& drives, QChar letter, std::uint64_t bytes) {
    VolumeFigures figures;
    figures.fragment_size = 4096;
    figures.available_blocks = bytes / 4096;
    figures.total_blocks = figures.available_blocks * 2;
    drives.volumes().set_figures(drives.root(letter), figures);
}

constexpr std::uint64_t gib = 1024ull * 1024 * 1024;

} // namespace zr::test
