#pragma once

#include "common/name_pattern.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <limits>
#include <optional>

namespace zr {

class Desktop;
class DosFs;

// One row of the search's result list: the full path, the size column and the date column.
// Its type column is "Datei" and its picture the image key "Datei".
struct SearchRow {
    QString path;
    QString size;
    QString modified;
};

// The size column: the length in KB, rounded down and at least 1, with one leading blank and
// "." between groups of three digits; 2,500,000 bytes give " 2.441".
QString search_size_text(std::int64_t length);

// What the search asks of its window.
class SearchWindow {
public:
    virtual ~SearchWindow() = default;
    // Appends the rows to the result list.
    virtual void add_rows(QList<SearchRow> rows) = 0;
    virtual void remove_rows() = 0;
    // The captions, the drive or whether a search runs have changed.
    virtual void show_search_state() = 0;
};

// The behaviour of the search window "Suchen": the drive to search with its folder list, the
// search over the whole drive for a name pattern, its cancel, and the button captions that
// tell the state. The walk is the recursive file lister's: sub-folders from the last to the
// first, a folder's files after those below it, events let run at folder visits. It never
// goes through a link, into a pseudo file system or into another drive's root, and passes
// over what it cannot read.
class FileSearch {
public:
    // The most rows the result list holds: its row numbers are ints.
    static constexpr std::int64_t list_capacity = std::numeric_limits<int>::max();
    // Events run at the folder visits, at most this often.
    static constexpr qint64 pump_interval_ms = 33;
    enum class Focus { none, pattern, search_button };

    // The services and the window must outlive the search.
    FileSearch(const DosFs& fs, Desktop& desktop, SearchWindow& window,
               std::int64_t capacity = list_capacity);

    // cmdSearch: "&Suchen" before a search, "&Neue Suche" after one.
    const QString& search_caption() const { return m_search_caption; }
    // cmdExit: "S&chließen", or "Abbrechen" while a search runs.
    const QString& exit_caption() const { return m_exit_caption; }
    bool running() const { return m_running; }
    // The drive of the drive list, and the folder of the folder list that follows it.
    QChar drive() const;
    const QString& folder() const { return m_folder; }

    // A drive chosen in the drive list; false, changing nothing, for a drive without a
    // medium, and while a search runs.
    bool change_drive(QChar letter);
    // cmdSearch: searches the whole drive for the pattern, or after a search resets the
    // window. Returns where the focus goes; a click while a search runs is ignored (none).
    Focus search(const QString& pattern);
    // cmdExit: true when the window is to close; while a search runs, ends it instead.
    bool exit();
    // Closing the window: true when it may close now. While a search runs, ends it and
    // leaves close_pending() set; the window goes once search() has returned.
    bool close();
    bool close_pending() const { return m_close_pending; }

private:
    // One folder visit; false when the walk is to end at once.
    bool visit(const QString& folder, const QString& host_folder);
    void flush_rows();
    void reset();

    const DosFs& m_fs;
    Desktop& m_desktop;
    SearchWindow& m_window;
    std::int64_t m_capacity;
    QString m_search_caption;
    QString m_exit_caption;
    QString m_folder;
    NamePattern m_pattern;
    QList<SearchRow> m_pending;
    std::int64_t m_row_count = 0;
    std::optional<qint64> m_last_pump;
    bool m_search_flag = false;
    bool m_running = false;
    bool m_close_pending = false;
};

} // namespace zr
