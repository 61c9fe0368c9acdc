#pragma once

namespace Engine {

class ComponentRegistry;

// Makes the animation components known to template files:
//   Animator    controller (a resource path, "anim/Hero.controller.json")
//   PosePlayer  poses (a resource path, "anim/poses/Melee.poses.json")
void RegisterAnimComponents(ComponentRegistry& registry);

} // namespace Engine
