#pragma once

#include <QString>

#include <optional>

namespace zr {

class Desktop;
class DosFs;

// The printing routine: asks for the printer (no print to file, no page range) and prints the
// selected text of the print holder Form26 as one document, followed by a line end. Cancelling
// the printer dialog prints nothing and leaves the pointer alone.
void print_routine(Desktop& desktop);

// datei_drucken and k2_drucken: the named entry of the current folder, read line by line,
// into the holder, all of it selected, then the printing routine. A file that cannot be read
// prints an empty job; a FIFO, device or socket is not read, and a message says so.
void print_file(DosFs& fs, Desktop& desktop, const std::optional<QString>& name);

} // namespace zr
