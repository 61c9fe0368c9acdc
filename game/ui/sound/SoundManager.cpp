/*
 * Runs music, effects, voices and distance sounds through the engine's audio system, with volumes
 * read from the player's preferences. Awake claims the world's instance slot and fills the clip
 * lists, then Start loads the volumes and begins the intro music. Music changes by two chained
 * tweens, one down and one up. Effects take the first idle player or add one, while distance
 * sounds borrow objects from a capped pool and return them through a callback when the clip ends.
 */
#include "game/ui/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/ui/pools/InstanceSlot.h"
#include "game/ui/sound/DistanceAudioSource.h"
#include "game/values/PlayerPrefKey.h"

#include <fmt/format.h>

namespace UI {

namespace {

// Settings are whole steps of a tenth, so the default of 10 gives 10 * 0.1 = full volume.
constexpr int DefaultVolumeSetting = 10;
constexpr float SettingToVolume = 0.1f;

} // namespace

SoundManager* SoundManager::Instance(Engine::World& world)
{
    return InstanceSlot<SoundManager>::Of(world);
}

std::string SoundManager::ClipFor(BgSound sound)
{
    return fmt::format("audio/Bg/{}.wav", BgSoundNames.at(static_cast<std::size_t>(sound)));
}

std::string SoundManager::ClipFor(EffectSound sound)
{
    return fmt::format("audio/Effect/{}.wav", EffectSoundNames.at(static_cast<std::size_t>(sound)));
}

std::string SoundManager::VoiceClip(int voice)
{
    return fmt::format("audio/Voice/Voice{}.wav", voice);
}

void SoundManager::Awake()
{
    // A manager that fails to claim the slot keeps its clip lists empty; Start makes the matching
    // check and plays nothing.
    if (!GetWorld().GetSystem<InstanceSlot<SoundManager>>().Claim(*this)) {
        return;
    }
    // Each list is filled in enumeration order, so a sound's numeric value is its index when it is
    // played.
    for (std::size_t i = 0; i < BgSoundNames.size(); ++i) {
        bgSounds.push_back(ClipFor(static_cast<BgSound>(i)));
    }
    for (std::size_t i = 0; i < EffectSoundNames.size(); ++i) {
        _effectSounds.push_back(ClipFor(static_cast<EffectSound>(i)));
    }
    for (int voice = 0; voice < VoiceCount; ++voice) {
        _voiceSounds.push_back(VoiceClip(voice));
    }
    auto& prefs = GetWorld().GetPreferences();
    // The music key stands for all three settings: when it is present, none of them is written, so
    // the player's choices survive a restart.
    if (!prefs.HasKey(Values::PlayerPrefKey::bgm)) {
        prefs.SetInt(Values::PlayerPrefKey::bgm, DefaultVolumeSetting);
        prefs.SetInt(Values::PlayerPrefKey::sfx, DefaultVolumeSetting);
        prefs.SetInt(Values::PlayerPrefKey::push, 1);
    }
}

void SoundManager::Start()
{
    if (Instance(GetWorld()) != this) {
        return;
    }
    // The volumes are loaded before the music starts, because the fade begins at the current music
    // volume and ends at _bgVolume.
    SetBgmSound();
    SetSfxSound();
    PlayBg(BgSound::Intro);
}

void SoundManager::PlayBg(BgSound sound, bool isForce)
{
    if (sound == _curBg && !isForce) {
        return;
    }
    // Recorded at once, not when the track starts, so a repeated request during the fade-out does
    // not restart the fade.
    _curBg = sound;
    _tween1.Kill();
    _tween2.Kill();
    auto& audio = GetWorld().GetSystem<Engine::Audio>();
    auto& tweens = GetWorld().GetSystem<Engine::Tweens>();
    auto setVolume = [&audio](float volume) { audio.SetMusicVolume(volume); };
    _tween1 = tweens.To(*this, audio.GetMusicVolume(), 0.0f, FadeSeconds, setVolume)
                  .SetEase(Engine::Ease::Linear)
                  .OnComplete([this, sound, setVolume] {
                      auto& music = GetWorld().GetSystem<Engine::Audio>();
                      if (sound == BgSound::None) {
                          music.StopMusic();
                          return;
                      }
                      music.PlayMusic(bgSounds.at(static_cast<std::size_t>(sound)), 0.0f, true);
                      // _bgVolume is read when the fade-out ends, so a setting changed during it
                      // decides how loud the new track gets.
                      _tween2 = GetWorld()
                                    .GetSystem<Engine::Tweens>()
                                    .To(*this, 0.0f, _bgVolume, FadeSeconds, setVolume)
                                    .SetEase(Engine::Ease::Linear);
                  });
}

void SoundManager::StopBg()
{
    // A fade-in queued by a change just before would otherwise start the track again.
    _tween1.Kill();
    _tween2.Kill();
    // Reset so that a later request for the same track is not skipped as already playing.
    _curBg = BgSound::None;
    GetWorld().GetSystem<Engine::Audio>().StopMusic();
}

void SoundManager::PlayEffect(EffectSound sound)
{
    if (sound == EffectSound::None || !_needSFX) {
        return;
    }
    PlayOnEffectPlayer(_effectSounds.at(static_cast<std::size_t>(sound)));
}

void SoundManager::PlayVoice(int voice)
{
    if (!_needSFX) {
        return;
    }
    PlayOnEffectPlayer(_voiceSounds.at(static_cast<std::size_t>(voice)));
}

// Reuses the first idle player, so overlapping sounds do not cut each other off. If two players
// are both busy, a third is added and kept for later sounds; the list grows to the largest overlap
// and does not shrink.
void SoundManager::PlayOnEffectPlayer(const std::string& clip)
{
    auto& audio = GetWorld().GetSystem<Engine::Audio>();
    int chosen = -1;
    for (const int player : _effectPlayers) {
        if (!audio.IsPlaying(player)) {
            chosen = player;
            break;
        }
    }
    if (chosen < 0) {
        chosen = audio.AddPlayer(_sfxVolume);
        _effectPlayers.push_back(chosen);
    }
    audio.Stop(chosen);
    audio.Play(chosen, clip, _sfxVolume, false);
}

// The player becomes a child of the given object at its origin, so the sound moves with it. Play
// comes last because it works out the first volume from that position.
void SoundManager::PlayDistanceEffect(const std::string& clip, Engine::GameObject& parent)
{
    if (!_needSFX) {
        return;
    }
    DistanceAudioSource* player = NextDistancePlayer();
    if (!player) {
        return;
    }
    Engine::GameObject& object = player->GetGameObject();
    object.SetParent(&parent);
    object.GetTransform().SetLocalPosition({});
    object.SetActive(true);
    player->Play(clip);
}

DistanceAudioSource* SoundManager::NextDistancePlayer()
{
    while (!_distanceEffectPlayers.empty()) {
        // A queued player may have been destroyed in the meantime; its reference then reads as
        // null and the next one is tried.
        DistanceAudioSource* idle = _distanceEffectPlayers.front().Get();
        _distanceEffectPlayers.pop_front();
        if (idle) {
            return idle;
        }
    }
    // With 30 made, one more is allowed and becomes DistancePlayer31; after that a call with no
    // idle player gets null and the sound is dropped.
    if (_effectPlayerCount >= MaxDistancePlayers) {
        return nullptr;
    }
    ++_effectPlayerCount;
    Engine::GameObject& object = GetGameObject().CreateChild(fmt::format("DistancePlayer{}", _effectPlayerCount));
    auto& source = object.AddComponent<DistanceAudioSource>();
    source.SetPlayer(GetWorld().GetSystem<Engine::Audio>().AddPlayer(_sfxVolume));
    source.SetMaxVolume(_sfxVolume);
    source.OnFinished = [this](DistanceAudioSource& finished) { ReturnDistancePlayer(finished); };
    _distancePlayers.emplace_back(&source);
    return &source;
}

// Moves the player back under the manager, so that it no longer depends on the life of the object
// it sounded from, and switches it off until it is reused.
void SoundManager::ReturnDistancePlayer(DistanceAudioSource& player)
{
    _distanceEffectPlayers.emplace_back(&player);
    Engine::GameObject& object = player.GetGameObject();
    object.SetParent(&GetGameObject());
    object.SetActive(false);
}

void SoundManager::SetVolume(bool isSfx)
{
    if (isSfx) {
        SetSfxSound();
    } else {
        SetBgmSound();
    }
}

void SoundManager::SetBgmSound()
{
    _bgVolume = static_cast<float>(GetWorld().GetPreferences().GetInt(Values::PlayerPrefKey::bgm)) * SettingToVolume;
    GetWorld().GetSystem<Engine::Audio>().SetMusicVolume(_bgVolume);
}

// A setting of 0 blocks new effects, and 7 gives a volume of 0.7. Effect players change at once,
// even in mid-clip, while a playing distance source picks up its new maximum at its next
// FixedUpdate.
void SoundManager::SetSfxSound()
{
    const int setting = GetWorld().GetPreferences().GetInt(Values::PlayerPrefKey::sfx);
    _needSFX = setting > 0;
    _sfxVolume = static_cast<float>(setting) * SettingToVolume;
    auto& audio = GetWorld().GetSystem<Engine::Audio>();
    for (const int player : _effectPlayers) {
        audio.SetVolume(player, _sfxVolume);
    }
    for (const auto& player : _distancePlayers) {
        if (player) {
            player->SetMaxVolume(_sfxVolume);
        }
    }
}

} // namespace UI
