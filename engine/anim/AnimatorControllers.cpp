/*
 * Get looks a path up and on a miss reads the file's text and hands it to Add, which parses it and
 * stores it in the map.
 */
#include "engine/anim/AnimatorControllers.h"

#include "engine/core/Fatal.h"
#include "engine/core/World.h"

namespace Engine {

const AnimatorController& AnimatorControllers::Get(std::string_view path)
{
    if (const auto found = _controllers.find(path); found != _controllers.end()) {
        return *found->second;
    }
    const std::string text = GetWorld().GetResources().ReadText(path);
    return Add(std::string(path), text);
}

const AnimatorController& AnimatorControllers::Add(std::string path, std::string_view text)
{
    if (_controllers.contains(path)) {
        Fatal("animator controller '{}' is already loaded", path);
    }
    auto controller = std::make_unique<const AnimatorController>(AnimatorController::Parse(text, path));
    // Taken before the move empties `controller`; the map holds a pointer, so the object itself
    // stays put.
    const AnimatorController& ref = *controller;
    _controllers.emplace(std::move(path), std::move(controller));
    return ref;
}

} // namespace Engine
