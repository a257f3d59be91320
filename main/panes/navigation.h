#pragma once

#include <QString>

#include <optional>

namespace zr {

class Desktop;
class DosFs;
class Launcher;
class NavigationHost;
struct ProgramState;

// The text as one word of a command line: in double quotes when it holds a blank.
QString command_line_word(const QString& text);

// What the address line shows after Enter: its text, one trailing "\" dropped, and whether
// the whole text is selected (it is after every Enter).
struct AddressLineResult {
    QString text;
    bool select_all = true;
};

// Moves the active pane from folder to folder through the current drive and directory, and
// hands whatever is not a folder to the program that opens it.
class Navigation {
public:
    // The services must outlive the navigation.
    Navigation(ProgramState& state, DosFs& fs, Launcher& launcher, Desktop& desktop,
               NavigationHost& host);

    // Lists the folder navigate_target names, or starts, unpacks or opens the file it names.
    void open_target();
    // Enter in the address line with its text.
    AddressLineResult address_entered(const QString& text);
    // The drive box's new drive ("c: [SYSTEM]"); nothing while a pane sets the box itself.
    void drive_changed(const QString& drive);
    // gehezu_einenordnerzurück
    void one_folder_up();
    // gehezu_lokaleadresse
    void go_to_local_address();
    // gehezu_internetadresse
    void go_to_internet_address();
    // Starts the program of the first htm/html web-type file, else the shell, with the
    // address; rewrites the address as it is handed over.
    void open_web_address(QString& address);

private:
    void go_to_parent();
    void enter_drive_root(QChar letter);
    bool enter_target(QString& target);
    void start_file(const QString& target);
    std::optional<QString> address_target(const QString& text);
    std::optional<QString> probe(const QString& text);
    QString named_entry(const QString& text) const;
    void restore(QChar drive, const QString& directory);

    ProgramState& m_state;
    DosFs& m_fs;
    Launcher& m_launcher;
    Desktop& m_desktop;
    NavigationHost& m_host;
};

} // namespace zr
