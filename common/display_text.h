#pragma once

#include <QDateTime>
#include <QString>

namespace zr {

// A size with "." before every group of three digits: 1234567 gives "1.234.567".
QString dotted_number(qint64 value);
// The short date and time without seconds: "24.12.2000 18:30".
QString date_time_text(const QDateTime& local_time);

// date_time_text for the many stamps of one listing; the last text is kept, since the entries
// of a folder often share their minute.
class DateTimeTexts {
public:
    const QString& text(const QDateTime& local_time);

private:
    qint64 m_minute = 0;
    int m_offset = 0;
    bool m_valid = false;
    QString m_text;
};

} // namespace zr
