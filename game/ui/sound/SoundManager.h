#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/ui/sound/SoundTypes.h"

#include <deque>
#include <string>
#include <vector>

namespace UI {

class DistanceAudioSource;

// The game's sound: one music track at a time, crossfaded; effects and voices on a
// growing set of players; battle sounds that fall off with their distance from the
// camera. Volumes come from the "BGM" and "SFX" settings (0..10). The first one made
// in a world is the instance.
class SoundManager : public Engine::Component {
public:
    static constexpr double FadeSeconds = 0.7;
    // More distance sounds than this at once are dropped, not queued.
    static constexpr int MaxDistancePlayers = 31;

    static SoundManager* Instance(Engine::World& world);

    // Clip resource paths indexed by BgSound, EffectSound and voice id (0 the King,
    // otherwise the hero id); filled with the shipped clips when made.
    std::vector<std::string> bgSounds;
    std::vector<std::string> _effectSounds;
    std::vector<std::string> _voiceSounds;

    void Awake() override;
    void Start() override;

    void PlayBg(BgSound sound, bool isForce = false);
    // At once, with any fade still running: no track comes back after it.
    void StopBg();
    void PlayEffect(EffectSound sound);
    void PlayVoice(int voice);
    void PlayDistanceEffect(const std::string& clip, Engine::GameObject& parent);

    void SetVolume(bool isSfx);
    void SetBgmSound();
    void SetSfxSound();

    BgSound GetCurrentBg() const { return _curBg; }
    float GetBgVolume() const { return _bgVolume; }
    float GetSfxVolume() const { return _sfxVolume; }
    const std::vector<int>& GetEffectPlayers() const { return _effectPlayers; }
    int GetDistancePlayerCount() const { return _effectPlayerCount; }
    std::size_t GetIdleDistancePlayerCount() const { return _distanceEffectPlayers.size(); }

    // The shipped clip of a sound: "audio/Bg/<member>.wav", "audio/Effect/<member>.wav",
    // "audio/Voice/Voice<id>.wav".
    static std::string ClipFor(BgSound sound);
    static std::string ClipFor(EffectSound sound);
    static std::string VoiceClip(int voice);
    static constexpr int VoiceCount = 21;

private:
    void PlayOnEffectPlayer(const std::string& clip);
    DistanceAudioSource* NextDistancePlayer();
    void ReturnDistancePlayer(DistanceAudioSource& player);

    std::vector<int> _effectPlayers;
    std::deque<Engine::Ref<DistanceAudioSource>> _distanceEffectPlayers;
    // Every distance player made, idle or busy: a volume change reaches them all.
    std::vector<Engine::Ref<DistanceAudioSource>> _distancePlayers;
    int _effectPlayerCount = 0;
    BgSound _curBg = BgSound::None;
    bool _needSFX = true;
    float _bgVolume = 1.0f;
    float _sfxVolume = 1.0f;
    Engine::TweenHandle _tween1;
    Engine::TweenHandle _tween2;
};

} // namespace UI
