#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace UI {

// Chooses between the landscape layout a template lays out and its portrait layout
// (the PortraitPlacement nodes below), by the window's shape: portrait while the window
// is taller than wide, switched live as a resize crosses that line either way.
//
// The screens are laid out on a canvas of 1920 reference units across, which on a tall
// phone-shaped window draws everything at a quarter of its size or less. In portrait a
// non-zero `PortraitSize` fits this node's own box instead to at least that many units
// across and up (the canvas scaled up about its middle), so the portrait layout is made
// for a box of that size whatever the window, and reads at a size a thumb can hit.
class OrientationLayout final : public Engine::Component {
public:
    Engine::Vec2 PortraitSize;

    // The growth of the box for a parent box of `parent` units: the largest that keeps
    // `portraitSize` inside it; 1 without a portrait size.
    static float FactorFor(Engine::Vec2 parent, Engine::Vec2 portraitSize);

    // Takes the box as laid out; the first choice comes with the first LateUpdate, out of
    // the walk that wakes the tree (a portrait placement may move nodes to a new parent).
    void Awake() override;
    void LateUpdate() override;

    bool IsPortrait() const { return _portrait; }
    float Factor() const { return _factor; }

private:
    void Fit(Engine::Vec2 parent);
    void PlaceChildren(bool portrait);

    bool _portrait = false;
    float _factor = 1.0f;
    Engine::Vec2 _fittedFor;
    bool _fittedPortrait = false;
    // The box as laid out, taken back in landscape.
    Engine::Vec2 _anchorMin;
    Engine::Vec2 _anchorMax;
    Engine::Vec2 _pivot;
    Engine::Vec2 _anchoredPosition;
    Engine::Vec2 _sizeDelta;
    Engine::Vec2 _scale;
};

} // namespace UI
