/*
 * Runs Audio on the real SDL_mixer backend without needing sound hardware. An environment variable
 * picks SDL's dummy driver, or a driver that does not exist to make the opening fail, and
 * InstallSdlAudio reports whether the backend was replaced. Volumes are read back from the mixer
 * itself, to show that the commands reached it.
 */
#include "engine/audio/SdlAudio.h"

#include "AudioWorld.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Fatal.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value)
        : _name(name)
    {
        if (const char* old = std::getenv(name)) {
            // Copied into a string, because setenv may invalidate the pointer that getenv
            // returned.
            _old = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        // A variable that was not set before is removed again, which differs from leaving it
        // empty.
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(SdlAudio, PlaysStopsAndSetsVolumesOnTheDummyDevice)
{
    // Declared before the world, so the variable is set when the device opens and is put back only
    // after the world is gone.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Testing::AudioWorld box;
    ASSERT_TRUE(Engine::InstallSdlAudio(*box.world));
    Engine::Audio& audio = box.Audio();
    ASSERT_NE(dynamic_cast<Engine::SdlAudio*>(&audio.GetBackend()), nullptr);

    const int effect = audio.PlayOneShot("audio/long.wav", 0.5f);
    EXPECT_TRUE(audio.IsPlaying(effect));
    // A volume of -1 asks without changing anything, and the player's index serves as the mixer
    // channel. Half of MIX_MAX_VOLUME, which is 128, is 64.
    EXPECT_EQ(Mix_Volume(effect, -1), MIX_MAX_VOLUME / 2);
    audio.SetVolume(effect, 0.25f);
    EXPECT_EQ(Mix_Volume(effect, -1), MIX_MAX_VOLUME / 4);
    audio.Stop(effect);
    EXPECT_FALSE(audio.IsPlaying(effect));

    audio.PlayMusic("audio/long.wav", 1.0f);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.SetMusicVolume(0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    const int looping = audio.AddPlayer();
    audio.Play(looping, "audio/beep.wav", 1.0f, true);
    EXPECT_TRUE(audio.IsPlaying(looping));
    audio.StopAll();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_FALSE(audio.IsPlaying(looping));

    EXPECT_THROW(audio.PlayOneShot("audio/absent.wav", 1.0f), Engine::FatalError);
}

TEST(SdlAudio, PlaysOnMorePlayersThanTheMixersDefaultChannels)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Testing::AudioWorld box;
    ASSERT_TRUE(Engine::InstallSdlAudio(*box.world));
    Engine::Audio& audio = box.Audio();
    std::vector<int> players;
    // SDL_mixer starts with 8 channels, so 20 clips at once need more to be allocated. The clips
    // last 2 s, long enough to still be playing when checked.
    for (int i = 0; i < 20; ++i) {
        players.push_back(audio.PlayOneShot("audio/long.wav", 1.0f));
    }
    EXPECT_EQ(audio.GetPlayerCount(), 20);
    for (int player : players) {
        EXPECT_TRUE(audio.IsPlaying(player)) << "player " << player;
    }
}

TEST(SdlAudio, WithoutADeviceTheSilentRecorderStays)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Testing::AudioWorld box;
    EXPECT_FALSE(Engine::InstallSdlAudio(*box.world));
    Engine::Audio& audio = box.Audio();
    ASSERT_NE(dynamic_cast<Engine::HeadlessAudio*>(&audio.GetBackend()), nullptr);
    // Playing still works after the failed opening, because the recorder is left in place.
    audio.PlayMusic("audio/long.wav", 1.0f);
    EXPECT_TRUE(audio.IsMusicPlaying());
}

} // namespace
