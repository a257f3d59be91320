/*
 * Converts the system's "|"-separated file filters and default extensions into the forms Qt's file
 * dialogs take.
 */
#include "file_dialog_filter.h"

namespace zr {

QStringList qt_name_filters(const QString& system_filter) {
    const QStringList parts = system_filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are read as description and pattern pairs, and a trailing description without patterns
    // is dropped: "Text|*.txt|All" gives only "Text (*.txt)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            // Only an exact "*.*" is widened; "*.txt" stays as it is.
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

QString qt_default_suffix(const QString& default_extension) {
    QString suffix = default_extension.section(QLatin1Char(';'), 0, 0).trimmed();
    if (suffix.startsWith(QLatin1Char('*')))
        suffix.remove(0, 1);
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    if (suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')))
        return {};
    return suffix;
}

} // namespace zr
