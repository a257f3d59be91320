/*
 * Formats numbers and times in fixed German forms for display. DateTimeTexts keeps the last text
 * it built and rebuilds it only when the minute changes.
 */
#include "display_text.h"

#include <cstdio>

namespace zr {

QString dotted_number(qint64 value) {
    // Written from the right; a sign is never shown.
    quint64 rest = value < 0 ? 0 - quint64(value) : quint64(value);
    char text[32];
    int at = sizeof text;
    int digits = 0;
    do {
        // A dot goes in before every fourth, seventh and later digit counted from the right:
        // 1234567 is written as 7,6,5 then ".", 4,3,2 then ".", 1.
        if (digits > 0 && digits % 3 == 0)
            text[--at] = '.';
        text[--at] = char('0' + rest % 10);
        rest /= 10;
        ++digits;
    } while (rest != 0);
    return QString::fromLatin1(text + at, qsizetype(sizeof text) - at);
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

const QString& DateTimeTexts::text(const QDateTime& local_time) {
    if (!local_time.isValid()) {
        m_valid = false;
        m_text.clear();
        return m_text;
    }
    const int offset = local_time.offsetFromUtc();
    const qint64 msecs = local_time.toMSecsSinceEpoch() + qint64(offset) * 1000;
    // Rounds toward minus infinity, so a local time 1 ms before the epoch falls in minute -1, not
    // minute 0.
    const qint64 minute = msecs / 60000 - (msecs % 60000 < 0 ? 1 : 0);
    // The offset is compared too, since the same minute under another UTC offset shows a different
    // clock time.
    if (!m_valid || minute != m_minute || offset != m_offset) {
        m_text = date_time_text(local_time);
        m_minute = minute;
        m_offset = offset;
        m_valid = true;
    }
    return m_text;
}

} // namespace zr
