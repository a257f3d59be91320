#pragma once

#include "main/fileops/copy_destination.h"
#include "main/fileops/tree_walk.h"

#include "common/error_code.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zr {

class DosFs;

// What one copy pass works on, as the user confirmed it: the names in list order, the source
// folder S (ending in "\"), the destination text as typed (a relative text is taken from S)
// and the move flag.
struct CopyJob {
    QStringList names;
    QString source_folder;
    QString destination_text;
    bool move = false;
};

// A copy job in host terms, taken from the drive layer when the user confirmed; the pass asks
// the drive layer nothing more, so it may run on a worker thread.
struct CopyPlan {
    QStringList names;
    bool move = false;
    // The source folder as a DOS path ending in "\", and on the host.
    QString source;
    QString source_host;
    // The destination folder as resolved (ending in "\") for the labels until it is made.
    QString destination;
    // Its host path as far as it exists, matched without regard to case.
    QString destination_host;
    // Where the pass finds or makes it; the error instead when the drive layer gave none.
    Result<DestinationPlan> destination_plan = ErrorCode::path_not_found;
    // The walks' rules without the crossing question, which the pass asks of its progress.
    TreeWalk::Rules walk_rules;

    // The destination on the host: as it exists, else where the pass is to make it; empty when
    // the drive layer gave no plan.
    QString target_host() const;
    // The host paths of the entries the pass reads and writes: each named entry of the source
    // folder and its copy in the destination.
    QStringList used_paths() const;
};

CopyPlan plan_copy(const DosFs& fs, const CopyJob& job);

} // namespace zr
