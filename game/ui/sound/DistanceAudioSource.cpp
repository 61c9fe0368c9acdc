/*
 * Plays one clip on an assigned audio player and keeps its volume matched to the horizontal
 * distance from the main camera. SetPlayer and SetMaxVolume must come before Play, since the
 * curve's coefficients start at zero. FixedUpdate then refreshes the volume until the clip ends
 * and reports the end once.
 */
#include "game/ui/sound/DistanceAudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace UI {

void DistanceAudioSource::OnEnable()
{
    if (!_listenerTransform) {
        if (Engine::Camera* camera = Engine::Camera::Main(GetWorld())) {
            _listenerTransform = &camera->GetGameObject();
        }
    }
}

namespace {

// With a maximum of 1, A is 3 * 15 / 12 = 3.75 and B is 3 / -12 = -0.25. Distance 3 then gives
// 1.25 - 0.25 = 1, distance 6 gives 0.375 and distance 15 gives 0.
float CalA(float maxVolume)
{
    return DistanceAudioSource::_minDist * DistanceAudioSource::_maxDist * maxVolume
        / (DistanceAudioSource::_maxDist - DistanceAudioSource::_minDist);
}
float CalB(float maxVolume)
{
    return DistanceAudioSource::_minDist * maxVolume / (DistanceAudioSource::_minDist - DistanceAudioSource::_maxDist);
}

float Falloff(float distance, float calA, float calB, float maxVolume)
{
    if (distance < DistanceAudioSource::_minDist) {
        return maxVolume;
    }
    if (distance > DistanceAudioSource::_maxDist) {
        return 0.0f;
    }
    return calA / distance + calB;
}

} // namespace

void DistanceAudioSource::SetMaxVolume(float volume)
{
    _maxVolume = volume;
    _distanceCalA = CalA(volume);
    _distanceCalB = CalB(volume);
}

float DistanceAudioSource::VolumeAt(float distance) const
{
    return Falloff(distance, _distanceCalA, _distanceCalB, _maxVolume);
}

float DistanceAudioSource::VolumeAt(float distance, float maxVolume)
{
    return Falloff(distance, CalA(maxVolume), CalB(maxVolume), maxVolume);
}

void DistanceAudioSource::Play(std::string_view clip)
{
    auto& audio = GetWorld().GetSystem<Engine::Audio>();
    audio.Stop(_audioSource);
    audio.Play(_audioSource, clip, _maxVolume, false);
    _playing = true;
    ApplyVolume();
}

void DistanceAudioSource::ApplyVolume()
{
    // Without a listener the clip keeps the volume it was started with.
    if (!_listenerTransform) {
        return;
    }
    const float distance
        = std::fabs(GetTransform().GetPosition().x - _listenerTransform->GetTransform().GetPosition().x);
    GetWorld().GetSystem<Engine::Audio>().SetVolume(_audioSource, VolumeAt(distance));
}

void DistanceAudioSource::FixedUpdate()
{
    if (!_playing) {
        return;
    }
    if (GetWorld().GetSystem<Engine::Audio>().IsPlaying(_audioSource)) {
        ApplyVolume();
        return;
    }
    // Cleared before the callback, so the end is reported once and the callback may call Play
    // again.
    _playing = false;
    if (OnFinished) {
        OnFinished(*this);
    }
}

} // namespace UI
