/*
 * Creates plain UI boxes under a given parent, dresses them with an image or text, and finds drawn
 * graphics again on the screen. Box and Span hand back the new child, so Picture or Words can be
 * added to it and more boxes nested inside. ScreenRectOf and HitAt ask the world's EventSystem
 * instead of reading the anchors set here.
 */
#include "game/app/ReplayWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace App::ReplayWidgets {

Engine::GameObject& Box(
    Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 size)
{
    Engine::GameObject& box = parent.CreateChild(name);
    auto& rect = box.AddComponent<Engine::UI::RectTransform>();
    rect.AnchorMin = anchor;
    rect.AnchorMax = anchor;
    // With the pivot on the anchor, `position` is an inset from that point: anchor x 1 and
    // position x -10 leave the box's right edge ten units inside the parent's.
    rect.Pivot = anchor;
    rect.AnchoredPosition = position;
    rect.SizeDelta = size;
    return box;
}

Engine::GameObject& Span(Engine::GameObject& parent, const std::string& name, Engine::Vec2 min, Engine::Vec2 max,
    Engine::Vec2 position, Engine::Vec2 grow)
{
    Engine::GameObject& box = parent.CreateChild(name);
    auto& rect = box.AddComponent<Engine::UI::RectTransform>();
    rect.AnchorMin = min;
    rect.AnchorMax = max;
    rect.AnchoredPosition = position;
    // SizeDelta adds to the anchored span: across a parent 400 wide, grow x -20 gives 380.
    rect.SizeDelta = grow;
    return box;
}

Engine::UI::Image& Picture(Engine::GameObject& box, const std::string& sprite, Engine::Color colour)
{
    auto& image = box.AddComponent<Engine::UI::Image>();
    image.Sprite = sprite;
    image.Color = colour;
    return image;
}

Engine::UI::Text& Words(Engine::GameObject& box, float fontSize, Engine::Color colour)
{
    auto& text = box.AddComponent<Engine::UI::Text>();
    text.FontSize = fontSize;
    text.Color = colour;
    // A label takes no press, so one on it reaches the picture behind.
    text.RaycastTarget = false;
    return text;
}

std::optional<Engine::UI::Rect> ScreenRectOf(Engine::World& world, const Engine::UI::Graphic& graphic)
{
    for (const Engine::UI::DrawItem& item : world.GetSystem<Engine::UI::EventSystem>().CollectDrawItems()) {
        if (item.Graphic == &graphic) {
            return item.ScreenRect;
        }
    }
    return std::nullopt;
}

Engine::UI::Graphic* HitAt(Engine::World& world, Engine::Vec2 screen)
{
    return world.GetSystem<Engine::UI::EventSystem>().Raycast(screen);
}

Engine::Color Hex(unsigned rgb, float alpha)
{
    // 0xff8000 gives red 1, green 128/255 (about 0.5) and blue 0; bits above the lowest 24 are
    // ignored.
    return Engine::Color { static_cast<float>((rgb >> 16) & 0xffU) / 255.0f,
        static_cast<float>((rgb >> 8) & 0xffU) / 255.0f, static_cast<float>(rgb & 0xffU) / 255.0f, alpha };
}

} // namespace App::ReplayWidgets
