/*
 * Checks the handover from the silent recorder to an audio device that is opened in the
 * background. Each test starts an opening that blocks until the test releases it, so what happens
 * before, during and after can be told apart without relying on timing. Once the opening is
 * released, world frames are run until the opener has taken up the result.
 */
#include "engine/audio/AudioDeviceOpener.h"

#include "AudioWorld.h"
#include "engine/audio/HeadlessAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

// A device that is the recorder under another name, and an opening the test lets finish.
class SlowDevice : public Engine::HeadlessAudio {
public:
    using HeadlessAudio::HeadlessAudio;
};

class AudioDeviceOpenerTest : public ::testing::Test {
protected:
    Engine::AudioDeviceOpener& Opener() { return box.world->GetSystem<Engine::AudioDeviceOpener>(); }
    // Can be called once per test, as a promise hands out its future only once. The clock's
    // address is taken here, so the opening never reads box.world from its own thread while a test
    // may be resetting it. Returning null stands for a machine without a device.
    void StartOpening(bool succeeds)
    {
        std::shared_future<void> released = _release.get_future().share();
        const Engine::Clock* clock = &box.world->GetClock();
        Opener().Start([released, clock, succeeds]() -> std::unique_ptr<Engine::AudioBackend> {
            released.wait();
            if (!succeeds) {
                return nullptr;
            }
            return std::make_unique<SlowDevice>(*clock);
        });
    }
    void Release() { _release.set_value(); }
    // Frames until the opening has been taken up, a millisecond of real time apart (for
    // at most five seconds): headless frames alone would not give the thread its time.
    void RunUntilOpened()
    {
        for (int frame = 0; frame < 5000 && Opener().IsOpening(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            box.RunFor(1.0 / 60.0);
        }
    }
    // SlowDevice derives from the recorder's class, so only a cast to the derived type tells the
    // two apart.
    bool OnDevice() { return dynamic_cast<SlowDevice*>(&box.Audio().GetBackend()) != nullptr; }

    Testing::AudioWorld box;

private:
    std::promise<void> _release;
};

TEST_F(AudioDeviceOpenerTest, TheRecorderPlaysUntilTheDeviceIsOpenAndTheMusicMovesOver)
{
    StartOpening(true);
    Engine::Audio& audio = box.Audio();
    audio.PlayMusic("audio/long.wav", 0.5f);
    // The opening is still blocked here, so these frames would hang if the world waited for it.
    box.RunFor(0.2);
    EXPECT_FALSE(OnDevice()) << "no frame waits for the device";
    EXPECT_TRUE(audio.IsMusicPlaying());

    Release();
    RunUntilOpened();
    ASSERT_TRUE(OnDevice());
    EXPECT_TRUE(audio.IsMusicPlaying()) << "the lobby's music goes on on the device";
    const auto& events = static_cast<SlowDevice&>(audio.GetBackend()).GetEvents();
    ASSERT_FALSE(events.empty());
    // The device's latest event must be a fresh Play with the clip, volume and looping that were
    // given to the recorder.
    const Engine::AudioEvent& started = events.back();
    EXPECT_EQ(started.Type, Engine::AudioEvent::Kind::Play);
    EXPECT_EQ(started.Player, Engine::AudioEvent::Music);
    EXPECT_EQ(started.Clip, "audio/long.wav");
    EXPECT_FLOAT_EQ(started.Volume, 0.5f);
    EXPECT_TRUE(started.Loop);
}

TEST_F(AudioDeviceOpenerTest, StoppedMusicStaysStoppedOnTheDevice)
{
    StartOpening(true);
    Engine::Audio& audio = box.Audio();
    audio.PlayMusic("audio/long.wav", 1.0f, false);
    audio.StopMusic();
    Release();
    RunUntilOpened();
    ASSERT_TRUE(OnDevice());
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(AudioDeviceOpenerTest, WithoutADeviceTheRecorderStays)
{
    StartOpening(false);
    Release();
    RunUntilOpened();
    EXPECT_FALSE(Opener().IsOpening());
    EXPECT_NE(dynamic_cast<Engine::HeadlessAudio*>(&box.Audio().GetBackend()), nullptr);
    EXPECT_FALSE(OnDevice());
}

TEST_F(AudioDeviceOpenerTest, AWorldGoingDownWaitsForTheOpening)
{
    StartOpening(true);
    // The reset below blocks this thread until the opening ends, so the release has to come from
    // another one. The test passes by getting through; the join keeps the fixture alive until the
    // thread is done with it.
    std::thread late([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Release();
    });
    box.world.reset();
    late.join();
}

} // namespace
