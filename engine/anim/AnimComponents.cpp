/*
 * Binds template names and properties to the animation components' setters.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PosePlayer.h"
#include "engine/core/ComponentRegistry.h"

namespace Engine {

void RegisterAnimComponents(ComponentRegistry& registry)
{
    using SetPath = void (Animator::*)(const std::string&);
    // SetController has two overloads; the cast picks the one that takes a path.
    registry.Register<Animator>("Animator").Property("controller", static_cast<SetPath>(&Animator::SetController));
    registry.Register<PosePlayer>("PosePlayer").Property("poses", &PosePlayer::SetPoses);
}

} // namespace Engine
