/*
 * Checks music fades, effect players, sounds that fade with distance, and the volume sliders,
 * using a headless audio backend that records what is played. Stored settings from 0 to 10 become
 * volumes from 0 to 1; the manager reads them at its start, and later changes reach it through its
 * own calls or a slider. Tests therefore write preferences first, create the manager, and let
 * simulated time pass before reading volumes, clips or the count of recorded plays. Distance tests
 * add a camera as the listener, and slider tests add a small settings view.
 */
#include "game/ui/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/sound/DistanceAudioSource.h"
#include "game/ui/sound/SoundSettingView.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using UI::BgSound;
using UI::EffectSound;
using UI::SoundManager;

constexpr const char* HitClip = "audio/Effect/Hit.wav";
// One headless frame of a linear 0.7 s fade.
constexpr float FadeStep = 1.0f / 60.0f / 0.7f;

class SoundTest : public ::testing::Test {
protected:
    // The one frame lets the manager start and take up the settings, so preferences a test depends
    // on must be written before this call.
    SoundManager& MakeManager()
    {
        _manager = &_world->CreateObject("Sound").AddComponent<SoundManager>();
        _world.Frames(1);
        return *_manager;
    }

    Engine::Audio& Audio() { return _world->GetSystem<Engine::Audio>(); }
    // The cast holds only while the test world runs on the headless backend.
    const Engine::HeadlessAudio& Recorder() { return static_cast<Engine::HeadlessAudio&>(Audio().GetBackend()); }
    // Counts starts over the whole recorded run, so a sound that has ended still counts and a
    // restart adds another.
    int PlaysOf(const std::string& clip)
    {
        const auto& events = Recorder().GetEvents();
        return static_cast<int>(std::count_if(events.begin(), events.end(),
            [&](const Engine::AudioEvent& e) { return e.Type == Engine::AudioEvent::Kind::Play && e.Clip == clip; }));
    }

    Testing::TestWorld _world;
    SoundManager* _manager = nullptr;
};

TEST_F(SoundTest, FirstStartWritesTheDefaultsAndALaterStartKeepsTheSettings)
{
    MakeManager();
    auto& prefs = _world->GetPreferences();
    EXPECT_EQ(prefs.GetInt("BGM", -1), 10);
    EXPECT_EQ(prefs.GetInt("SFX", -1), 10);
    EXPECT_EQ(prefs.GetInt("PushAlarm", -1), 1);

    // A second world plays the part of a later launch. Its stored zeros must survive, so 0 may not
    // be mistaken for a missing value and replaced by a default. The stored 3 becomes a volume of
    // 0.3.
    Testing::TestWorld returning;
    returning->GetPreferences().SetInt("BGM", 3);
    returning->GetPreferences().SetInt("SFX", 0);
    returning->GetPreferences().SetInt("PushAlarm", 0);
    auto& manager = returning->CreateObject("Sound").AddComponent<SoundManager>();
    returning.Frames(1);
    EXPECT_EQ(returning->GetPreferences().GetInt("SFX", -1), 0);
    EXPECT_EQ(returning->GetPreferences().GetInt("PushAlarm", -1), 0);
    EXPECT_FLOAT_EQ(manager.GetBgVolume(), 0.3f);
}

TEST_F(SoundTest, MusicCrossfadesThroughSilence)
{
    _world->GetPreferences().SetInt("BGM", 8);
    MakeManager();
    // Lets the opening fade finish, so the crossfade starts from a steady 0.8.
    _world.RunFor(1.5);
    ASSERT_EQ(Audio().GetMusicClip(), SoundManager::ClipFor(BgSound::Intro));
    EXPECT_NEAR(Audio().GetMusicVolume(), 0.8f, 1e-4f);

    _manager->PlayBg(BgSound::Lobby);
    // The crossfade takes 0.7 s down and 0.7 s up. Half way down, at 0.35 s, the volume is 0.4 and
    // the old clip still plays; at 0.72 s the clip has just changed near silence; at 1.07 s it is
    // back at 0.4 and at 1.47 s at 0.8. Three frames of fade, 0.8 x 3 x 0.0238 = 0.057, are
    // allowed as tolerance.
    _world.RunFor(0.35);
    EXPECT_NEAR(Audio().GetMusicVolume(), 0.4f, 0.8f * 3 * FadeStep);
    EXPECT_EQ(Audio().GetMusicClip(), SoundManager::ClipFor(BgSound::Intro));

    _world.RunFor(0.37);
    EXPECT_EQ(Audio().GetMusicClip(), SoundManager::ClipFor(BgSound::Lobby));
    EXPECT_LT(Audio().GetMusicVolume(), 0.8f * 3 * FadeStep);

    _world.RunFor(0.35);
    EXPECT_NEAR(Audio().GetMusicVolume(), 0.4f, 0.8f * 3 * FadeStep);
    _world.RunFor(0.4);
    EXPECT_NEAR(Audio().GetMusicVolume(), 0.8f, 1e-4f);
    EXPECT_EQ(_manager->GetCurrentBg(), BgSound::Lobby);
}

TEST_F(SoundTest, TheSameMusicAgainOnlyRestartsWhenForced)
{
    MakeManager();
    _manager->PlayBg(BgSound::Lobby);
    _world.RunFor(1.5);
    const std::string lobby = SoundManager::ClipFor(BgSound::Lobby);
    ASSERT_EQ(PlaysOf(lobby), 1);

    _manager->PlayBg(BgSound::Lobby);
    // Had a fade begun, the volume would be well below 1.0 after 0.2 s.
    _world.RunFor(0.2);
    EXPECT_NEAR(Audio().GetMusicVolume(), 1.0f, 1e-4f);
    _world.RunFor(1.5);
    EXPECT_EQ(PlaysOf(lobby), 1);

    // Forcing sends the same clip through a full crossfade, so half way down the volume is about
    // 0.5 and the clip is started a second time.
    _manager->PlayBg(BgSound::Lobby, true);
    _world.RunFor(0.35);
    EXPECT_LT(Audio().GetMusicVolume(), 0.6f);
    _world.RunFor(1.5);
    EXPECT_EQ(PlaysOf(lobby), 2);
}

TEST_F(SoundTest, ChangingMusicMidFadeStopsTheOldFade)
{
    MakeManager();
    _world.RunFor(1.5);
    _manager->PlayBg(BgSound::Lobby);
    // At 0.3 s the fade-out of the first clip is not over, so Lobby has not started yet. If that
    // fade kept running beside the new one, it would still start Lobby, and the play count of 0
    // would fail.
    _world.RunFor(0.3);
    _manager->PlayBg(BgSound::Battle);
    _world.RunFor(2.0);
    EXPECT_EQ(PlaysOf(SoundManager::ClipFor(BgSound::Lobby)), 0);
    EXPECT_EQ(Audio().GetMusicClip(), SoundManager::ClipFor(BgSound::Battle));
    EXPECT_NEAR(Audio().GetMusicVolume(), 1.0f, 1e-4f);
}

TEST_F(SoundTest, MutedEffectsPlayNothingAndLeaveTheMusic)
{
    _world->GetPreferences().SetInt("BGM", 5);
    _world->GetPreferences().SetInt("SFX", 0);
    MakeManager();
    Engine::GameObject& unit = _world->CreateObject("Unit");
    _manager->PlayEffect(EffectSound::Victory);
    _manager->PlayVoice(0);
    _manager->PlayDistanceEffect(HitClip, unit);
    _world.RunFor(1.5);
    EXPECT_EQ(PlaysOf(SoundManager::ClipFor(EffectSound::Victory)), 0);
    EXPECT_EQ(PlaysOf(SoundManager::VoiceClip(0)), 0);
    EXPECT_EQ(PlaysOf(HitClip), 0);
    // At volume 0 the manager does not even create a distance player, so muted sounds use up none
    // of the limited number.
    EXPECT_EQ(_manager->GetDistancePlayerCount(), 0);
    EXPECT_EQ(Audio().GetMusicClip(), SoundManager::ClipFor(BgSound::Intro));
    EXPECT_NEAR(Audio().GetMusicVolume(), 0.5f, 1e-4f);
}

TEST_F(SoundTest, EffectPlayersGrowOnlyWhenAllAreBusy)
{
    MakeManager();
    _manager->PlayEffect(EffectSound::Victory);
    _manager->PlayEffect(EffectSound::Defeat);
    // None asks for no sound and must not take or create a player.
    _manager->PlayEffect(EffectSound::None);
    EXPECT_EQ(_manager->GetEffectPlayers().size(), 2u);
    // Long enough for both effects to end. The button sound and the voice then share the two free
    // players, which shows that voices draw on the same set as effects.
    _world.RunFor(3.0);
    _manager->PlayEffect(EffectSound::Button);
    _manager->PlayVoice(3);
    EXPECT_EQ(_manager->GetEffectPlayers().size(), 2u);
    EXPECT_EQ(PlaysOf(SoundManager::VoiceClip(3)), 1);
}

TEST_F(SoundTest, EveryMusicEffectAndVoiceHasAClip)
{
    // Casting the index works only while the enumerators count up from 0 in step with the name
    // table; a value added to one must be added to the other.
    for (std::size_t i = 0; i < UI::BgSoundNames.size(); ++i) {
        EXPECT_TRUE(_world->GetResources().Exists(SoundManager::ClipFor(static_cast<BgSound>(i)))) << i;
    }
    for (std::size_t i = 0; i < UI::EffectSoundNames.size(); ++i) {
        EXPECT_TRUE(_world->GetResources().Exists(SoundManager::ClipFor(static_cast<EffectSound>(i)))) << i;
    }
    for (int voice = 0; voice < SoundManager::VoiceCount; ++voice) {
        EXPECT_TRUE(_world->GetResources().Exists(SoundManager::VoiceClip(voice))) << voice;
    }
}

TEST(DistanceVolume, FallsFromFullToSilentBetweenThreeAndFifteenUnits)
{
    struct Case {
        float distance;
        float expected;
    };
    // The second argument is the full volume, held up to 3 units. The fall beyond that is not a
    // straight line: a line would give 0.6 x 10 / 12 = 0.5 at 5 units, where 0.3 is expected.
    for (const Case c : { Case { 0.0f, 0.6f }, Case { 2.0f, 0.6f }, Case { 3.0f, 0.6f }, Case { 5.0f, 0.3f },
             Case { 15.0f, 0.0f }, Case { 16.0f, 0.0f } }) {
        EXPECT_NEAR(UI::DistanceAudioSource::VolumeAt(c.distance, 0.6f), c.expected, 1e-5f) << c.distance;
    }
}

class DistanceSoundTest : public SoundTest {
protected:
    DistanceSoundTest()
    {
        _listener = &_world->CreateObject("BattleCamera");
        _listener->AddComponent<Engine::Camera>();
        // The listener stands well off zero, so distances must be taken from the camera and not
        // from the world's origin.
        _listener->GetTransform().SetPosition({ 10.0f, 0.0f });
    }

    UI::DistanceAudioSource& PlayAt(float x)
    {
        Engine::GameObject& unit = _world->CreateObject("Unit");
        // The unit stands 1 above the listener, which would lengthen the distance if height
        // counted.
        unit.GetTransform().SetPosition({ x, 1.0f });
        _manager->PlayDistanceEffect(HitClip, unit);
        // The player is attached below the unit it sounds for, so this works only if the request
        // was not dropped or muted.
        return *unit.GetComponentInChildren<UI::DistanceAudioSource>();
    }

    Engine::GameObject* _listener = nullptr;
};

TEST_F(DistanceSoundTest, VolumeFollowsTheHorizontalDistanceFromTheCamera)
{
    struct Case {
        float x;
        float expected; // of the effect volume 1.0
    };
    MakeManager();
    // With the listener at 10 the distances are 2, 5 and 16 units: full volume, half volume and
    // silence.
    for (const Case c : { Case { 12.0f, 1.0f }, Case { 5.0f, 0.5f }, Case { 26.0f, 0.0f } }) {
        UI::DistanceAudioSource& source = PlayAt(c.x);
        _world.Frames(2);
        EXPECT_NEAR(Audio().GetVolume(source.GetPlayer()), c.expected, 1e-5f) << c.x;
    }
}

TEST_F(DistanceSoundTest, VolumeFollowsAMovingSound)
{
    MakeManager();
    UI::DistanceAudioSource& source = PlayAt(10.0f);
    _world.Frames(2);
    EXPECT_NEAR(Audio().GetVolume(source.GetPlayer()), 1.0f, 1e-5f);
    // Moves the unit, which is the player's parent; the sound goes along and is now 5 units from
    // the listener.
    source.GetGameObject().GetParent()->GetTransform().SetPosition({ 15.0f, 0.0f });
    _world.Frames(2);
    EXPECT_NEAR(Audio().GetVolume(source.GetPlayer()), 0.5f, 1e-5f);
}

TEST_F(DistanceSoundTest, AFinishedPlayerGoesBackAndIsReused)
{
    MakeManager();
    UI::DistanceAudioSource& source = PlayAt(11.0f);
    // The clip is over by now, so the player has left the unit and waits, switched off, under the
    // manager.
    _world.RunFor(1.0);
    EXPECT_EQ(source.GetGameObject().GetParent(), &_manager->GetGameObject());
    EXPECT_FALSE(source.GetGameObject().IsActiveSelf());
    EXPECT_EQ(_manager->GetIdleDistancePlayerCount(), 1u);
    // The idle player is moved to the new unit, so the total stays at 1.
    EXPECT_EQ(&PlayAt(8.0f), &source);
    EXPECT_EQ(_manager->GetDistancePlayerCount(), 1);
}

TEST_F(DistanceSoundTest, AtMostThirtyOnePlayAtOnceAndMoreAreDropped)
{
    MakeManager();
    Engine::GameObject& unit = _world->CreateObject("Crowd");
    // No frame runs during the loop, so no player can become free and requests past the limit are
    // dropped, not queued.
    for (int i = 0; i < 40; ++i) {
        _manager->PlayDistanceEffect(HitClip, unit);
    }
    EXPECT_EQ(_manager->GetDistancePlayerCount(), SoundManager::MaxDistancePlayers);
    EXPECT_EQ(PlaysOf(HitClip), SoundManager::MaxDistancePlayers);
    _world.RunFor(1.0);
    // Once the earlier sounds have ended, a new request is accepted again, so reaching the limit
    // does not block later ones.
    _manager->PlayDistanceEffect(HitClip, unit);
    EXPECT_EQ(PlaysOf(HitClip), SoundManager::MaxDistancePlayers + 1);
}

TEST_F(DistanceSoundTest, AnEffectVolumeChangeReachesIdleDistancePlayers)
{
    MakeManager();
    UI::DistanceAudioSource& source = PlayAt(10.0f);
    _world.RunFor(1.0);
    // Writing the preference is not enough on its own; SetSfxSound takes up the stored value and
    // passes 4 on as a full volume of 0.4.
    _world->GetPreferences().SetInt("SFX", 4);
    _manager->SetSfxSound();
    EXPECT_FLOAT_EQ(source.GetMaxVolume(), 0.4f);
    // Reuses the idle player, which is why `source` still refers to it. At 5 units half of 0.4 is
    // left, 0.2.
    PlayAt(15.0f);
    _world.Frames(2);
    EXPECT_NEAR(Audio().GetVolume(source.GetPlayer()), 0.2f, 1e-5f);
}

TEST_F(DistanceSoundTest, AnEffectVolumeChangeReachesBusyDistancePlayers)
{
    MakeManager();
    UI::DistanceAudioSource& source = PlayAt(10.0f);
    _world.Frames(2);
    // Makes sure the sound is still playing, as otherwise this would repeat the idle case.
    ASSERT_TRUE(Audio().IsPlaying(source.GetPlayer()));
    _world->GetPreferences().SetInt("SFX", 2);
    _manager->SetSfxSound();
    EXPECT_FLOAT_EQ(source.GetMaxVolume(), 0.2f);
    _world.Frames(2);
    EXPECT_NEAR(Audio().GetVolume(source.GetPlayer()), 0.2f, 1e-5f) << "the sound playing turns down";

    _world.RunFor(1.0);
    ASSERT_EQ(&PlayAt(10.0f), &source);
    _world.Frames(2);
    EXPECT_NEAR(Audio().GetVolume(source.GetPlayer()), 0.2f, 1e-5f) << "and so does its next one";
}

class SoundSettingTest : public SoundTest {
protected:
    // The children are created and isSfx is set before the root is enabled, so the view starts
    // with the right setting and finds its parts in place.
    UI::SoundSettingView& MakeView(bool isSfx)
    {
        Engine::GameObject& root = _world->CreateObject("Setting");
        root.SetActive(false);
        for (const char* name : { "ImageOn", "ImageOff" }) {
            root.CreateChild(name).AddComponent<Engine::UI::Image>();
        }
        root.CreateChild("TextCurrent").AddComponent<Engine::UI::Text>();
        root.CreateChild("Slider").AddComponent<Engine::UI::Slider>();
        auto& view = root.AddComponent<UI::SoundSettingView>();
        view.isSfx = isSfx;
        root.SetActive(true);
        return view;
    }

    static Engine::UI::Slider& SliderOf(UI::SoundSettingView& view)
    {
        return *view.GetGameObject().Find("Slider")->GetComponent<Engine::UI::Slider>();
    }
    static std::string TextOf(UI::SoundSettingView& view)
    {
        return view.GetGameObject().Find("TextCurrent")->GetComponent<Engine::UI::Text>()->GetText();
    }
    static bool On(UI::SoundSettingView& view) { return view.GetGameObject().Find("ImageOn")->IsActiveSelf(); }
    static bool Off(UI::SoundSettingView& view) { return view.GetGameObject().Find("ImageOff")->IsActiveSelf(); }
};

TEST_F(SoundSettingTest, ShowsTheStoredSetting)
{
    _world->GetPreferences().SetInt("SFX", 0);
    _world->GetPreferences().SetInt("BGM", 7);
    MakeManager();
    auto& sfx = MakeView(true);
    // The value is shown as the stored number, and 0 swaps the "on" image for the "off" one.
    EXPECT_EQ(TextOf(sfx), "0");
    EXPECT_FALSE(On(sfx));
    EXPECT_TRUE(Off(sfx));
    auto& bgm = MakeView(false);
    EXPECT_EQ(TextOf(bgm), "7");
    EXPECT_FLOAT_EQ(SliderOf(bgm).GetValue(), 7.0f);
    EXPECT_TRUE(On(bgm));
    EXPECT_FALSE(Off(bgm));
}

TEST_F(SoundSettingTest, SliderStoresRoundsAndAppliesTheSetting)
{
    // Starts from 3, so moving the slider to 0 is a real change.
    _world->GetPreferences().SetInt("SFX", 3);
    MakeManager();
    auto& view = MakeView(true);
    SliderOf(view).SetValue(0.0f);
    EXPECT_EQ(_world->GetPreferences().GetInt("SFX", -1), 0);
    EXPECT_TRUE(Off(view));
    EXPECT_FALSE(On(view));
    EXPECT_EQ(TextOf(view), "0");
    // Setting the slider also reached the manager, so an effect requested now stays silent without
    // a call to SetSfxSound here.
    _manager->PlayEffect(EffectSound::Button);
    EXPECT_EQ(PlaysOf(SoundManager::ClipFor(EffectSound::Button)), 0);

    // 0.6 is rounded to 1, not cut to 0, so the sound counts as on and the volume becomes 0.1.
    SliderOf(view).SetValue(0.6f);
    EXPECT_EQ(_world->GetPreferences().GetInt("SFX", -1), 1);
    EXPECT_TRUE(On(view));
    EXPECT_FALSE(Off(view));
    EXPECT_EQ(TextOf(view), "1");
    EXPECT_FLOAT_EQ(_manager->GetSfxVolume(), 0.1f);

    // 0.9 rounds to 1 as well, so the stored setting stays the same.
    SliderOf(view).SetValue(0.9f);
    EXPECT_EQ(_world->GetPreferences().GetInt("SFX", -1), 1);
}

TEST_F(SoundSettingTest, MusicSliderChangesTheMusicVolumeAtOnce)
{
    MakeManager();
    // The opening fade must be over before the slider moves. The volume is then read with no frame
    // run in between, so the slider has to change it directly and not through a fade.
    _world.RunFor(1.5);
    auto& view = MakeView(false);
    SliderOf(view).SetValue(4.0f);
    EXPECT_NEAR(Audio().GetMusicVolume(), 0.4f, 1e-5f);
    EXPECT_EQ(_world->GetPreferences().GetInt("BGM", -1), 4);
}

} // namespace
