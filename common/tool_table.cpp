/*
 * Maps tool keys to command templates and expands them into argument words. A key's template comes
 * from the "tools" settings section first, then from the built-in list compared without regard to
 * case. Each template word has its {name} placeholders filled from ToolValues in one pass; a word
 * that is exactly {args} inserts every argument, and a word that was a lone placeholder and came
 * out empty is dropped. The static checks tell the planner which tools need a removable drive,
 * take a label or default to the current drive.
 */
#include "tool_table.h"

#include "command_line_text.h"
#include "settings_store.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace zr {

namespace {

// key is a tool base name, optionally followed by /switch, :file system, :nolabel or :nodevice, in
// the forms choose_template looks up; words is the template, read as UTF-8.
struct BuiltInTool {
    const char* key;
    const char* words;
};

// Kept in step with the list above the class. The terminal tools run a fixed script that takes
// the device or folder as $1 and keeps the terminal open until Enter. A template cannot quote
// inside a quoted word, so the scripts empty IFS and switch globbing off instead, which keeps
// $1 one word whatever it holds.
const BuiltInTool built_in_tools[] = {
    {"format.com", "mkfs.vfat -c {device}"},
    {"format.com/q", "mkfs.vfat {device}"},
    {"label.exe", "fatlabel -- {device} {label}"},
    {"label.exe:nolabel", "fatlabel --reset -- {device}"},
    {"label.exe:exfat", "exfatlabel -- {device} {label}"},
    {"label.exe:exfat:nolabel", "exfatlabel -- {device} \"\""},
    {"label.exe:ext2", "e2label {device} {label}"},
    {"label.exe:ext2:nolabel", "e2label {device} \"\""},
    {"label.exe:ext3", "e2label {device} {label}"},
    {"label.exe:ext3:nolabel", "e2label {device} \"\""},
    {"label.exe:ext4", "e2label {device} {label}"},
    {"label.exe:ext4:nolabel", "e2label {device} \"\""},
    {"label.exe:ntfs", "ntfslabel -- {device} {label}"},
    {"scandskw.exe", "x-terminal-emulator -e sh -c \"IFS=; set -f; "
                     "if [ -r $1 ]; then fsck -n $1; else pkexec fsck -n $1; fi; "
                     "echo; echo Weiter mit der Eingabetaste.; read weiter\" zr-check {device}"},
    {"scandskw.exe:nodevice", "x-terminal-emulator -e whiptail --title Prüfen --msgbox "
                              "\"Das Laufwerk {drive} kann nicht geprüft werden.\" 10 60"},
    {"defrag.exe", "x-terminal-emulator -e whiptail --title Defragmentierung --msgbox "
                   "\"Dieses Dateisystem muss nicht defragmentiert werden.\" 10 60"},
    {"defrag.exe:ext4", "x-terminal-emulator -e sh -c \"IFS=; set -f; "
                        "if [ $(id -u) -eq 0 ]; then e4defrag $1; else pkexec e4defrag $1; fi; "
                        "echo; echo Weiter mit der Eingabetaste.; read weiter\" zr-defrag {mount}"},
    {"defrag.exe:btrfs",
     "x-terminal-emulator -e sh -c \"IFS=; set -f; "
     "if [ $(id -u) -eq 0 ]; then btrfs filesystem defragment -r -v $1; "
     "else pkexec btrfs filesystem defragment -r -v $1; fi; "
     "echo; echo Weiter mit der Eingabetaste.; read weiter\" zr-defrag {mount}"},
    {"dos.exe", "x-terminal-emulator"},
    {"st5unst.exe", "{program_dir}/uninstall-tool {args}"},
};

// is_tool accepts only these base names; the suffixed keys in the table are variants, not tools of
// their own.
const char* const tool_names[] = {"format.com", "label.exe", "scandskw.exe",
                                  "defrag.exe", "dos.exe",   "st5unst.exe"};

// An unknown name gives nullopt, so put_in keeps it with its braces; args is absent because expand
// takes {args} only as a whole word.
std::optional<QString> value_of(QStringView name, const ToolValues& values) {
    if (name == u"drive")
        return values.drive;
    if (name == u"device")
        return values.device;
    if (name == u"mount")
        return values.mount;
    if (name == u"label")
        return values.label;
    if (name == u"cwd")
        return values.cwd;
    if (name == u"program_dir")
        return values.program_dir;
    return std::nullopt;
}

// One pass, so that a value holding "{...}" is never expanded again.
QString put_in(const QString& word, const ToolValues& values) {
    // Each step takes the next "}" and the nearest "{" before it, so in "{{drive}" only "{drive}"
    // is replaced and the first brace stays as text; "x{drive}y" with drive "a:" gives "xa:y".
    QString result;
    qsizetype position = 0;
    while (position < word.size()) {
        const qsizetype close = word.indexOf(u'}', position);
        if (close < 0) {
            result += QStringView(word).mid(position);
            break;
        }
        const qsizetype open = word.lastIndexOf(u'{', close);
        // Also covers lastIndexOf returning -1: a "}" with no "{" since position is copied as it
        // stands.
        if (open < position) {
            result += QStringView(word).mid(position, close + 1 - position);
            position = close + 1;
            continue;
        }
        result += QStringView(word).mid(position, open - position);
        const std::optional<QString> value =
            value_of(QStringView(word).mid(open + 1, close - open - 1), values);
        // An unknown name is copied back with its braces.
        result += value ? *value : QStringView(word).mid(open, close - open + 1).toString();
        position = close + 1;
    }
    return result;
}

bool is_single_placeholder(const QString& word) {
    // True for a word such as "{label}"; "{a}{b}" has two opening braces and is kept even when it
    // expands to nothing.
    return word.startsWith(u'{') && word.endsWith(u'}') && word.count(u'{') == 1;
}

} // namespace

ToolTable::ToolTable(const SettingsStore& settings) : m_settings(settings) {}

bool ToolTable::is_tool(const QString& base_name) {
    const QString name = base_name.toLower();
    // Compared in lower case, so "FORMAT.COM" is a tool.
    return std::any_of(std::begin(tool_names), std::end(tool_names),
                       [&](const char* tool) { return name == QLatin1String(tool); });
}

bool ToolTable::needs_removable_drive(const QString& tool) {
    return tool.compare(QLatin1String("format.com"), Qt::CaseInsensitive) == 0;
}

bool ToolTable::takes_label(const QString& tool) {
    return tool.compare(QLatin1String("label.exe"), Qt::CaseInsensitive) == 0;
}

bool ToolTable::works_on_current_drive(const QString& tool) {
    return tool.compare(QLatin1String("scandskw.exe"), Qt::CaseInsensitive) == 0 ||
           tool.compare(QLatin1String("defrag.exe"), Qt::CaseInsensitive) == 0;
}

QString ToolTable::program_directory() const {
    // holds_program_directory reads a leading drive letter from this value.
    return m_settings.get(QStringLiteral("boot"), QStringLiteral("dir")).trimmed();
}

std::optional<QString> ToolTable::template_for(const QString& key) const {
    // A non-blank setting overrides the built-in entry; a blank one falls through to it.
    const QString configured = m_settings.get(QStringLiteral("tools"), key).trimmed();
    if (!configured.isEmpty())
        return configured;
    for (const BuiltInTool& tool : built_in_tools)
        if (key.compare(QLatin1String(tool.key), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(tool.words);
    return std::nullopt;
}

bool ToolTable::uses_drive(const QString& tool_template) {
    // Any {device} template counts as using the drive as well.
    return tool_template.contains(QLatin1String("{drive}")) ||
           tool_template.contains(QLatin1String("{mount}")) || uses_device(tool_template);
}

bool ToolTable::uses_device(const QString& tool_template) {
    return tool_template.contains(QLatin1String("{device}"));
}

QStringList ToolTable::expand(const QString& tool_template, const ToolValues& values) {
    QStringList words;
    for (const QString& word : split_words(tool_template)) {
        // Only a word that is exactly {args} inserts the arguments, each as one word and never
        // expanded; inside a longer word {args} is unknown to value_of and stays as text.
        if (word == u"{args}") {
            words << values.args;
            continue;
        }
        const QString filled = put_in(word, values);
        // A lone placeholder with an empty value drops the word, so an empty {label} adds no empty
        // argument.
        if (filled.isEmpty() && is_single_placeholder(word))
            continue;
        words << filled;
    }
    return words;
}

} // namespace zr
