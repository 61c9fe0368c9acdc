/*
 * Each late update sums the sampled offsets of the current clip and of a running one-shot into
 * `_pose`, then places each part at its rest plus that sum. Parts are bound on the first Apply
 * that finds poses, an animator and a controller. SetPoses clears the cached clip and the
 * one-shot, since both refer to the previous file's poses.
 */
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
    _posedClip = nullptr;
    _posedClipPoses = nullptr;
    _once = nullptr;
}

void PosePlayer::PlayOnce(std::string_view name)
{
    if (!_clips) {
        return;
    }
    // A clip without a length of its own is passed over too, as Apply would have no time at which
    // to end it.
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
    // Going through Parts in order makes a track's PartIndex fit both `_parts` and `_pose`.
    for (const std::string& name : _clips->Parts()) {
        GameObject* node = GetGameObject().Find(name);
        if (!node) {
            Fatal("'{}' has no part '{}' for its poses", GetGameObject().GetName(), name);
        }
        Transform& transform = node->GetTransform();
        _parts.push_back({ &transform, transform.GetLocalPosition(), transform.GetLocalRotation() });
    }
}

void PosePlayer::AddPose(const PoseClip& clip, float time)
{
    for (const PoseTrack& track : clip.Tracks) {
        const PoseKey key = PoseClips::Sample(track, time);
        PoseKey& part = _pose[track.PartIndex];
        part.Offset = part.Offset + key.Offset;
        part.Rotation += key.Rotation;
    }
}

const PoseClip* PosePlayer::PosesFor(const AnimationClip& clip)
{
    // A null result is kept as well, so a clip without poses is not searched for again every
    // frame.
    if (&clip != _posedClip) {
        _posedClip = &clip;
        _posedClipPoses = _clips->Find(clip.Name);
    }
    return _posedClipPoses;
}

void PosePlayer::Apply()
{
    if (!_clips || !_animator || !_animator->GetController()) {
        return;
    }
    if (_parts.empty()) {
        Bind();
    }
    _pose.assign(_parts.size(), PoseKey {});
    if (const AnimationClip* clip = _animator->GetCurrentClip()) {
        if (const PoseClip* poses = PosesFor(*clip)) {
            const double normalized = _animator->GetNormalizedTime();
            // With a clip 0.5 s long and a normalized time of 2.25, a looping clip is sampled at
            // 0.125 s; one that does not loop stays at its end, 0.5 s.
            const double pass = clip->Loop ? normalized - std::floor(normalized) : std::min(normalized, 1.0);
            AddPose(*poses, static_cast<float>(pass * clip->Length));
        }
    }
    if (_once) {
        const double since = TicksToSeconds(GetWorld().GetClock().FrameNow()) - _onceStart;
        // An expired one-shot adds nothing in this very frame, so its last offsets do not linger.
        if (since >= _once->Length) {
            _once = nullptr;
        } else {
            AddPose(*_once, static_cast<float>(since));
        }
    }
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        Part& part = _parts[i];
        // Written from the rest values, not from the current transform; otherwise the offsets
        // would pile up frame after frame.
        part.Node->SetLocalPosition(part.RestPosition + _pose[i].Offset);
        part.Node->SetLocalRotation(part.RestRotation + _pose[i].Rotation);
    }
}

} // namespace Engine
