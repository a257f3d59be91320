#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zr::ini {

// The lines of an INI file in UTF-8, ended by LF or CR LF; every CR is dropped.
QStringList lines_of(const QByteArray& bytes);
// The file of the lines, each ended by LF.
QByteArray bytes_of(const QStringList& lines);

// The value of section/key in the lines of an INI file; empty when absent.
std::optional<QString> find_value(const QStringList& lines, const QString& section,
                                  const QString& key);
// Every key of a section in file order.
QStringList section_keys(const QStringList& lines, const QString& section);
// The lines with section/key set to value; other lines stay as they were.
QStringList with_value(QStringList lines, const QString& section, const QString& key,
                       const QString& value);

} // namespace zr::ini
