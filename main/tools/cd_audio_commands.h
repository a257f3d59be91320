#pragma once

#include <QString>

#include <optional>

namespace zr {

class MediaControl;

// The items of the CD menu that drive the media control.
enum class CdCommand { play, stop, pause, previous, next, eject };

// k3_play, k3_stop, k3_pause, k3_back, k3_next and k3_auswerfen; empty for any other item.
std::optional<CdCommand> cd_command_of(const QString& item_name);

// Sets the control's options and the device type "CDAudio", opens the device and issues the
// command; "Stop" closes the device afterwards, every other command leaves it open.
void run_cd_command(MediaControl& control, CdCommand command);

} // namespace zr
