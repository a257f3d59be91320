#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zr {

class DosFs;

// The text the print command makes of a file: every line, ended at CR or CR LF, followed by
// CR LF, the bytes read in the system's code page.
QString print_text_of(const QByteArray& content);

// What the print command of the file pane takes from the selected entry.
struct PrintSource {
    QString text;
    // A FIFO, device or socket: never read, and nothing is printed.
    bool special = false;
};

// The print text of the named entry of the current folder; an empty text when nothing is
// named or the file cannot be read.
PrintSource read_print_source(const DosFs& fs, const std::optional<QString>& name);

// The text as it goes to the printer: CR LF, CR, LF and the document's paragraph marks each
// become one line break, and control characters other than the tab a visible dot, so that a
// binary file prints as a readable page.
QString printed_form(const QString& text);

} // namespace zr
