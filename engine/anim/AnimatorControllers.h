#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/System.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The world's animator controllers by resource path ("anim/Hero.controller.json"),
// each read and checked once and then shared by every animator that names it
// (World::GetSystem<AnimatorControllers>()). A controller lives as long as the world.
class AnimatorControllers : public System {
public:
    explicit AnimatorControllers(World& world)
        : System(world)
    {
    }

    // Loads on first use; fatal when the file is missing or wrong.
    const AnimatorController& Get(std::string_view path);
    // A controller made from text rather than a file, kept under `path`; fatal when
    // the path is taken.
    const AnimatorController& Add(std::string path, std::string_view text);

private:
    std::map<std::string, std::unique_ptr<const AnimatorController>, std::less<>> _controllers;
};

} // namespace Engine
