/*
 * Plays audio CDs through libcdio's default drive. One handle, m_cdio, is held from open until
 * close, eject or destruction. Each action rereads the audio tracks and the drive's subchannel
 * status, and the only state kept between calls is m_chosen_track, the track a stopped drive
 * starts from. Play, previous and next take the current track from the subchannel while the disc
 * plays or pauses, and from m_chosen_track otherwise. A play always runs from a track's start to
 * the lead-out.
 */
#include "cdio_audio_device.h"

#include <cdio/cdio.h>

#include <cdio/audio.h>
#include <cdio/logging.h>
#include <cdio/mmc.h>

#include <algorithm>

namespace zr {

namespace {

// A CD command never says anything, also not through libcdio's own messages on stderr.
void quiet_log(cdio_log_level_t, const char*) {}

} // namespace

std::unique_ptr<CdAudioDevice> make_system_cd_audio_device() {
    return std::make_unique<CdioAudioDevice>();
}

CdioAudioDevice::CdioAudioDevice() {
    // The log handler is process-wide in libcdio, so creating the device silences all of libcdio's
    // messages, not just this object's.
    cdio_log_set_handler(quiet_log);
}

CdioAudioDevice::~CdioAudioDevice() {
    close();
}

bool CdioAudioDevice::open() {
    // A second open keeps the first handle; a null source name asks libcdio for its default
    // device.
    if (!m_cdio)
        m_cdio = cdio_open(nullptr, DRIVER_DEVICE);
    return m_cdio != nullptr;
}

void CdioAudioDevice::close() {
    if (m_cdio)
        cdio_destroy(m_cdio);
    m_cdio = nullptr;
}

bool CdioAudioDevice::is_open() const {
    return m_cdio != nullptr;
}

bool CdioAudioDevice::has_audio() const {
    return !audio_tracks().isEmpty();
}

QList<int> CdioAudioDevice::audio_tracks() const {
    QList<int> tracks;
    if (!m_cdio)
        return tracks;
    // An invalid first or last track number gives no tracks. Data tracks between them are left
    // out, so a mixed disc lists only its audio tracks.
    const track_t first = cdio_get_first_track_num(m_cdio);
    const track_t last = cdio_get_last_track_num(m_cdio);
    if (first == CDIO_INVALID_TRACK || last == CDIO_INVALID_TRACK)
        return tracks;
    for (int track = first; track <= last; ++track)
        if (cdio_get_track_format(m_cdio, track_t(track)) == TRACK_FORMAT_AUDIO)
            tracks << track;
    return tracks;
}

CdioAudioDevice::State CdioAudioDevice::state() const {
    cdio_subchannel_t sub{};
    // A closed device, a failed subchannel read or any status other than play or paused counts as
    // stopped.
    if (!m_cdio || cdio_audio_read_subchannel(m_cdio, &sub) != DRIVER_OP_SUCCESS)
        return State::stopped;
    if (sub.audio_status == CDIO_MMC_READ_SUB_ST_PLAY)
        return State::playing;
    if (sub.audio_status == CDIO_MMC_READ_SUB_ST_PAUSED)
        return State::paused;
    return State::stopped;
}

int CdioAudioDevice::current_track(const QList<int>& tracks) const {
    cdio_subchannel_t sub{};
    // The subchannel is read again, and its track counts only if it is an audio track. Otherwise
    // m_chosen_track is used, and 0, never a track number, falls to the first track. Callers pass
    // a non-empty list.
    if (state() != State::stopped &&
        cdio_audio_read_subchannel(m_cdio, &sub) == DRIVER_OP_SUCCESS && tracks.contains(sub.track))
        return sub.track;
    return tracks.contains(m_chosen_track) ? m_chosen_track : tracks.first();
}

void CdioAudioDevice::play() {
    const QList<int> tracks = audio_tracks();
    if (tracks.isEmpty())
        return;
    // A playing disc is left alone, so play does not restart it; a paused one resumes where it
    // stopped.
    switch (state()) {
    case State::playing:
        return;
    case State::paused:
        cdio_audio_resume(m_cdio);
        return;
    case State::stopped:
        play_from(current_track(tracks));
        return;
    }
}

void CdioAudioDevice::play_from(int track) {
    msf_t start{};
    msf_t end{};
    // Nothing plays when either the track's start or the lead-out address cannot be read.
    if (cdio_get_track_msf(m_cdio, track_t(track), &start) &&
        cdio_get_track_msf(m_cdio, CDIO_CDROM_LEADOUT_TRACK, &end))
        cdio_audio_play_msf(m_cdio, &start, &end);
}

void CdioAudioDevice::stop() {
    if (has_audio())
        cdio_audio_stop(m_cdio);
}

void CdioAudioDevice::pause() {
    if (!has_audio())
        return;
    const State now = state();
    if (now == State::playing)
        cdio_audio_pause(m_cdio);
    else if (now == State::paused)
        cdio_audio_resume(m_cdio);
}

void CdioAudioDevice::previous_track() {
    move_by(-1);
}

void CdioAudioDevice::next_track() {
    move_by(1);
}

void CdioAudioDevice::move_by(int step) {
    const QList<int> tracks = audio_tracks();
    if (tracks.isEmpty())
        return;
    const qsizetype index = tracks.indexOf(current_track(tracks));
    // The move is clamped at both ends; with tracks {2, 3, 5} at 5, next stays on 5 and previous
    // gives 3.
    const qsizetype target = std::clamp<qsizetype>(index + step, 0, tracks.size() - 1);
    m_chosen_track = tracks[target];
    // A stopped drive only remembers the track, and the next play starts there.
    if (state() != State::stopped)
        play_from(m_chosen_track);
}

void CdioAudioDevice::eject() {
    if (!m_cdio)
        return;
    // The choice is reset before ejecting, so the next disc starts at its first audio track even
    // when the eject fails.
    m_chosen_track = 0;
    // On success libcdio frees the handle and clears it.
    if (cdio_eject_media(&m_cdio) != DRIVER_OP_SUCCESS)
        return;
    // On failure the handle stays open and is closed later by close or the destructor.
    m_cdio = nullptr;
}

} // namespace zr
