/*
 * Runs a whole-drive name search behind the search window and drives its captions and result rows.
 * search starts the recursive visit at the drive root through its host path. visit walks folders
 * depth first and buffers matching files in m_pending, and flush_rows hands them to the
 * SearchWindow in batches. m_search_flag serves as the cancel signal: exit and close clear it
 * while visit pumps events, and the walk unwinds at the next check.
 */
#include "file_search.h"

#include "common/host_search_folder.h"

#include "common/desktop.h"
#include "common/display_text.h"
#include "common/dos_fs.h"
#include "common/list_order.h"

#include <algorithm>
#include <utility>

namespace zr {

namespace {

const QString search_text = QStringLiteral("&Suchen");
const QString new_search_text = QStringLiteral("&Neue Suche");
const QString close_text = QString::fromUtf8("S&chließen");
const QString cancel_text = QStringLiteral("Abbrechen");

// The folder as a prefix of its entries: "C:\" stays, "C:\a" becomes "C:\a\".
QString prefix_of(const QString& folder) {
    return folder.size() <= 3 ? folder : folder + u'\\';
}

} // namespace

QString search_size_text(std::int64_t length) {
    // Lengths below 1024 show as 1; for example, 500 bytes and 1536 bytes both give " 1".
    return u' ' + dotted_number(std::max<std::int64_t>(length, 1024) / 1024);
}

FileSearch::FileSearch(const DosFs& fs, Desktop& desktop, SearchWindow& window,
                       std::int64_t capacity)
    : m_fs(fs), m_desktop(desktop), m_window(window), m_capacity(capacity),
      m_search_caption(search_text), m_exit_caption(close_text), m_folder(fs.current_directory()) {}

QChar FileSearch::drive() const {
    return m_folder.isEmpty() ? QChar() : m_folder.at(0).toUpper();
}

bool FileSearch::change_drive(QChar letter) {
    if (m_running || !m_fs.drive_ready(letter))
        return false;
    const QString folder = m_fs.current_directory(letter);
    // A drive whose current directory is no folder is refused, and m_folder stays as it was.
    if (!m_fs.is_folder(folder))
        return false;
    m_folder = folder;
    return true;
}

FileSearch::Focus FileSearch::search(const QString& pattern) {
    if (m_running)
        return Focus::none;
    // Every search starts at the drive root, whatever folder was shown.
    m_folder = QString(drive()) + QStringLiteral(":\\");
    // The caption doubles as state: after a finished search, the same button resets the window
    // instead of searching.
    if (m_search_caption == new_search_text) {
        reset();
        return Focus::pattern;
    }
    m_running = true;
    m_exit_caption = cancel_text;
    m_window.show_search_state();
    m_pattern = NamePattern(pattern);
    HostSearchFolder::start_walk();
    // Clearing the timestamp makes the first visit pump events at once.
    m_last_pump.reset();
    // Without a host path for the root nothing is walked, yet the captions still switch to the
    // finished state.
    if (const Result<QString> host = m_fs.host_path(m_folder))
        (void)visit(m_folder, *host);
    flush_rows();
    m_running = false;
    m_search_caption = new_search_text;
    m_exit_caption = close_text;
    m_window.show_search_state();
    return Focus::search_button;
}

bool FileSearch::exit() {
    if (m_exit_caption == close_text)
        return true;
    m_search_flag = false;
    return false;
}

bool FileSearch::close() {
    if (!m_running)
        return true;
    m_search_flag = false;
    m_close_pending = true;
    return false;
}

bool FileSearch::visit(const QString& folder, const QString& host_folder) {
    m_search_flag = true;
    // Events run at most every pump_interval_ms, so that a tree of small folders is not
    // spent on painting; nothing can clear the flag between two pumps.
    const qint64 now = m_desktop.steady_ms();
    if (!m_last_pump || now - *m_last_pump >= pump_interval_ms) {
        m_last_pump = now;
        flush_rows();
        m_desktop.pump_events();
        if (!m_search_flag)
            return false;
    }
    HostSearchFolder content;
    if (!content.read(host_folder, m_pattern))
        return true; // a folder that cannot be read is passed over
    const QString prefix = prefix_of(folder);
    QStringList folders = content.folders();
    sort_in_list_order(folders);
    // Folders recurse in reverse list order, and a false from any child ends every level above it
    // at once.
    for (qsizetype k = folders.size(); k > 0 && m_search_flag; --k) {
        const QString& name = folders[k - 1];
        if (m_fs.may_walk_into(prefix + name) &&
            !visit(prefix + name, HostSearchFolder::child(host_folder, name)))
            return false;
    }
    QList<HostSearchFolder::File> files = content.files();
    sort_in_list_order(files, [](const HostSearchFolder::File& file) -> const QString& {
        return file.name;
    });
    for (const HostSearchFolder::File& file : files) {
        // m_row_count counts buffered and flushed rows alike. Because the test comes before the
        // append, the list ends with exactly m_capacity rows.
        if (m_row_count >= m_capacity) {
            m_desktop.message_box(
                QStringLiteral("Das Listenfeld ist voll. Die Suche wird abgebrochen."),
                QStringLiteral("Zonderel"), MessageButtons::ok);
            m_search_flag = false;
            return false;
        }
        m_pending.append(
            {prefix + file.name, search_size_text(file.size), date_time_text(file.modified)});
        ++m_row_count;
    }
    return true;
}

void FileSearch::flush_rows() {
    if (!m_pending.isEmpty())
        m_window.add_rows(std::exchange(m_pending, {}));
}

void FileSearch::reset() {
    m_window.remove_rows();
    m_pending.clear();
    m_row_count = 0;
    m_search_flag = false;
    m_search_caption = search_text;
    m_exit_caption = close_text;
    m_folder = m_fs.current_directory();
    m_window.show_search_state();
}

} // namespace zr
