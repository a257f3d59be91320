/*
 * Turns a confirmed CopyJob into a CopyPlan by asking the drive layer, once, for every DOS and
 * host path the pass will need.
 */
#include "copy_plan.h"

#include "main/fileops/walk_rules.h"

#include "common/dos_fs.h"
#include "common/host_path.h"

namespace zr {

QString CopyPlan::target_host() const {
    // An existing destination wins; with none and no plan either, the result is empty.
    if (!destination_host.isEmpty() || !destination_plan)
        return destination_host;
    return HostPath::joined(destination_plan->root_host, destination_plan->parts);
}

QStringList CopyPlan::used_paths() const {
    QStringList paths;
    const QString target = target_host();
    for (const QString& name : names) {
        // Empty host paths are skipped: two names with both folders known give four paths, with
        // only the source known two.
        if (!source_host.isEmpty())
            paths << HostPath::joined(source_host, {name});
        if (!target.isEmpty())
            paths << HostPath::joined(target, {name});
    }
    return paths;
}

CopyPlan plan_copy(const DosFs& fs, const CopyJob& job) {
    CopyPlan plan;
    plan.names = job.names;
    plan.move = job.move;
    plan.source = destination_folder(job.source_folder);
    plan.source_host = fs.host_path_for_reading(plan.source).value_or(QString());
    const Result<QString> destination = resolve_destination(fs, plan.source, job.destination_text);
    // When resolution fails the typed text still gives a label, and destination_plan carries the
    // error for the pass to report.
    plan.destination = destination ? *destination : destination_folder(job.destination_text);
    plan.destination_host = fs.host_path_for_reading(plan.destination).value_or(QString());
    plan.destination_plan = destination ? plan_destination(fs, *destination)
                                        : Result<DestinationPlan>(destination.error());
    plan.walk_rules = walk_rules(fs, plan.source);
    // Cleared here; CopyPass fills it in from its progress.
    plan.walk_rules.may_cross_into = nullptr;
    return plan;
}

} // namespace zr
