#pragma once

#include <QStringList>

namespace zr {

// The system's filter "desc|pattern|desc|pattern" as Qt's name filters "desc (pattern)";
// "*.*" is shown as "*" and ";" between patterns becomes a blank.
QStringList qt_name_filters(const QString& system_filter);

// The system's default extension as Qt's default suffix: "*.zip" and ".zip" give "zip", and a
// list gives its first; a pattern with a wildcard left ("*.*") gives none.
QString qt_default_suffix(const QString& default_extension);

} // namespace zr
