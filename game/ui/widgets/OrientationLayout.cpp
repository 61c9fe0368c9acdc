/*
 * Switches a UI subtree between landscape and portrait by the window's shape. Awake saves the box
 * as laid out, and LateUpdate compares the screen with _portrait, has the placements below moved
 * on a change, then refits the box if the parent's size or the orientation differs from the last
 * fit. Landscape restores the saved box.
 */
#include "game/ui/widgets/OrientationLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/PortraitPlacement.h"

#include <algorithm>

namespace UI {

float OrientationLayout::FactorFor(Engine::Vec2 parent, Engine::Vec2 portraitSize)
{
    // Also keeps the division below from meeting a zero.
    if (portraitSize.x <= 0.0f || portraitSize.y <= 0.0f || parent.x <= 0.0f || parent.y <= 0.0f) {
        return 1.0f;
    }
    // The tighter axis decides: a parent of 1920 x 3840 and a portrait size of 960 x 1600 give
    // min(2, 2.4) = 2.
    return std::min(parent.x / portraitSize.x, parent.y / portraitSize.y);
}

void OrientationLayout::Awake()
{
    if (auto* rect = GetComponent<Engine::UI::RectTransform>()) {
        _anchorMin = rect->AnchorMin;
        _anchorMax = rect->AnchorMax;
        _pivot = rect->Pivot;
        _anchoredPosition = rect->AnchoredPosition;
        _sizeDelta = rect->SizeDelta;
        _scale = rect->GetTransform().GetLocalScale();
    }
}

void OrientationLayout::LateUpdate()
{
    const Engine::UI::Screen screen = GetWorld().GetSystem<Engine::UI::EventSystem>().GetScreen();
    // Without a real size there is no shape to judge, so the last layout stays.
    if (screen.Width <= 0 || screen.Height <= 0) {
        return;
    }
    // A square window counts as landscape.
    const bool portrait = screen.Height > screen.Width;
    if (portrait != _portrait) {
        _portrait = portrait;
        PlaceChildren(portrait);
    }
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    Engine::UI::RectTransform* parent = rect == nullptr ? nullptr : rect->GetParentRect();
    if (parent != nullptr) {
        const Engine::Vec2 parentSize = parent->GetSize();
        if (parentSize != _fittedFor || _portrait != _fittedPortrait) {
            Fit(parentSize);
        }
    }
}

void OrientationLayout::Fit(Engine::Vec2 parent)
{
    _fittedFor = parent;
    _fittedPortrait = _portrait;
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    _factor = _portrait ? FactorFor(parent, PortraitSize) : 1.0f;
    // A factor of 1 needs no growth, so portrait then uses the saved box too.
    if (!_portrait || _factor == 1.0f) {
        rect->AnchorMin = _anchorMin;
        rect->AnchorMax = _anchorMax;
        rect->Pivot = _pivot;
        rect->AnchoredPosition = _anchoredPosition;
        rect->SizeDelta = _sizeDelta;
        rect->GetTransform().SetLocalScale(_scale);
        return;
    }
    // The whole parent box, in units of the grown box.
    rect->AnchorMin = { 0.5f, 0.5f };
    rect->AnchorMax = { 0.5f, 0.5f };
    rect->Pivot = { 0.5f, 0.5f };
    rect->AnchoredPosition = {};
    // Size times scale gives the parent's size again: with a factor of 2, a 1920 x 3840 parent
    // gets a box of 960 x 1920 drawn at scale 2.
    rect->SizeDelta = parent / _factor;
    rect->GetTransform().SetLocalScale({ _factor, _factor });
}

void OrientationLayout::PlaceChildren(bool portrait)
{
    Engine::GameObject& self = GetGameObject();
    for (PortraitPlacement* placement : self.GetComponentsInChildren<PortraitPlacement>(true)) {
        placement->Apply(portrait, self);
    }
}

} // namespace UI
