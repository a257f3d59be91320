#pragma once

#include "common/result.h"

#include <QString>

#include <string_view>
#include <vector>

namespace zr {

// Reads a regular file line by line in pieces, so that a line of any length takes no more
// memory than the buffer. A line ends at CR LF, CR or LF; the end of the file ends the last
// line. Anything but a regular file is refused before it is opened.
class LineReader {
public:
    explicit LineReader(std::size_t buffer_size = 1 << 20);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // path_access for a FIFO, device, socket or folder; the host's error when it cannot open.
    // A reader that did not open has no lines.
    Status open(const QString& host_path);
    // Whether no line is left; only asked between lines.
    bool at_end();
    // The next piece of the current line, valid until the next call. line_ended is set with
    // its last piece; a piece is empty only then.
    std::string_view next_piece(bool& line_ended);
    // The bytes read from the file so far.
    qint64 bytes_read() const { return m_bytes_read; }

private:
    bool fill();
    void skip_pending_lf();

    int m_fd = -1;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_eof = false;
    bool m_after_cr = false;
    qint64 m_bytes_read = 0;
};

} // namespace zr
