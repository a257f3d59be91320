/*
 * Maps CD menu item names to commands and sends those commands to the media control as command
 * strings. Both functions walk the one items table, so each command's item name, enum value and
 * command string stay together in one row.
 */
#include "cd_audio_commands.h"

#include "main/tools/media_control.h"

namespace zr {

namespace {

struct Item {
    const char* name;
    CdCommand command;
    const char* command_string;
};

const Item items[] = {
    {"k3_play", CdCommand::play, "Play"},    {"k3_stop", CdCommand::stop, "Stop"},
    {"k3_pause", CdCommand::pause, "Pause"}, {"k3_back", CdCommand::previous, "Prev"},
    {"k3_next", CdCommand::next, "Next"},    {"k3_auswerfen", CdCommand::eject, "Eject"},
};

} // namespace

std::optional<CdCommand> cd_command_of(const QString& item_name) {
    for (const Item& item : items)
        if (item_name == QLatin1String(item.name))
            return item.command;
    return std::nullopt;
}

// The options are set before "Open" so the open uses them. Each command therefore sends "Open"
// first, then its table string, and stop adds "Close"; for example, eject sends Open, Eject.
void run_cd_command(MediaControl& control, CdCommand command) {
    control.Notify = false;
    control.Wait = true;
    control.Shareable = true;
    control.DeviceType = QStringLiteral("CDAudio");
    control.set_command(QStringLiteral("Open"));
    for (const Item& item : items)
        if (item.command == command)
            control.set_command(QLatin1String(item.command_string));
    if (command == CdCommand::stop)
        control.set_command(QStringLiteral("Close"));
}

} // namespace zr
