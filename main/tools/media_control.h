#pragma once

#include "main/tools/cd_audio_device.h"

#include <QString>

#include <memory>

namespace zr {

// The media control of the main window, driven as the system drives it: set DeviceType, then
// issue command strings. Only the device type "CDAudio" has a device behind it; every command
// on another type, on a closed device or without a CD drive does nothing.
class MediaControl {
public:
    explicit MediaControl(std::unique_ptr<CdAudioDevice> device);

    // The three options every CD command sets first; the device itself needs none of them.
    bool Notify = false;
    bool Wait = true;
    bool Shareable = true;
    QString DeviceType;

    // "Open", "Close", "Play", "Stop", "Pause", "Prev", "Next" or "Eject", in any case; an
    // unknown command does nothing.
    void set_command(const QString& command);

    CdAudioDevice& device() { return *m_device; }
    void set_device(std::unique_ptr<CdAudioDevice> device);

private:
    std::unique_ptr<CdAudioDevice> m_device;
};

} // namespace zr
