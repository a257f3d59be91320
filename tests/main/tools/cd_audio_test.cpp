/*
 * Checks run_cd_command and MediaControl against a RecordingCdDevice that logs each device call.
 * Its Setup says whether a drive and an audio disc are present. The tests expect every command to
 * open the device first and only stop to close it. A command without a drive, or without an audio
 * disc (except eject), goes no further than the open. MediaControl passes string commands to its
 * device only while DeviceType reads cdaudio in any case. The last test runs the commands against
 * the machine's own drive.
 */
#include "main/tools/cd_audio_commands.h"
#include "main/tools/cdio_audio_device.h"
#include "main/tools/media_control.h"

#include "tests/main/tools/recording_cd_device.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

// One expected run: the command, the device calls it makes in order, and whether the device is
// open afterwards.
struct Sequence {
    CdCommand command;
    QStringList calls;
    bool open_after;
};

// Runs one CD command on a fresh control and gives the device's calls.
QStringList run_on(test::RecordingCdDevice::Setup setup, CdCommand command, bool* open = nullptr) {
    // A reference is kept before ownership moves into the control, so the recorded calls and the
    // open state can be read after the command.
    auto device = std::make_unique<test::RecordingCdDevice>(setup);
    test::RecordingCdDevice& recorded = *device;
    MediaControl control(std::move(device));
    run_cd_command(control, command);
    if (open)
        *open = recorded.is_open();
    // After any command the control must have Notify off, Wait and Shareable on, and DeviceType
    // "CDAudio".
    EXPECT_FALSE(control.Notify);
    EXPECT_TRUE(control.Wait);
    EXPECT_TRUE(control.Shareable);
    EXPECT_EQ(control.DeviceType, "CDAudio");
    return recorded.calls();
}

} // namespace

TEST(CdAudioCommands, OpenBeforeEveryCommandAndCloseOnlyAfterStop) {
    const Sequence sequences[] = {
        {CdCommand::play, {"open", "play"}, true},
        {CdCommand::stop, {"open", "stop", "close"}, false},
        {CdCommand::pause, {"open", "pause"}, true},
        {CdCommand::previous, {"open", "previous_track"}, true},
        {CdCommand::next, {"open", "next_track"}, true},
        {CdCommand::eject, {"open", "eject"}, false},
    };
    for (const Sequence& s : sequences) {
        bool open = false;
        EXPECT_EQ(run_on({}, s.command, &open), s.calls) << s.calls.join(' ').toStdString();
        EXPECT_EQ(open, s.open_after) << s.calls.join(' ').toStdString();
    }
}

TEST(CdAudioCommands, WithoutADriveOrAnAudioDiscNothingPlays) {
    for (const CdCommand command : {CdCommand::play, CdCommand::pause, CdCommand::previous,
                                    CdCommand::next, CdCommand::eject})
        EXPECT_EQ(run_on({.drive = false}, command), QStringList{"open"});
    // Without a drive, stop still closes the device after the open.
    EXPECT_EQ(run_on({.drive = false}, CdCommand::stop), (QStringList{"open", "close"}));
    for (const CdCommand command :
         {CdCommand::play, CdCommand::pause, CdCommand::previous, CdCommand::next})
        EXPECT_EQ(run_on({.audio = false}, command), QStringList{"open"});
    // The tray opens for any disc.
    EXPECT_EQ(run_on({.audio = false}, CdCommand::eject), (QStringList{"open", "eject"}));
}

TEST(CdAudioCommands, OnlyTheCdAudioTypeHasADevice) {
    auto device = std::make_unique<test::RecordingCdDevice>(test::RecordingCdDevice::Setup{});
    test::RecordingCdDevice& recorded = *device;
    MediaControl control(std::move(device));
    // While the type is WaveAudio, none of these three commands reaches the device.
    control.DeviceType = QStringLiteral("WaveAudio");
    for (const char* command : {"Open", "Play", "Close"})
        control.set_command(QString::fromUtf8(command));
    control.DeviceType = QStringLiteral("cdaudio");
    // Types and command names are matched without regard to case. Rewind has no device call, so
    // only open, play and close are recorded.
    for (const char* command : {"open", "PLAY", "Rewind", "Close"})
        control.set_command(QString::fromUtf8(command));
    EXPECT_EQ(recorded.calls(), (QStringList{"open", "play", "close"}));
}

TEST(CdAudioCommands, TheSystemsDriveTakesEveryCommandQuietly) {
    // Whatever drive and disc this machine has: nothing may fail loudly.
    MediaControl control(make_system_cd_audio_device());
    for (const CdCommand command :
         {CdCommand::pause, CdCommand::next, CdCommand::previous, CdCommand::stop})
        run_cd_command(control, command);
    // The result depends on the machine's drive and disc. The test only requires that no command
    // fails outright and that the device is closed after the final stop.
    EXPECT_FALSE(control.device().is_open());
}

} // namespace zr
