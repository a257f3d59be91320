#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zr {

class SettingsStore;

// What a tool template's placeholders stand for.
struct ToolValues {
    QString drive;       // {drive}: the drive argument as the line gives it, "a:"
    QString device;      // {device}: block device or image behind the drive
    QString mount;       // {mount}: the drive's host folder
    QString label;       // {label}: the label the line gives, else the drive's configured one
    QString cwd;         // {cwd}: the current folder
    QString program_dir; // {program_dir}: the folder of the running executable
    QStringList args;    // {args}: the line's arguments, each one word
};

// The host commands that stand in for the operating system's tools of the system.
//
// Section "tools" of the settings overrides a template: key = the tool's name in lower case,
// value = the words of the command. A template is split into words at blanks outside double
// quotes before anything is put in, so a label or a name is always exactly one word. A word
// that is only a placeholder and comes out empty is left out; a word "{args}" stands for all
// arguments of the line. A variant key applies first when it matches, in this order:
// "<tool>/<switch>" when the line carries that switch; "<tool>:<fs>" when the drive's file
// system is known ("vfat", "exfat", "ext4", ...), with ":nolabel" tried first when the tool
// takes a label and the line gives none; "<tool>:nolabel"; then "<tool>" itself.
// "<tool>:nodevice" replaces a template that needs a device when the drive has none.
//
//   format.com              mkfs.vfat -c {device}
//   format.com/q            mkfs.vfat {device}
//   label.exe               fatlabel -- {device} {label}
//   label.exe:nolabel       fatlabel --reset -- {device}
//   label.exe:exfat         exfatlabel -- {device} {label}      (and :nolabel with "")
//   label.exe:ext2/3/4      e2label {device} {label}            (and :nolabel with "")
//   label.exe:ntfs          ntfslabel -- {device} {label}
//   scandskw.exe            a terminal that runs fsck -n on {device} and waits for Enter
//   scandskw.exe:nodevice   a terminal that says the drive cannot be checked
//   defrag.exe              a terminal that says no defragmenting is needed
//   defrag.exe:ext4/btrfs   a terminal that runs e4defrag / btrfs defragment on {mount}
//   dos.exe                 x-terminal-emulator
//   st5unst.exe             {program_dir}/uninstall-tool {args}
//
// The planner adds what no template can leave out: format.com works only on a removable drive
// (type 2) with a device that does not hold the program directory, unmounts the device first,
// and like label.exe runs through pkexec when the user may not do it alone.
class ToolTable {
public:
    explicit ToolTable(const SettingsStore& settings);

    // Whether a program's base name (any case) is one of the tools.
    static bool is_tool(const QString& base_name);
    // Whether the tool may only act on a removable drive that has a device.
    static bool needs_removable_drive(const QString& tool);
    // Whether the tool takes a label after the drive.
    static bool takes_label(const QString& tool);
    // Whether the tool works on the current drive when the line names none.
    static bool works_on_current_drive(const QString& tool);
    // The program directory the settings name ("boot"/"dir"); empty when none.
    QString program_directory() const;
    // The settings' template for the key, else the built-in one; empty when neither exists.
    std::optional<QString> template_for(const QString& key) const;
    // Whether the template takes anything from a drive.
    static bool uses_drive(const QString& tool_template);
    static bool uses_device(const QString& tool_template);
    // The template's words with the values put in.
    static QStringList expand(const QString& tool_template, const ToolValues& values);

private:
    const SettingsStore& m_settings;
};

} // namespace zr
