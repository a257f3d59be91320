#pragma once

#include "common/result.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace zr {

class DosFs;
class Launcher;

// What "Ok" of the file-properties dialog is to do.
struct FilePropertiesChoice {
    QString name{};                  // a bare name of the current directory
    bool attributes_changed = false; // the change marker
    std::uint32_t attributes = 0;    // the ticked boxes
    bool change_date_time = false;
    bool present_moment = false;
    QString date_text{}; // day.month.year
    QString time_text{}; // hour:minute:second
};

// The attributes of an entry of the current directory and the request for its new date and
// time.
class FileProperties {
public:
    // The services must outlive this; program_dir ends in "\".
    FileProperties(DosFs& fs, Launcher& launcher, QString program_dir);

    // The entry's attribute value; 0 for no name or one that cannot be read.
    std::uint32_t attributes(const QString& name) const;
    // Sets the ticked attributes when the marker says so, then requests the date and time: the
    // typed moment, or the present one when "Aktuell" is ticked or a field cannot be read.
    // Every step is tried; the first failure, or bad_file_name with nothing done for no name.
    Status apply(const FilePropertiesChoice& choice);

    // The name the dialog carries for the selected item's text: empty for none and for an item
    // that stands for a drive.
    static QString carried_name(const std::optional<QString>& item_text);
    // The typed date (day.month.year, a two-digit year between 1930 and 2029) and time
    // (hours, minutes and optional seconds, parted by ":" or ".") as a local moment; empty
    // when either cannot be read.
    static std::optional<QDateTime> typed_moment(const QString& date_text,
                                                 const QString& time_text);

private:
    DosFs& m_fs;
    Launcher& m_launcher;
    QString m_program_dir;
};

} // namespace zr
