/*
 * Holds a list of sprite paths and puts the chosen one on the object's renderer.
 */
#include "game/ui/widgets/BackgroundSetter.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <sstream>

namespace UI {

void BackgroundSetter::SetSprites(const std::string& paths)
{
    // A new list replaces the old one, and runs of spaces yield no empty paths.
    sprites.clear();
    std::istringstream words(paths);
    for (std::string path; words >> path;) {
        sprites.push_back(path);
    }
}

void BackgroundSetter::Set(int idx)
{
    auto* renderer = GetComponent<Engine::SpriteRenderer>();
    // A missing renderer ends in the same fatal error as a bad index.
    if (!renderer || idx < 0 || static_cast<std::size_t>(idx) >= sprites.size()) {
        Engine::Fatal("background setter '{}' has no sprite {}", GetGameObject().GetName(), idx);
    }
    renderer->Sprite = sprites[static_cast<std::size_t>(idx)];
}

} // namespace UI
