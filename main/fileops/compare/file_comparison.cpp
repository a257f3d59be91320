/*
 * Compares two files line by line through LineReaders and passes each differing pair to the sink,
 * numbered and made printable. Lines that lie whole in both buffers are compared in one step.
 * Longer lines are compared piece by piece, keeping only the first shown_line_limit bytes of each
 * for display. maybe_pump calls the sink's pump when pump_interval_ms has passed, reading the
 * clock only every 64 pairs or every MiB read. A cancel request is checked only after a pump.
 */
#include "file_comparison.h"

#include "main/fileops/compare/line_reader.h"

#include "common/dos_fs.h"
#include "common/windows1252.h"

#include <algorithm>
#include <cstring>

namespace zr {

namespace {

// The clock is read only every so many pairs or bytes; reading it for every pair would cost
// more than comparing short lines.
constexpr int pairs_per_clock_check = 64;
constexpr qint64 bytes_per_clock_check = 1 << 20;

// The start of a line, kept for its result line.
struct LineHead {
    QByteArray bytes;
    bool cut = false;

    // Example: with a limit of 100, 90 bytes kept and a 20-byte piece, 10 bytes are appended and
    // cut is set; bytes never grow past the limit.
    void add(std::string_view piece) {
        const qsizetype room = FileComparison::shown_line_limit - bytes.size();
        const auto size = static_cast<qsizetype>(piece.size());
        if (size > room)
            cut = true;
        bytes.append(piece.data(), std::min(size, room));
    }
};

bool is_special(const DosFs& fs, const QString& name) {
    const Result<DirEntry> entry = fs.entry(name);
    return entry && entry->is_special;
}

// Opens the file for the reader; one that cannot be opened leaves the reader without lines.
bool open(const DosFs& fs, LineReader& reader, const QString& name) {
    const Result<QString> host = fs.host_path_for_reading(name);
    return host && reader.open(*host);
}

} // namespace

FileComparison::FileComparison(const DosFs& fs, ComparisonSink& sink) : m_fs(fs), m_sink(sink) {}

QString FileComparison::result_line(qint64 line, const QByteArray& text, bool cut) {
    QString shown = decode_windows1252(text);
    for (QChar& c : shown)
        if (c != u'\t' && c.category() == QChar::Other_Control)
            c = QChar(0x00B7);
    if (cut)
        shown += QChar(0x2026);
    return u' ' + QString::number(line) + QStringLiteral(": ") + shown;
}

ComparisonEnd FileComparison::run(const QString& first, const QString& second) {
    ComparisonEnd end;
    // A special file ends the comparison before either file is opened.
    for (const QString& name : {first, second})
        if (is_special(m_fs, name)) {
            end.special_file = name;
            return end;
        }
    LineReader one;
    LineReader two;
    // A file that cannot be opened gives no lines, and end.identical then stays false.
    const bool first_open = open(m_fs, one, first);
    const bool second_open = open(m_fs, two, second);

    m_pumped = true; // a request made before the start counts as well
    // An invalid timer makes the first maybe_pump pump at once.
    m_since_pump.invalidate();
    bool difference = false;
    for (;;) {
        if (m_pumped) {
            m_pumped = false;
            if (m_sink.cancel_requested()) {
                end.cancelled = true;
                break;
            }
        }
        // lines counts up before the end check, so when a file ends it is one past the last pair
        // compared.
        ++end.lines;
        // Lines left in one file after the other ends are not reported one by one; only identical
        // shows the difference.
        if (one.at_end() || two.at_end())
            break;
        bool one_done = false;
        bool two_done = false;
        std::string_view a = one.next_piece(one_done);
        std::string_view b = two.next_piece(two_done);
        if (one_done && two_done) {
            // Both lines whole in their buffers: the usual case.
            if (a != b) {
                m_sink.add_difference(
                    result_line(end.lines, QByteArray(a.data(), a.size()), false),
                    result_line(end.lines, QByteArray(b.data(), b.size()), false));
                difference = true;
            }
        } else {
            LineHead head_a;
            LineHead head_b;
            bool equal = true;
            for (;;) {
                if (a.empty() && !one_done)
                    a = one.next_piece(one_done);
                if (b.empty() && !two_done)
                    b = two.next_piece(two_done);
                if (a.empty() && b.empty())
                    break;
                std::size_t n = std::min(a.size(), b.size());
                // One line's pieces are exhausted while the other's go on; the rest of the longer
                // line still goes into its head.
                if (n == 0) {
                    // One line has ended, the other goes on.
                    equal = false;
                    head_a.add(a);
                    head_b.add(b);
                    a = {};
                    b = {};
                    continue;
                }
                // After the first mismatch the loop still reads both lines to their ends, so the
                // next pair starts at a line boundary.
                if (equal && std::memcmp(a.data(), b.data(), n) != 0)
                    equal = false;
                head_a.add(a.substr(0, n));
                head_b.add(b.substr(0, n));
                a.remove_prefix(n);
                b.remove_prefix(n);
            }
            if (!equal) {
                m_sink.add_difference(result_line(end.lines, head_a.bytes, head_a.cut),
                                      result_line(end.lines, head_b.bytes, head_b.cut));
                difference = true;
            }
        }
        maybe_pump(one.bytes_read() + two.bytes_read());
    }
    end.identical =
        first_open && second_open && !end.cancelled && !difference && one.at_end() && two.at_end();
    return end;
}

// A full timer check is done only every pairs_per_clock_check pairs or after bytes_per_clock_check
// more bytes, whichever comes first.
void FileComparison::maybe_pump(qint64 bytes_read) {
    if (m_since_pump.isValid()) {
        if (++m_pairs_since_check < pairs_per_clock_check &&
            bytes_read - m_bytes_at_check < bytes_per_clock_check)
            return;
        m_pairs_since_check = 0;
        m_bytes_at_check = bytes_read;
        if (m_since_pump.elapsed() < pump_interval_ms)
            return;
    }
    m_sink.pump();
    m_pumped = true;
    m_since_pump.start();
}

} // namespace zr
