#pragma once

#include "common/result.h"

#include <QString>

namespace zr {

class DosFs;

// The destination folder of a copy: the text, with "\" appended when it does not end with one.
QString destination_folder(const QString& text);

// Whether the destination folder can take copies: an absolute path ("X:\...") of an existing
// folder. Otherwise the error number every copy into it fails with: path_not_found for a
// relative text or a missing folder, bad_drive for an unmapped drive, or the layer's own.
Status check_destination(const DosFs& fs, const QString& folder);

// The destination of a drop onto a pane: the pane's folder followed by the item under the
// pointer when that item is a folder there, else the pane's folder itself.
QString drop_destination(const DosFs& fs, const QString& pane_folder, const QString& hovered_item);

} // namespace zr
