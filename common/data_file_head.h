#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

namespace zr {

class DosFs;

// The start of a data file, at most max_size bytes of it. Of a larger file only the lines that
// end within those bytes are given, so that no value is ever read cut off. path_access for
// anything but a regular file, else the error of the read.
Result<QByteArray> read_data_file_head(const DosFs& fs, const QString& path, qint64 max_size);

// The lines of bytes that end within its first max_size bytes; all of bytes when it is no
// longer than that.
QByteArray complete_lines_within(const QByteArray& bytes, qint64 max_size);

} // namespace zr
