#include "display_text.h"

#include <cstdio>

namespace zr {

QString dotted_number(qint64 value) {
    QString digits = QString::number(value < 0 ? -value : value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char('.'));
    return digits;
}

QString date_time_text(const QDateTime& local_time) {
    if (!local_time.isValid())
        return {};
    // Fixed German forms, never the host locale's; written by hand, since a pane formats
    // one per entry.
    const QDate date = local_time.date();
    const QTime time = local_time.time();
    char text[48];
    const int size = std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", date.day(),
                                   date.month(), date.year(), time.hour(), time.minute());
    return QString::fromLatin1(text, size);
}

} // namespace zr
