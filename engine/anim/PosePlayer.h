#pragma once

#include "engine/anim/PoseClips.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimationClip;
class Animator;
class Transform;

// Moves the drawn parts of a unit (child nodes named as the pose file's parts) with the
// clip its Animator plays: each frame, after the animators, every part takes the pose
// of the current clip at the clip's own time, so a swing lands on the frame the clip's
// impact event fires. One-shots (a flinch) lay their offsets over it for their length.
// Parts the current clip does not name rest where the template put them.
class PosePlayer : public Component {
public:
    // A pose file among the resources; its parts must be children of this object.
    void SetPoses(const std::string& path);
    // Lays the one-shot clip `name` over the pose from now; nothing when the file has no
    // such clip.
    void PlayOnce(std::string_view name);

    void Awake() override;
    void LateUpdate() override;

    // The pose now, as LateUpdate applies it (exposed for tests).
    void Apply();

private:
    struct Part {
        Transform* Node = nullptr;
        Vec2 RestPosition;
        float RestRotation = 0.0f;
    };

    void Bind();
    void AddPose(const PoseClip& clip, float time);
    // The poses of the animator's clip, looked up by name once per clip change.
    const PoseClip* PosesFor(const AnimationClip& clip);

    const PoseClips* _clips = nullptr;
    Animator* _animator = nullptr;
    std::vector<Part> _parts; // in the order of PoseClips::Parts
    std::vector<PoseKey> _pose; // this frame's offsets, by part (kept to spare allocations)
    const AnimationClip* _posedClip = nullptr;
    const PoseClip* _posedClipPoses = nullptr;
    const PoseClip* _once = nullptr;
    double _onceStart = 0.0;
};

} // namespace Engine
