/*
 * Turns a command string into at most one call on the owned CD audio device, through layers of
 * checks. The device type must be CDAudio in any case. Open and Close work on any device, Eject
 * needs it open, and the play commands also need audio on it. set_device closes the old device
 * before replacing it.
 */
#include "media_control.h"

namespace zr {

MediaControl::MediaControl(std::unique_ptr<CdAudioDevice> device) : m_device(std::move(device)) {}

void MediaControl::set_device(std::unique_ptr<CdAudioDevice> device) {
    m_device->close();
    m_device = std::move(device);
}

void MediaControl::set_command(const QString& command) {
    const auto is = [&](const char* name) {
        return command.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (DeviceType.compare(QLatin1String("CDAudio"), Qt::CaseInsensitive) != 0)
        return;
    CdAudioDevice& device = *m_device;
    if (is("Open")) {
        device.open();
        return;
    }
    if (is("Close")) {
        device.close();
        return;
    }
    if (!device.is_open())
        return;
    if (is("Eject")) {
        device.eject();
        return;
    }
    if (!device.has_audio())
        return;
    if (is("Play"))
        device.play();
    else if (is("Stop"))
        device.stop();
    else if (is("Pause"))
        device.pause();
    else if (is("Prev"))
        device.previous_track();
    else if (is("Next"))
        device.next_track();
}

} // namespace zr
