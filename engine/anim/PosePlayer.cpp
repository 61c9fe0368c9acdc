#include "engine/anim/PosePlayer.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PoseLibrary.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void PosePlayer::SetPoses(const std::string& path)
{
    _clips = &GetWorld().GetSystem<PoseLibrary>().Get(path);
    _parts.clear();
    _once = nullptr;
}

void PosePlayer::PlayOnce(std::string_view name)
{
    if (!_clips) {
        return;
    }
    if (const PoseClip* clip = _clips->Find(name); clip && clip->Length > 0.0f) {
        _once = clip;
        _onceStart = TicksToSeconds(GetWorld().GetClock().FrameNow());
    }
}

void PosePlayer::Awake()
{
    _animator = GetComponent<Animator>();
}

void PosePlayer::LateUpdate()
{
    Apply();
}

void PosePlayer::Bind()
{
    for (const std::string& name : _clips->Parts()) {
        GameObject* node = GetGameObject().Find(name);
        if (!node) {
            Fatal("'{}' has no part '{}' for its poses", GetGameObject().GetName(), name);
        }
        Transform& transform = node->GetTransform();
        _parts.push_back({ &transform, transform.GetLocalPosition(), transform.GetLocalRotation() });
    }
}

void PosePlayer::AddPose(const PoseClip& clip, float time, std::vector<PoseKey>& pose) const
{
    for (const PoseTrack& track : clip.Tracks) {
        const auto& names = _clips->Parts();
        const auto index = static_cast<std::size_t>(std::find(names.begin(), names.end(), track.Part) - names.begin());
        const PoseKey key = PoseClips::Sample(track, time);
        pose[index].Offset = pose[index].Offset + key.Offset;
        pose[index].Rotation += key.Rotation;
    }
}

void PosePlayer::Apply()
{
    if (!_clips || !_animator || !_animator->GetController()) {
        return;
    }
    if (_parts.empty()) {
        Bind();
    }
    std::vector<PoseKey> pose(_parts.size());
    const AnimatorController& controller = *_animator->GetController();
    if (const auto state = controller.FindState(_animator->GetCurrentStateName())) {
        const AnimationClip& clip = controller.Clips()[controller.States()[*state].Clip];
        if (const PoseClip* poses = _clips->Find(clip.Name)) {
            const double normalized = _animator->GetNormalizedTime();
            const double pass = clip.Loop ? normalized - std::floor(normalized) : std::min(normalized, 1.0);
            AddPose(*poses, static_cast<float>(pass * clip.Length), pose);
        }
    }
    if (_once) {
        const double since = TicksToSeconds(GetWorld().GetClock().FrameNow()) - _onceStart;
        if (since >= _once->Length) {
            _once = nullptr;
        } else {
            AddPose(*_once, static_cast<float>(since), pose);
        }
    }
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        Part& part = _parts[i];
        part.Node->SetLocalPosition(part.RestPosition + pose[i].Offset);
        part.Node->SetLocalRotation(part.RestRotation + pose[i].Rotation);
    }
}

} // namespace Engine
