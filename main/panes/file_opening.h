#pragma once

#include <QString>

#include <optional>

namespace zr {

class Desktop;
class DosFs;
class Launcher;
class Navigation;
class NavigationHost;
struct ProgramState;

// The commands that open the active pane's selected item other than by navigation, and the
// two accessory programs of the program directory. selected is the text of the active pane's
// selected item, empty when the list has none; the commands then do nothing.
class FileOpening {
public:
    // The services must outlive the commands.
    FileOpening(ProgramState& state, DosFs& fs, Launcher& launcher, Desktop& desktop,
                NavigationHost& host, Navigation& navigation);

    // k2_öffnen
    void open(const std::optional<QString>& selected);
    // k2_öffnenmit_intern: prepares navigate_target; true when the window is to run
    // open_as_registered once its menu has closed.
    bool prepare_open_as(const std::optional<QString>& selected);
    // Opens navigate_target with the program of its registered type.
    void open_as_registered();
    // datei_bearbeiten: an editor window for a file of the current directory.
    void edit(const std::optional<QString>& selected);
    // datei_dos
    void start_dos_prompt();
    // optionen_volgraph
    void start_disk_space_diagram();

    // The caption of the editor window for a file name.
    static QString editor_caption(const QString& name);

private:
    bool target_selected(const std::optional<QString>& selected);
    bool is_file_of_current_directory(const QString& name) const;
    std::optional<QString> registered_program(const QString& path) const;
    void start_accessory(const QString& program);

    ProgramState& m_state;
    DosFs& m_fs;
    Launcher& m_launcher;
    Desktop& m_desktop;
    NavigationHost& m_host;
    Navigation& m_navigation;
};

} // namespace zr
