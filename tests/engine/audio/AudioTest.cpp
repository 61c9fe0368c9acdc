/*
 * Exercises Audio against the headless backend, which plays no sound but logs each command with
 * its time and works out from clip lengths what is still playing. Tests send commands, run the
 * world's clock forward, then compare the log or the playing state; the generated clips last 0.5 s
 * (beep) and 2 s (long). The remaining tests cover ClipLength, which reads a clip's duration from
 * its file, with generated WAV and Ogg data and with broken files.
 */
#include "engine/audio/Audio.h"

#include "AudioWorld.h"
#include "TestClips.h"
#include "engine/audio/ClipLength.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Fatal.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::AudioEvent;
using Kind = Engine::AudioEvent::Kind;

class Recorder : public testing::Test {
protected:
    // Casting to a reference throws if another backend is installed, so a wrong setup fails at
    // once.
    Engine::HeadlessAudio& Backend() { return dynamic_cast<Engine::HeadlessAudio&>(audio.GetBackend()); }
    // Returns a copy, which later commands or ClearEvents cannot change.
    std::vector<AudioEvent> Events() { return { Backend().GetEvents().begin(), Backend().GetEvents().end() }; }

    Testing::AudioWorld box;
    Engine::Audio& audio = box.Audio();
};

TEST_F(Recorder, RecordsMusicPlaysVolumesAndStopsWithTheirTimes)
{
    // Moves the clock away from zero, so that the times in the log are shown to come from it.
    box.RunFor(1.0);
    audio.PlayMusic("audio/long.wav", 0.8f);
    box.RunFor(0.5);
    audio.SetMusicVolume(0.25f);
    audio.SetMusicVolume(0.25f); // unchanged: not sent again
    audio.SetMusicVolume(3.0f); // clamped
    audio.StopMusic();

    const std::vector<AudioEvent> events = Events();
    // Six calls were made after the first run, one of them RunFor and one a repeated volume, which
    // leaves Play, two Volume events and Stop. The request for 3.0 is logged as 1.0.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].Type, Kind::Play);
    EXPECT_EQ(events[0].Player, AudioEvent::Music);
    EXPECT_EQ(events[0].Clip, "audio/long.wav");
    EXPECT_FLOAT_EQ(events[0].Volume, 0.8f);
    EXPECT_TRUE(events[0].Loop);
    // Time moves in whole frames, so a run may overshoot by up to one frame.
    EXPECT_NEAR(events[0].Time, 1.0, 1.0 / 60.0);
    EXPECT_EQ(events[1].Type, Kind::Volume);
    EXPECT_FLOAT_EQ(events[1].Volume, 0.25f);
    EXPECT_NEAR(events[1].Time, 1.5, 1.0 / 60.0);
    EXPECT_EQ(events[2].Type, Kind::Volume);
    EXPECT_FLOAT_EQ(events[2].Volume, 1.0f);
    EXPECT_EQ(events[3].Type, Kind::Stop);
    EXPECT_EQ(events[3].Player, AudioEvent::Music);
    // Stopping does not forget the clip or the volume.
    EXPECT_EQ(audio.GetMusicClip(), "audio/long.wav");
    EXPECT_FLOAT_EQ(audio.GetMusicVolume(), 1.0f);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

struct PlayingCase {
    const char* name;
    const char* clip;
    bool loop;
    double after;
    bool playing;
};

TEST_F(Recorder, AClipPlaysForItsOwnLengthUnlessItLoops)
{
    // The times keep 0.1 s clear of the clip lengths, because a run ends on a whole frame. All
    // cases share one player, and the first leaves its clip unfinished, so a new Play must start
    // the length afresh.
    const PlayingCase cases[] = {
        { "short clip just started", "audio/beep.wav", false, 0.1, true },
        { "short clip over", "audio/beep.wav", false, 0.6, false },
        { "long clip still going", "audio/long.wav", false, 1.5, true },
        { "long clip over", "audio/long.wav", false, 2.1, false },
        { "looping short clip", "audio/beep.wav", true, 5.0, true },
    };
    const int player = audio.AddPlayer();
    for (const PlayingCase& c : cases) {
        SCOPED_TRACE(c.name);
        audio.Play(player, c.clip, 0.5f, c.loop);
        box.RunFor(c.after);
        EXPECT_EQ(audio.IsPlaying(player), c.playing);
    }
    // Music follows the same rule.
    audio.PlayMusic("audio/beep.wav", 1.0f, false);
    EXPECT_TRUE(audio.IsMusicPlaying());
    box.RunFor(0.6);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(Recorder, OneShotsTakeTheFirstIdlePlayerAndAddOneWhenAllAreBusy)
{
    // The returned numbers are player indices. Nobody is idle during these three calls, so each
    // adds a player.
    EXPECT_EQ(audio.PlayOneShot("audio/long.wav", 0.5f), 0);
    EXPECT_EQ(audio.PlayOneShot("audio/beep.wav", 0.5f), 1);
    EXPECT_EQ(audio.PlayOneShot("audio/beep.wav", 0.7f), 2);
    EXPECT_EQ(audio.GetPlayerCount(), 3);
    box.RunFor(0.6); // both beeps are over, the long clip plays on
    // Players 1 and 2 are both idle now, and the lower index wins.
    EXPECT_EQ(audio.PlayOneShot("audio/beep.wav", 0.3f), 1);
    audio.Stop(0);
    // Player 0 had more than a second of its clip left; stopping it makes it idle at once.
    EXPECT_EQ(audio.PlayOneShot("audio/beep.wav", 0.3f), 0);
    EXPECT_EQ(audio.GetPlayerCount(), 3);
    EXPECT_FLOAT_EQ(audio.GetVolume(0), 0.3f);
    // Player 2 was not used again, so it keeps the volume of its only one-shot.
    EXPECT_FLOAT_EQ(audio.GetVolume(2), 0.7f);
    for (const AudioEvent& event : Events()) {
        if (event.Type == Kind::Play) {
            EXPECT_FALSE(event.Loop);
        }
    }
}

TEST_F(Recorder, StopAllSilencesMusicAndEveryPlayer)
{
    audio.PlayMusic("audio/long.wav", 1.0f);
    const int a = audio.PlayOneShot("audio/long.wav", 1.0f);
    const int b = audio.AddPlayer(0.2f);
    // Looping, so it could not have ended by itself.
    audio.Play(b, "audio/beep.wav", 0.2f, true);
    audio.StopAll();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_FALSE(audio.IsPlaying(b));
    EXPECT_EQ(Events().back().Type, Kind::StopAll);
}

TEST_F(Recorder, VolumeChangesOfAPlayerAreRecordedOncePerChange)
{
    const int player = audio.AddPlayer(1.0f);
    // Drops whatever adding the player may have logged, so the count below covers only the volume
    // changes.
    Backend().ClearEvents();
    // The second 0.5 changes nothing and is skipped, and -1 is clamped to 0, which leaves three
    // events.
    for (float volume : { 0.5f, 0.5f, 0.25f, -1.0f }) {
        audio.SetVolume(player, volume);
    }
    const std::vector<AudioEvent> events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FLOAT_EQ(events[0].Volume, 0.5f);
    EXPECT_FLOAT_EQ(events[1].Volume, 0.25f);
    EXPECT_FLOAT_EQ(events[2].Volume, 0.0f);
    EXPECT_FLOAT_EQ(audio.GetVolume(player), 0.0f);
}

TEST_F(Recorder, TheLogKeepsOnlyTheLatestEvents)
{
    const int player = audio.AddPlayer();
    for (std::size_t i = 0; i < Engine::HeadlessAudio::MaxEvents + 10; ++i) {
        // Alternates between 0 and 1, since repeating a value would add nothing to the log. The
        // last index is MaxEvents + 9, and its remainder is the volume expected at the end of the
        // log.
        audio.SetVolume(player, static_cast<float>(i % 2));
    }
    EXPECT_EQ(Backend().GetEvents().size(), Engine::HeadlessAudio::MaxEvents);
    EXPECT_FLOAT_EQ(
        Backend().GetEvents().back().Volume, static_cast<float>((Engine::HeadlessAudio::MaxEvents + 9) % 2));
}

// An action that must fail, and the clip name or player number its message has to contain.
struct FatalCase {
    const char* name;
    std::function<void(Engine::Audio&)> act;
    std::string mentions;
};

TEST_F(Recorder, MissingClipsAndUnknownPlayersAreFatal)
{
    const FatalCase cases[] = {
        { "music", [](Engine::Audio& a) { a.PlayMusic("audio/bgm_nowhere.ogg", 1.0f); }, "audio/bgm_nowhere.ogg" },
        { "effect", [](Engine::Audio& a) { a.Play(a.AddPlayer(), "audio/gone.wav", 1.0f); }, "audio/gone.wav" },
        { "one-shot", [](Engine::Audio& a) { a.PlayOneShot("audio/lost.wav", 1.0f); }, "audio/lost.wav" },
        { "player", [](Engine::Audio& a) { a.Play(7, "audio/beep.wav", 1.0f); }, "7" },
        { "negative player", [](Engine::Audio& a) { a.Stop(-1); }, "-1" },
    };
    for (const FatalCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.act(audio);
            ADD_FAILURE() << "no fatal error";
        } catch (const Engine::FatalError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
        }
    }
    // The failed one-shot left no idle player behind.
    EXPECT_EQ(audio.GetPlayerCount(), 1);
}

struct LengthCase {
    const char* name;
    Testing::Bytes bytes;
    double seconds;
};

TEST(ClipLength, ReadsWavAndOggHeaders)
{
    // The stereo case has 22050 * 2 channels * 1 byte = 44100 bytes a second, so taking any of
    // these from a fixed default gives a wrong length. RIFF pads chunks to an even size, so the
    // 5-byte chunk takes up 6 bytes and the pad must be skipped to find the samples. The Ogg case
    // is 132300 samples at 44100 a second.
    const LengthCase cases[] = {
        { "wav mono 16 bit", Testing::MakeWav({ .seconds = 0.5 }), 0.5 },
        { "wav stereo 8 bit 22 kHz",
            Testing::MakeWav({ .sampleRate = 22050, .channels = 2, .bitsPerSample = 8, .seconds = 1.25 }), 1.25 },
        { "wav with an odd chunk before the samples", Testing::MakeWav({ .seconds = 0.75, .extraChunkSize = 5 }),
            0.75 },
        { "ogg vorbis", Testing::MakeOggHeaders(44100, 44100 * 3), 3.0 },
    };
    Testing::TempDir dir;
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The name has no extension, so the format has to be recognised from the content. Every
        // case overwrites the same file.
        const auto file = dir.Path() / "clip";
        Testing::WriteFile(file, c.bytes);
        EXPECT_NEAR(Engine::ClipLength(file), c.seconds, 1e-4);
    }
}

TEST(ClipLength, RefusesWhatItCannotRead)
{
    Testing::Bytes truncatedWav = Testing::MakeWav({ .seconds = 0.1 });
    truncatedWav.resize(30); // the header without its data chunk
    // Data with neither format's signature, a WAV cut short, and an Ogg signature with almost
    // nothing after it.
    const Testing::Bytes cases[]
        = { Testing::Bytes { 'n', 'o', 'p', 'e' }, truncatedWav, Testing::Bytes { 'O', 'g', 'g', 'S', 0 } };
    Testing::TempDir dir;
    for (const Testing::Bytes& bytes : cases) {
        const auto file = dir.Path() / "broken.ogg";
        Testing::WriteFile(file, bytes);
        EXPECT_THROW(Engine::ClipLength(file), Engine::FatalError);
    }
    // A file that does not exist raises the same kind of error as one that cannot be read.
    EXPECT_THROW(Engine::ClipLength(dir.Path() / "absent.wav"), Engine::FatalError);
}

} // namespace
