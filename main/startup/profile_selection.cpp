/*
 * This class fills the profile window's list and resolves the chosen entry. load finds the program
 * directory, moves the current drive and directory to its root, and lists one name per
 * "settings.*" file. confirm walks the same files in the same order to turn a chosen name back
 * into a number. Both use m_state.profile_name as a running value, so a file whose first line
 * cannot be read takes the name of the file before it, or "Standard" for the first.
 */
#include "profile_selection.h"

#include "main/startup/profile_files.h"
#include "main/startup/program_state.h"

#include "common/data_file.h"
#include "common/data_file_head.h"
#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/program_directory.h"

namespace zr {

namespace {

const QString profile_prefix = QStringLiteral("settings.");

} // namespace

ProfileSelection::ProfileSelection(ProgramState& state, const SettingsStore& settings, DosFs& fs,
                                   Desktop& desktop)
    : m_state(state), m_settings(settings), m_fs(fs), m_desktop(desktop) {}

QStringList ProfileSelection::load() {
    // starting_up stays 1 until the start-up sequence resets it at its very end.
    m_state.starting_up = 1;
    m_state.program_dir = program_directory(m_settings, m_fs.current_directory());
    m_desktop.pump_events();
    (void)m_fs.change_drive(m_state.program_dir.at(0));
    (void)m_fs.change_directory(QStringLiteral("\\"));

    QStringList items;
    for (const QString& file : profile_files()) {
        if (auto name = first_line(file))
            m_state.profile_name = *name;
        // Duplicate names are listed as many times as they occur.
        items << m_state.profile_name;
    }
    // The loop overwrote profile_name, so both fields are reset to the "Standard" profile until a
    // choice is confirmed.
    m_state.profile_number = QStringLiteral("0");
    m_state.profile_name = QStringLiteral("Standard");
    return items;
}

void ProfileSelection::confirm(const QString& item_text) {
    for (const QString& file : profile_files()) {
        if (auto name = first_line(file))
            m_state.profile_name = *name;
        // The first file whose name matches wins, so among duplicate names the earlier file in the
        // listing is chosen.
        if (m_state.profile_name == item_text) {
            // The number is the file name's last character, for example "settings.3" gives "3".
            m_state.profile_number = file.right(1);
            return;
        }
    }
}

QStringList ProfileSelection::profile_files() const {
    // The attribute value 0 is passed to enumerate, unlike read_exact in ProfileFiles, which
    // passes hidden and system.
    const Result<QList<DirEntry>> entries =
        m_fs.enumerate(m_state.program_dir + profile_prefix + QLatin1Char('*'), 0);
    QStringList files;
    if (!entries)
        return files;
    // The file system's match ignores case; a "Settings.1" would be read as one file and
    // written back as another, so only the exact name is a profile.
    for (const DirEntry& entry : *entries)
        if (entry.name.startsWith(profile_prefix) && entry.name.size() > profile_prefix.size())
            files << entry.name;
    // Entries named exactly "settings." with nothing after the dot are left out.
    return files;
}

std::optional<QString> ProfileSelection::first_line(const QString& file_name) const {
    const Result<QByteArray> content =
        read_data_file_head(m_fs, m_state.program_dir + file_name, ProfileFiles::max_file_size);
    if (!content)
        return std::nullopt;
    // The name is the file's first line; an unreadable file gives no name.
    return DataFileReader(*content).next_line();
}

} // namespace zr
