#pragma once

#include "main/fileops/tree_walk.h"

namespace zr {

class DosFs;

// Where a walk of folder (a DOS path) may not go, as the drive layer sees it now: the other
// drives' roots, and the folders a recursive walk may not enter where it would cross onto
// another device. The rules hold on to fs.
TreeWalk::Rules walk_rules(const DosFs& fs, const QString& folder);

// The drive layer's word on a walk going on into host_folder on another device.
bool may_cross_into(const DosFs& fs, const QByteArray& host_folder);

} // namespace zr
