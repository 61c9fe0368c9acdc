#pragma once

#include "engine/core/Color.h"
#include "engine/core/System.h"
#include "engine/core/Vec2.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine::UI {

// How a text is dressed beyond its font and colour. Widths and offsets are in canvas
// units; a zero width means no outline.
struct TextStyle {
    Engine::Color OutlineColor = Engine::Color::Black();
    float OutlineWidth = 0.0f;
    bool Underlay = false; // a soft copy drawn behind the glyphs, as a shadow
    Engine::Color UnderlayColor = Engine::Color { 0.0f, 0.0f, 0.0f, 0.5f };
    Vec2 UnderlayOffset { 2.0f, -2.0f };
    float UnderlaySoftness = 0.0f;

    bool operator==(const TextStyle&) const = default;
};

// The world's named text styles ("0".."3" for ranks, "OutlineAndUnderlay", ...).
class TextStyles : public System {
public:
    using System::System;

    void Register(std::string name, TextStyle style);
    // Null for a name nobody registered.
    const TextStyle* Find(std::string_view name) const;

private:
    std::map<std::string, TextStyle, std::less<>> _styles;
};

} // namespace Engine::UI
