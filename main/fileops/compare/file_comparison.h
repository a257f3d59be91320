#pragma once

#include <QElapsedTimer>
#include <QString>

namespace zr {

class DosFs;

// What the comparison loop asks of its window.
class ComparisonSink {
public:
    virtual ~ComparisonSink() = default;
    // The result lines of one differing pair, " 3: text" each.
    virtual void add_difference(const QString& first, const QString& second) = 0;
    // Lets pending events run.
    virtual void pump() = 0;
    // Whether a cancel was asked for since the loop began; answering true takes the request.
    virtual bool cancel_requested() = 0;
};

struct ComparisonEnd {
    // The pairs read, counting the one that found a file at its end.
    qint64 lines = 0;
    bool cancelled = false;
    // No difference, and both files ended at the same line.
    bool identical = false;
    // The file name, when it names a FIFO, device or socket; nothing was compared then.
    QString special_file;
};

// Compares two text files line by line, exactly, to the end of the shorter one. A file that
// cannot be opened has no lines. Events run after the first pair and then every
// pump_interval_ms, and a cancel is looked for after each time they ran.
class FileComparison {
public:
    static constexpr qint64 pump_interval_ms = 33;
    // A result line shows at most this many bytes of its file's line, then "…".
    static constexpr qsizetype shown_line_limit = 10000;

    FileComparison(const DosFs& fs, ComparisonSink& sink);

    ComparisonEnd run(const QString& first, const QString& second);

    // The result line of a file's line: the line number with one leading blank, ": " and the
    // text, control characters but the tab shown as "·".
    static QString result_line(qint64 line, const QByteArray& text, bool cut);

private:
    void maybe_pump(qint64 bytes_read);

    const DosFs& m_fs;
    ComparisonSink& m_sink;
    QElapsedTimer m_since_pump;
    bool m_pumped = false;
    int m_pairs_since_check = 0;
    qint64 m_bytes_at_check = 0;
};

} // namespace zr
