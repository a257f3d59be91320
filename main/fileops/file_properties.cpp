/*
 * Reads and changes an entry's attributes and requests a new date and time for it. apply writes
 * only the settable attribute bits, then turns the typed fields into a moment and passes the
 * entry's full path with that moment to a DateTimeRequest built from the launcher and program
 * directory. The parsing helpers accept only ASCII digit groups, so letters, signs or empty parts
 * leave the typed moment empty.
 */
#include "file_properties.h"

#include "main/fileops/date_time_request.h"

#include "common/dos_fs.h"
#include "common/file_attributes.h"

#include <QRegularExpression>

namespace zr {

namespace {

// Only these four bits are ever written; a directory bit or any other bit in the ticked value is
// dropped.
constexpr std::uint32_t settable = attr::read_only | attr::hidden | attr::system | attr::archive;

// The digit groups of a field parted by the separators, each of 1 to max_digits digits.
std::optional<QStringList> digit_groups(const QString& text, const QRegularExpression& separators,
                                        int max_digits) {
    // For example, "05.3.2024" split at dots gives "05", "3" and "2024"; "1..2" has an empty group
    // and fails; spaces around a group are trimmed.
    QStringList groups = text.split(separators);
    for (QString& group : groups) {
        group = group.trimmed();
        if (group.isEmpty() || group.size() > max_digits)
            return std::nullopt;
        for (const QChar c : group)
            if (c < u'0' || c > u'9')
                return std::nullopt;
    }
    return groups;
}

std::optional<QDate> typed_date(const QString& text) {
    static const QRegularExpression dot(QStringLiteral("\\."));
    const std::optional<QStringList> groups = digit_groups(text, dot, 4);
    // Day and month take one or two digits and the year one, two or four; a three-digit year
    // fails.
    if (!groups || groups->size() != 3 || groups->at(0).size() > 2 || groups->at(1).size() > 2 ||
        groups->at(2).size() == 3)
        return std::nullopt;
    int year = groups->at(2).toInt();
    // Short years below 30 fall after 2000: "7" and "07" give 2007, while "45" gives 1945.
    if (groups->at(2).size() <= 2)
        year += year < 30 ? 2000 : 1900;
    const QDate date(year, groups->at(1).toInt(), groups->at(0).toInt());
    // QDate rejects impossible days, so "31.2.2024" gives no date.
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QTime> typed_time(const QString& text) {
    static const QRegularExpression colon_or_dot(QStringLiteral("[:.]"));
    const std::optional<QStringList> groups = digit_groups(text, colon_or_dot, 2);
    // Two groups mean zero seconds, e.g. "9.5" is 09:05:00; four or more groups fail.
    if (!groups || groups->size() < 2 || groups->size() > 3)
        return std::nullopt;
    const QTime time(groups->at(0).toInt(), groups->at(1).toInt(),
                     groups->size() == 3 ? groups->at(2).toInt() : 0);
    // QTime rejects out-of-range values such as "24:00".
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

} // namespace

FileProperties::FileProperties(DosFs& fs, Launcher& launcher, QString program_dir)
    : m_fs(fs), m_launcher(launcher), m_program_dir(std::move(program_dir)) {}

// value_or(0) makes a failed read look the same as no attribute set.
std::uint32_t FileProperties::attributes(const QString& name) const {
    // An empty name would read the current folder itself.
    return name.isEmpty() ? 0 : m_fs.attributes(name).value_or(0);
}

Status FileProperties::apply(const FilePropertiesChoice& choice) {
    // This is checked first, so nothing is changed when there is no name.
    if (choice.name.isEmpty())
        return ErrorCode::bad_file_name;
    Status result;
    if (choice.attributes_changed)
        result = m_fs.set_attributes(choice.name, choice.attributes & settable);
    if (choice.change_date_time) {
        // A ticked "Aktuell" skips parsing; both that and an unreadable field send nullopt as the
        // moment.
        const std::optional<QDateTime> moment =
            choice.present_moment ? std::nullopt : typed_moment(choice.date_text, choice.time_text);
        // zrtask runs in the program directory, so the name goes over with its folder.
        const QString path = m_fs.full_path(choice.name).value_or(choice.name);
        const Status requested =
            DateTimeRequest(m_fs, m_launcher, m_program_dir).send(path, moment);
        // Only a result that is still a success is replaced, so a failure from setting attributes
        // is what gets returned.
        if (result)
            result = requested;
    }
    return result;
}

QString FileProperties::carried_name(const std::optional<QString>& item_text) {
    // For example, "C:" or "D:\DATA" stands for a drive and gives an empty name, while "a.txt" is
    // carried as it is.
    if (!item_text || (item_text->size() >= 2 && item_text->at(1) == u':'))
        return {};
    return *item_text;
}

std::optional<QDateTime> FileProperties::typed_moment(const QString& date_text,
                                                      const QString& time_text) {
    const std::optional<QDate> date = typed_date(date_text);
    const std::optional<QTime> time = typed_time(time_text);
    if (!date || !time)
        return std::nullopt;
    const QDateTime moment(*date, *time);
    return moment.isValid() ? std::optional<QDateTime>(moment) : std::nullopt;
}

} // namespace zr
