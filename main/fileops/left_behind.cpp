/*
 * Builds the single report after a pass that left entries behind. It starts with a singular or
 * plural count line that says "Einträge" when any entry is a folder and "Dateien" otherwise. It
 * then gives up to left_behind_named paths, each with its reason.
 */
#include "left_behind.h"

#include <algorithm>

namespace zr {

std::optional<QString> left_behind_message(const QList<LeftBehind>& left) {
    if (left.isEmpty())
        return std::nullopt;
    const bool any_folder =
        std::any_of(left.begin(), left.end(), [](const LeftBehind& entry) { return entry.folder; });
    const qsizetype count = left.size();
    QString text;
    if (count == 1)
        text = any_folder ? QStringLiteral("1 Eintrag wurde nicht kopiert:")
                          : QStringLiteral("1 Datei wurde nicht kopiert:");
    else
        text = (any_folder ? QStringLiteral("%1 Einträge wurden nicht kopiert:")
                           : QStringLiteral("%1 Dateien wurden nicht kopiert:"))
                   .arg(count);
    text += u'\n';
    for (qsizetype index = 0; index < count && index < left_behind_named; ++index) {
        const LeftBehind& entry = left.at(index);
        text += u'\n' + entry.path + QStringLiteral(" (") + entry.reason + u')';
    }
    // With 7 entries and 5 named this adds "und 2 weitere"; with 5 or fewer the difference is not
    // positive and nothing is added.
    if (const qsizetype more = count - left_behind_named; more > 0)
        text += QStringLiteral("\nund %1 weitere").arg(more);
    return text;
}

} // namespace zr
