/*
 * Resolves chosen or typed targets against the DosFs current drive and directory, for the active
 * pane. Most entry points write m_state.navigate_target and call open_target. That method
 * normalises the target and then goes to the parent, to the root, or to a drive, enters a folder,
 * or starts the target as a file; each listing goes through the host's list_folder. enter_target
 * and probe save the current drive and directory and restore them when an attempt fails. Web
 * addresses go to the html program that WebTypeFiles reports, or else to explorer.
 */
#include "navigation.h"

#include "main/panes/navigation_host.h"
#include "main/panes/web_type_files.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/file_attributes.h"
#include "common/launcher.h"

namespace zr {

namespace {

// address_target returns this for "..", and open_target matches it as a suffix, so ".." and an
// item carrying this marker both go to the parent.
const QString parent_marker = QStringLiteral(".. [übergeordnet]");
const QString dot_dot = QStringLiteral("..");
const QString backslash = QStringLiteral("\\");
const QString message_title = QStringLiteral("Zonderel");

bool same_text(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool starts_with_any(const QString& text, std::initializer_list<const char*> prefixes) {
    for (const char* prefix : prefixes)
        if (text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    return false;
}

// True for text like "c:" or "c:\texte".
bool names_drive(const QString& text) {
    return text.size() >= 2 && text[1] == u':';
}

// "D:\", which the address line keeps as it is.
bool is_drive_root_text(const QString& text) {
    // Exactly three characters: "D:\" is true, "D:\a" is false.
    return text.size() == 3 && text.mid(1, 2) == QLatin1String(":\\");
}

QString without_trailing_backslash(const QString& text) {
    return text.endsWith(u'\\') ? text.chopped(1) : text;
}

// Where the last part of a typed path begins: after its last separator or its drive.
qsizetype name_start(const QString& text) {
    // Both kinds of separator count. "c:\a/b.txt" gives 5, so the name is "b.txt"; "c:x" gives 2,
    // and "x" gives 0.
    const qsizetype separator = std::max(text.lastIndexOf(u'\\'), text.lastIndexOf(u'/'));
    if (separator >= 0)
        return separator + 1;
    return names_drive(text) ? 2 : 0;
}

} // namespace

// "a b" becomes "\"a b\""; text without a blank is returned unchanged.
QString command_line_word(const QString& text) {
    return text.contains(u' ') ? QLatin1Char('"') + text + QLatin1Char('"') : text;
}

Navigation::Navigation(ProgramState& state, DosFs& fs, Launcher& launcher, Desktop& desktop,
                       NavigationHost& host)
    : m_state(state), m_fs(fs), m_launcher(launcher), m_desktop(desktop), m_host(host) {}

void Navigation::open_target() {
    QString& target = m_state.navigate_target;
    // A trailing '<' is stripped before anything else is tested.
    if (target.endsWith(u'<'))
        target.chop(1);
    // A drive box entry such as "c: [SYSTEM]" shrinks to "c:".
    if (target.mid(1, 3) == QLatin1String(": ["))
        target = target.left(2);
    if (target == dot_dot || target.endsWith(parent_marker)) {
        go_to_parent();
        return;
    }
    // A lone backslash means the root of the current drive.
    if (target == backslash) {
        (void)m_fs.change_directory(backslash);
        m_host.list_folder();
        return;
    }
    if (target.size() == 2 && target[1] == u':') {
        enter_drive_root(target[0]);
        m_host.list_folder();
        return;
    }
    const QString path = QString(target).replace(u'/', u'\\');
    // If the current directory already begins with the target, it is listed without changing
    // anything: with current "C:\Texte\Alt" and target "c:/texte", the path is "c:\texte" and the
    // first 8 characters match. enter_target runs only when this test fails.
    if (same_text(m_fs.current_directory().left(path.size()), path) || enter_target(target)) {
        m_host.list_folder();
        return;
    }
    // A folder that cannot be entered is never handed to the shell as a file.
    if (m_fs.is_folder(target)) {
        // enter_target has restored the previous directory, so the pane lists that directory
        // again.
        target = m_fs.current_directory();
        m_host.list_folder();
        return;
    }
    start_file(target);
}

void Navigation::go_to_parent() {
    // Any active_pane other than 1 is treated as pane 0.
    const QString folder = m_state.pane_folder[m_state.active_pane == 1 ? 1 : 0];
    // The results are ignored; navigate_target takes whatever directory is current afterwards.
    if (names_drive(folder))
        (void)m_fs.change_drive(folder[0]);
    (void)m_fs.change_directory(folder);
    (void)m_fs.change_directory(dot_dot);
    m_state.navigate_target = m_fs.current_directory();
    m_host.list_folder();
}

void Navigation::enter_drive_root(QChar letter) {
    (void)m_fs.change_drive(letter);
    (void)m_fs.change_directory(QString(letter) + QStringLiteral(":\\"));
}

// True when the target is a folder; it is then current, and the target names it in the case
// the folder has. Otherwise the previous drive and directory are current again.
bool Navigation::enter_target(QString& target) {
    // Saved before the drive changes, so restore can undo both steps.
    const QChar old_drive = m_fs.current_drive();
    const QString old_directory = m_fs.current_directory();
    if (names_drive(target))
        (void)m_fs.change_drive(target[0]);
    if (m_fs.change_directory(target))
        return true;
    // Typed paths may differ from the folder's name in case only.
    const Result<QString> typed = m_fs.full_path(target);
    // The target is resolved to a host path and back to a DOS path, which gives the folder's real
    // case. It is accepted only when that path's first character equals the first character of the
    // typed full path.
    const Result<QString> host = m_fs.host_path_for_reading(target);
    const std::optional<QString> real = host ? m_fs.dos_path(*host) : std::nullopt;
    if (typed && real && real->at(0) == typed->at(0) && m_fs.change_directory(*real)) {
        target = *real;
        return true;
    }
    restore(old_drive, old_directory);
    return false;
}

void Navigation::start_file(const QString& target) {
    // The last four characters, lowercased: "RUN.EXE" gives ".exe". Names without such an
    // extension go to explorer.
    const QString extension = target.right(4).toLower();
    if (extension == QLatin1String(".bat") || extension == QLatin1String(".com") ||
        extension == QLatin1String(".exe"))
        (void)m_launcher.start(command_line_word(target), WindowStyle::normal_focus);
    else if (extension == QLatin1String(".zip"))
        m_host.unpack_archive();
    else
        (void)m_launcher.start(QStringLiteral("explorer \"") + target + u'"',
                               WindowStyle::normal_focus);
}

void Navigation::restore(QChar drive, const QString& directory) {
    (void)m_fs.change_drive(drive);
    (void)m_fs.change_directory(directory);
}

AddressLineResult Navigation::address_entered(const QString& text) {
    QString address = text;
    // One trailing backslash is dropped, except from a drive root like "D:\" or a lone "\":
    // "c:\temp\" becomes "c:\temp".
    if (!is_drive_root_text(address) && address.size() > 1 && address.endsWith(u'\\'))
        address.chop(1);
    // The returned text is the trimmed address, before any rewriting by open_web_address, and
    // every path returns it.
    const AddressLineResult result{address, true};
    // The prefixes are matched case-insensitively. A copy is passed because open_web_address
    // rewrites its argument.
    if (starts_with_any(address, {"www.", "http://", "https://", "ftp://"})) {
        QString web_address = address;
        open_web_address(web_address);
        return result;
    }
    const std::optional<QString> target = address_target(address);
    if (!target)
        return result;
    m_state.navigate_target = *target;
    open_target();
    return result;
}

// The target for open_target; empty when the address line has already listed the folder.
std::optional<QString> Navigation::address_target(const QString& text) {
    // Mapped to the marker, so open_target goes to the parent.
    if (text == dot_dot)
        return parent_marker;
    // A path from the root of the current drive: with "C:\..." current, "\texte" becomes
    // "C:\texte".
    if (text.startsWith(u'\\'))
        return m_fs.current_directory().left(2) + text;
    // A drive path longer than its root, such as "c:\texte", is returned as it is. "c:\" falls
    // through to probe.
    if (text.size() != 3 && text.mid(1, 2) == QLatin1String(":\\"))
        return text;
    // "c:" only switches the drive and returns an empty string.
    if (text.size() == 2 && text[1] == u':') {
        (void)m_fs.change_drive(text[0]);
        return QString();
    }
    return probe(text);
}

// A drive root is listed at once; anything else is looked up as an entry name.
std::optional<QString> Navigation::probe(const QString& text) {
    const QChar old_drive = m_fs.current_drive();
    const QString old_directory = m_fs.current_directory();
    if (names_drive(text))
        (void)m_fs.change_drive(text[0]);
    (void)m_fs.change_directory(text);
    // A match, ignoring case and any trailing backslash, means the text named a folder that is now
    // current. "C:\" is stored as "c:".
    if (same_text(without_trailing_backslash(m_fs.current_directory()),
                  without_trailing_backslash(text))) {
        m_state.navigate_target = without_trailing_backslash(text).toLower();
        m_host.list_folder();
        return std::nullopt;
    }
    // Before the entry lookup, the saved location is restored and the drive the text names is
    // selected again.
    restore(old_drive, old_directory);
    if (names_drive(text))
        (void)m_fs.change_drive(text[0]);
    return named_entry(text);
}

// The path of the entry the text names, taken literally, its last part in the entry's own
// case; empty when it names nothing, or only a hidden or system entry.
QString Navigation::named_entry(const QString& text) const {
    // "c:\texte\BRIEF.TXT" naming an entry stored as "brief.txt" gives "c:\texte\brief.txt". An
    // empty name, as in "c:\", or "." or ".." gives an empty result.
    const qsizetype start = name_start(text);
    const QString name = text.mid(start);
    if (name.isEmpty() || name == u"." || name == dot_dot)
        return {};
    const Result<DirEntry> entry = m_fs.entry(text);
    if (!entry || (entry->attributes & (attr::hidden | attr::system)))
        return {};
    return text.left(start) + entry->name;
}

void Navigation::drive_changed(const QString& drive) {
    // PaneController::got_focus sets "#drive" while it updates the drive box itself, so that
    // update is not navigated a second time.
    if (m_state.dialog_result == QLatin1String("#drive"))
        return;
    // "c: [SYSTEM]" becomes "c:\", which open_target lists at once when drive c is current and
    // otherwise tries to enter.
    m_state.navigate_target = drive.left(2) + backslash;
    open_target();
}

void Navigation::one_folder_up() {
    m_state.navigate_target = dot_dot;
    open_target();
}

void Navigation::go_to_local_address() {
    const std::optional<QString> answer =
        m_desktop.input_box(QStringLiteral("Geben Sie eine lokale Adresse ein"), message_title);
    // Cancelling or confirming an empty box does nothing.
    if (!answer || answer->isEmpty())
        return;
    m_state.navigate_target = *answer;
    open_target();
}

void Navigation::go_to_internet_address() {
    const std::optional<QString> answer =
        m_desktop.input_box(QStringLiteral("Geben Sie eine Internetadresse ein"), message_title);
    if (!answer || answer->isEmpty())
        return;
    QString address = *answer;
    if (!starts_with_any(address, {"http://", "https://", "ftp://"}))
        address.prepend(QStringLiteral("http://"));
    (void)m_launcher.start(QStringLiteral("explorer ") + command_line_word(address),
                           WindowStyle::normal_focus);
}

void Navigation::open_web_address(QString& address) {
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        address.prepend(QStringLiteral("http://"));
    // A local page path gets backslashes. A name ending in "Startseite.html" loses those 15
    // characters, so only its folder path is handed over.
    if (names_drive(address)) {
        address.replace(u'/', u'\\');
        if (address.endsWith(QLatin1String("Startseite.html")))
            address.chop(15);
    }
    const std::optional<QString> program =
        WebTypeFiles(m_fs, m_state.program_dir, m_state.profile_number).html_program();
    // When no program is reported, the address goes to explorer.
    if (!program) {
        (void)m_launcher.start(QStringLiteral("explorer ") + command_line_word(address),
                               WindowStyle::normal_focus);
        return;
    }
    // A web-type file without a program starts nothing, rather than the address itself.
    if (!program->isEmpty())
        (void)m_launcher.start(*program + u' ' + command_line_word(address),
                               WindowStyle::normal_focus);
}

} // namespace zr
