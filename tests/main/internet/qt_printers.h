#pragma once

#include "main/internet/upload_loop.h"

#include <QString>

#include <ostream>

// Readable failure output for the texts the upload tests compare.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zr {

inline void PrintTo(const NotSent& file, std::ostream* out) {
    *out << '{' << '"' << file.name.toStdString() << "\", " << static_cast<int>(file.reason) << '}';
}

} // namespace zr
