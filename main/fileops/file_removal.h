#pragma once

#include <QString>

namespace zr {

class DosFs;

// Deletes the file (or link, or special file) at path in place, clearing its attributes first
// when they keep it; false when it stays.
bool remove_file_in_place(DosFs& fs, const QString& path);

} // namespace zr
