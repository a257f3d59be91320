#pragma once

#include "main/tools/cd_audio_device.h"

#include <QList>

struct _CdIo;

namespace zr {

// The default CD drive of libcdio, played through the drive's analog audio output.
class CdioAudioDevice final : public CdAudioDevice {
public:
    CdioAudioDevice();
    ~CdioAudioDevice() override;
    CdioAudioDevice(const CdioAudioDevice&) = delete;
    CdioAudioDevice& operator=(const CdioAudioDevice&) = delete;

    bool open() override;
    void close() override;
    bool is_open() const override;
    bool has_audio() const override;
    void play() override;
    void stop() override;
    void pause() override;
    void previous_track() override;
    void next_track() override;
    void eject() override;

private:
    enum class State { stopped, playing, paused };

    QList<int> audio_tracks() const;
    State state() const;
    // The track the drive is at while it plays or pauses, else the one chosen for the next play.
    int current_track(const QList<int>& tracks) const;
    void move_by(int step);
    void play_from(int track);

    _CdIo* m_cdio = nullptr;
    int m_chosen_track = 0; // 0: the first audio track
};

} // namespace zr
