#pragma once

#include <memory>

namespace zr {

// The system's CD drive as an audio player. Every action on a closed device, or on a disc
// without audio tracks, does nothing.
class CdAudioDevice {
public:
    virtual ~CdAudioDevice() = default;

    // Opens the drive; false, and still closed, when the system has none.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool is_open() const = 0;
    // Whether the open drive holds a disc with at least one audio track.
    virtual bool has_audio() const = 0;

    // From the chosen track to the end of the disc; a paused play goes on where it stopped.
    virtual void play() = 0;
    virtual void stop() = 0;
    // Pauses a play; on a paused one, plays on.
    virtual void pause() = 0;
    // The track before or after the current one; a play goes on from there.
    virtual void previous_track() = 0;
    virtual void next_track() = 0;
    // Opens the tray, with or without a disc in it; once it has opened the device is closed.
    virtual void eject() = 0;
};

// The drive the system names as its CD drive, played through libcdio.
std::unique_ptr<CdAudioDevice> make_system_cd_audio_device();

} // namespace zr
