/*
 * Carries out the commands that open the active pane's selected item without navigating into it:
 * opening it as a target, opening it with its registered type's program, editing it as text, and
 * starting the two accessories of the program directory. The path that each command uses comes
 * from the active pane's folder joined with the item's text. prepare_open_as only stores this path
 * in navigate_target. open_as_registered must run afterwards to act on it.
 */
#include "file_opening.h"

#include "main/panes/navigation.h"
#include "main/panes/navigation_host.h"
#include "main/panes/type_store.h"
#include "main/startup/program_state.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/file_attributes.h"
#include "common/launcher.h"

namespace zr {

namespace {

const QString internal_viewer = QStringLiteral("Interner Textbetrachter");

bool is_html_file(const QString& path) {
    return path.right(4).toLower() == QLatin1String(".htm") ||
           path.right(5).toLower() == QLatin1String(".html");
}

} // namespace

FileOpening::FileOpening(ProgramState& state, DosFs& fs, Launcher& launcher, Desktop& desktop,
                         NavigationHost& host, Navigation& navigation)
    : m_state(state), m_fs(fs), m_launcher(launcher), m_desktop(desktop), m_host(host),
      m_navigation(navigation) {}

void FileOpening::open(const std::optional<QString>& selected) {
    if (target_selected(selected))
        m_navigation.open_target();
}

bool FileOpening::prepare_open_as(const std::optional<QString>& selected) {
    return target_selected(selected);
}

// navigate_target becomes the selected item's path; false, changing nothing, without one.
bool FileOpening::target_selected(const std::optional<QString>& selected) {
    if (!selected)
        return false;
    // Any active_pane other than 1 uses the first pane's folder, which is expected to end in a
    // backslash. For example, "C:\Texte\" and "brief.txt" give "C:\Texte\brief.txt".
    m_state.navigate_target = m_state.pane_folder[m_state.active_pane == 1 ? 1 : 0] + *selected;
    return true;
}

void FileOpening::open_as_registered() {
    // The target is a reference into the program state, so the slash replacement below also
    // changes navigate_target itself.
    m_state.list_has_focus = 2;
    QString& target = m_state.navigate_target;
    // HTML files go to the web-address path unchanged, before the slashes are replaced.
    if (is_html_file(target)) {
        m_navigation.open_web_address(target);
        return;
    }
    target.replace(u'/', u'\\');
    const std::optional<QString> program = registered_program(target);
    // No registered type, or the internal viewer as its program, starts nothing here.
    if (!program || *program == internal_viewer)
        return;
    // A trailing backslash is dropped, so "C:\Prog\view.exe\" starts as "C:\Prog\view.exe".
    const QString command = program->endsWith(u'\\') ? program->chopped(1) : *program;
    // A type without a program starts nothing, rather than the file itself.
    if (!command.isEmpty())
        (void)m_launcher.start(command + u' ' + command_line_word(target),
                               WindowStyle::normal_focus);
}

// The program of the first type, in directory order, whose extension ends the path.
std::optional<QString> FileOpening::registered_program(const QString& path) const {
    const std::optional<TypeFile> type = TypeStore(m_fs, m_state.program_dir).first_match(path);
    if (!type)
        return std::nullopt;
    return type->program;
}

void FileOpening::edit(const std::optional<QString>& selected) {
    m_desktop.set_busy(true);
    if (selected && is_file_of_current_directory(*selected)) {
        m_state.list_has_focus = 1;
        m_host.open_editor(*selected, m_fs.current_directory());
    }
    m_desktop.set_busy(false);
}

// A file of exactly that name that is neither hidden nor system nor a special file, which
// could never be loaded as text.
bool FileOpening::is_file_of_current_directory(const QString& name) const {
    // Only a bare name of the current directory is accepted; an empty name or any path separator
    // rejects it before the file system is asked.
    if (name.isEmpty() || name.contains(u'\\') || name.contains(u'/'))
        return false;
    // The name is used as the enumeration pattern, so the loop still requires an exact name match.
    // A failed enumeration counts as no file.
    const Result<QList<DirEntry>> entries = m_fs.enumerate(name, attr::normal);
    for (const DirEntry& entry : entries.value_or({}))
        if (entry.name == name)
            return !entry.is_special;
    return false;
}

void FileOpening::start_dos_prompt() {
    start_accessory(QStringLiteral("dos.exe"));
}

void FileOpening::start_disk_space_diagram() {
    start_accessory(QStringLiteral("volgraph.exe"));
}

void FileOpening::start_accessory(const QString& program) {
    m_desktop.set_busy(true);
    (void)m_launcher.start(m_state.program_dir + program, WindowStyle::normal_focus);
    m_desktop.set_busy(false);
}

QString FileOpening::editor_caption(const QString& name) {
    // "brief.txt" gives "brief.txt - Bearbeiten".
    return name + QStringLiteral(" - Bearbeiten");
}

} // namespace zr
