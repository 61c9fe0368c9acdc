#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Rect.h"

#include <optional>
#include <string>

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Engine::UI {
class Graphic;
class Image;
class Text;
} // namespace Engine::UI

// The small pieces the replay viewer builds its controls and summary from, in code:
// the viewer lives beside the game's templates, in a world of its own per replay run.
namespace App::ReplayWidgets {

// A child box of `parent`, anchored at `anchor` of it (both anchors), its pivot there too.
Engine::GameObject& Box(
    Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 size);
// A child box between the anchors `min` and `max` of `parent`, grown by `grow`.
Engine::GameObject& Span(Engine::GameObject& parent, const std::string& name, Engine::Vec2 min, Engine::Vec2 max,
    Engine::Vec2 position = {}, Engine::Vec2 grow = {});

Engine::UI::Image& Picture(
    Engine::GameObject& box, const std::string& sprite, Engine::Color colour = Engine::Color::White());
Engine::UI::Text& Words(Engine::GameObject& box, float fontSize, Engine::Color colour = Engine::Color::White());

// The box `graphic` was drawn in last, in screen pixels; nothing when it is not shown.
std::optional<Engine::UI::Rect> ScreenRectOf(Engine::World& world, const Engine::UI::Graphic& graphic);
// The topmost raycast target under a screen point, or null.
Engine::UI::Graphic* HitAt(Engine::World& world, Engine::Vec2 screen);

Engine::Color Hex(unsigned rgb, float alpha = 1.0f);

} // namespace App::ReplayWidgets
