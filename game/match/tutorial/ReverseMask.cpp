/*
 * Shades everything in a box except a hole, by laying four rectangles around it. Layout brings the
 * hole into the mask's local space, trims it to the mask's box and gives each shade its part
 * through Cover. LateUpdate repeats this, so a hole moved during the frame's updates is followed.
 */
#include "game/match/tutorial/ReverseMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Game::Match {

namespace {

// A box given by its corners in the mask's local space (origin at the mask's pivot).
void Cover(Engine::GameObject& mask, std::string_view shade, Engine::UI::Rect box, Engine::Vec2 origin)
{
    Engine::GameObject* node = mask.Find(shade);
    auto* rect = node == nullptr ? nullptr : node->GetComponent<Engine::UI::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    rect->AnchorMin = { 0.0f, 0.0f };
    rect->AnchorMax = { 0.0f, 0.0f };
    rect->Pivot = { 0.0f, 0.0f };
    // The shade is anchored to the lower-left corner, while box counts from the pivot. With origin
    // at -50, a local x of -50 becomes 0.
    rect->AnchoredPosition = box.Min - origin;
    rect->SizeDelta = { std::max(0.0f, box.Width()), std::max(0.0f, box.Height()) };
}

} // namespace

void ReverseMask::LateUpdate()
{
    Layout();
}

void ReverseMask::Layout()
{
    auto* self = GetComponent<Engine::UI::RectTransform>();
    Engine::GameObject* holeNode = GetGameObject().Find("Hole");
    auto* hole = holeNode == nullptr ? nullptr : holeNode->GetComponent<Engine::UI::RectTransform>();
    if (self == nullptr || hole == nullptr) {
        return;
    }
    const Engine::UI::Rect area = self->GetRect();
    const Engine::UI::Rect canvasHole = hole->GetCanvasRect();
    Engine::UI::Rect h { self->CanvasToLocal(canvasHole.Min), self->CanvasToLocal(canvasHole.Max) };
    // Trimming keeps the shades inside the mask: a hole that reaches past an edge leaves a shade
    // of no thickness there.
    h.Min = { std::clamp(h.Min.x, area.Min.x, area.Max.x), std::clamp(h.Min.y, area.Min.y, area.Max.y) };
    h.Max = { std::clamp(h.Max.x, area.Min.x, area.Max.x), std::clamp(h.Max.y, area.Min.y, area.Max.y) };
    Engine::GameObject& mask = GetGameObject();
    // Top and Bottom take the full width, Left and Right just the hole's height, so no two shades
    // overlap. In a box from 0 to 100 with a hole from 40 to 60 both ways, Top is 100 by 40 and
    // Left 40 by 20.
    Cover(mask, "Top", { { area.Min.x, h.Max.y }, area.Max }, area.Min);
    Cover(mask, "Bottom", { area.Min, { area.Max.x, h.Min.y } }, area.Min);
    Cover(mask, "Left", { { area.Min.x, h.Min.y }, { h.Min.x, h.Max.y } }, area.Min);
    Cover(mask, "Right", { { h.Max.x, h.Min.y }, { area.Max.x, h.Max.y } }, area.Min);
}

} // namespace Game::Match
