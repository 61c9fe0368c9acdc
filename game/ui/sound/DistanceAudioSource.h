#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <string_view>

namespace UI {

// A battle sound whose volume falls with its horizontal distance from the listener
// (the main camera): full up to _minDist, silent beyond _maxDist, and in between
// _distanceCalA / d + _distanceCalB, which is the maximum at _minDist and 0 at
// _maxDist.
class DistanceAudioSource : public Engine::Component {
public:
    static constexpr float _minDist = 3.0f;
    static constexpr float _maxDist = 15.0f;

    // Called once the clip has stopped playing.
    std::function<void(DistanceAudioSource&)> OnFinished;

    void OnEnable() override;
    void FixedUpdate() override;

    void SetPlayer(int player) { _audioSource = player; }
    int GetPlayer() const { return _audioSource; }
    void SetMaxVolume(float volume);
    float GetMaxVolume() const { return _maxVolume; }
    void Play(std::string_view clip);

    static float VolumeAt(float distance, float maxVolume);

private:
    float VolumeAt(float distance) const;
    void ApplyVolume();

    Engine::Ref<Engine::GameObject> _listenerTransform;
    int _audioSource = -1;
    float _distanceCalA = 0.0f;
    float _distanceCalB = 0.0f;
    float _maxVolume = 1.0f;
    bool _playing = false;
};

} // namespace UI
