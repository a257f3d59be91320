/*
 * A CD audio device for tests that appends the name of each requested action to a list, in call
 * order, and keeps an open flag that Setup decides.
 */
#pragma once

#include "main/tools/cd_audio_device.h"

#include <QStringList>

namespace zr::test {

// A CD drive that records what it is asked to do; without a drive it never opens.
class RecordingCdDevice final : public CdAudioDevice {
public:
    struct Setup {
        bool drive = true;
        bool audio = true;
    };
    explicit RecordingCdDevice(Setup setup) : m_setup(setup) {}

    const QStringList& calls() const { return m_calls; }

    bool open() override {
        m_calls << QStringLiteral("open");
        // Once open it stays open; without a drive it never opens, however often open is called.
        m_open = m_open || m_setup.drive;
        return m_open;
    }
    void close() override {
        m_calls << QStringLiteral("close");
        m_open = false;
    }
    bool is_open() const override { return m_open; }
    // Audio is reported only while open and when Setup allows it.
    bool has_audio() const override { return m_open && m_setup.audio; }
    void play() override { m_calls << QStringLiteral("play"); }
    void stop() override { m_calls << QStringLiteral("stop"); }
    void pause() override { m_calls << QStringLiteral("pause"); }
    void previous_track() override { m_calls << QStringLiteral("previous_track"); }
    void next_track() override { m_calls << QStringLiteral("next_track"); }
    // Ejecting leaves the device closed, as close does.
    void eject() override {
        m_calls << QStringLiteral("eject");
        m_open = false;
    }

private:
    Setup m_setup;
    bool m_open = false;
    QStringList m_calls;
};

} // namespace zr::test
