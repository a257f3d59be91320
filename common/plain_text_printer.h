#pragma once

#include <QString>

class QPrinter;

namespace zr {

// Prints a text as it stands, page by page, in the printer's own font and margins, with no
// header, footer or page numbers of its own.
class PlainTextPrinter {
public:
    // False when the printer cannot start a job.
    static bool print(QPrinter& printer, const QString& text);
};

} // namespace zr
