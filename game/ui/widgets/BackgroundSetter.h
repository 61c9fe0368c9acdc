#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace UI {

// A background layer whose sprite is one of a list (the sprite renderer on its object).
class BackgroundSetter : public Engine::Component {
public:
    std::vector<std::string> sprites;
    // The sprites as written in a template: paths separated by spaces.
    void SetSprites(const std::string& paths);

    void Set(int idx);
};

} // namespace UI
