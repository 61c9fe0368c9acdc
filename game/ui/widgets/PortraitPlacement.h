#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Engine::UI {
class RectTransform;
}

namespace UI {

// Where a UI node sits in the portrait layout of the OrientationLayout above it. Only
// what is given here differs from the landscape layout the template lays out; the node
// takes back its landscape placement when the window turns wide again. A `parent` (a
// path below the layout's node) moves the node there while portrait, for a node whose
// portrait place is in another part of the screen than its landscape one.
class PortraitPlacement final : public Engine::Component {
public:
    void SetAnchorMin(Engine::Vec2 value) { _portrait.AnchorMin = value; }
    void SetAnchorMax(Engine::Vec2 value) { _portrait.AnchorMax = value; }
    void SetPivot(Engine::Vec2 value) { _portrait.Pivot = value; }
    void SetAnchoredPosition(Engine::Vec2 value) { _portrait.AnchoredPosition = value; }
    void SetSizeDelta(Engine::Vec2 value) { _portrait.SizeDelta = value; }
    void SetScale(Engine::Vec2 value) { _portrait.Scale = value; }
    void SetParentPath(const std::string& path) { _parentPath = path; }

    // Puts the node in its portrait place (below `layoutRoot` for a new parent), or back
    // in its landscape one.
    void Apply(bool portrait, Engine::GameObject& layoutRoot);
    bool IsPortrait() const { return _applied; }

private:
    struct Placement {
        std::optional<Engine::Vec2> AnchorMin;
        std::optional<Engine::Vec2> AnchorMax;
        std::optional<Engine::Vec2> Pivot;
        std::optional<Engine::Vec2> AnchoredPosition;
        std::optional<Engine::Vec2> SizeDelta;
        std::optional<Engine::Vec2> Scale;
    };

    static Placement Read(const Engine::UI::RectTransform& rect);
    static void Write(Engine::UI::RectTransform& rect, const Placement& placement);

    Placement _portrait;
    std::string _parentPath;
    // The landscape placement, kept when the node first goes portrait.
    Placement _landscape;
    Engine::Ref<Engine::GameObject> _landscapeParent;
    std::size_t _landscapeIndex = 0;
    bool _applied = false;
};

} // namespace UI
