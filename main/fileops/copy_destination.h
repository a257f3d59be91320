#pragma once

#include "common/result.h"

#include <QString>
#include <QStringList>

namespace zr {

class DosFs;

// The destination folder of a copy: the text, with "\" appended when it does not end with one.
QString destination_folder(const QString& text);

// The destination folder as an absolute path ending in "\". A relative text is taken from the
// source folder (the active pane's), a rooted text without a drive on the source folder's
// drive, a drive-relative text on another drive from that drive's current directory; ".." stops
// at the root. path_not_found for an empty text, bad_drive for an unmapped drive.
Result<QString> resolve_destination(const DosFs& fs, const QString& source_folder,
                                    const QString& text);

// Where a copy goes, taken from the drive layer when the copy is confirmed: the drive's host
// root and the folders below it, which the pass finds or makes on its own.
struct DestinationPlan {
    QChar drive;
    QString root_host;
    QStringList parts;
};

// The destination as the pass made it: as named on disk (ending in "\") and on the host.
struct MadeDestination {
    QString folder;
    QString host;
};

// The plan for the absolute destination folder: bad_drive for an unmapped drive,
// disk_not_ready for one whose medium is missing.
Result<DestinationPlan> plan_destination(const DosFs& fs, const QString& folder);

// Makes the destination folder and every missing folder on the way to it; an existing folder
// whose name differs only in case is taken as it is. Asks the drive layer nothing, so it may
// run off the window's thread. The error every copy into it would fail with: path_not_found
// for a file in the way, disk_not_ready, or the host's own for a folder it cannot make.
Result<MadeDestination> make_destination(const DestinationPlan& plan);

// The destination of a drop onto a pane: the pane's folder followed by the item under the
// pointer when that item is a folder there, else the pane's folder itself.
QString drop_destination(const DosFs& fs, const QString& pane_folder, const QString& hovered_item);

} // namespace zr
