/*
 * Moves one UI node between its landscape and portrait places. Going portrait, Apply saves the
 * current placement in _landscape, changes the parent if a path is set and writes the given
 * values; going back, it undoes both. _applied records which side the node is on.
 */
#include "game/ui/widgets/PortraitPlacement.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace UI {

PortraitPlacement::Placement PortraitPlacement::Read(const Engine::UI::RectTransform& rect)
{
    // Fills every field, so writing the result back restores the whole placement.
    return { rect.AnchorMin, rect.AnchorMax, rect.Pivot, rect.AnchoredPosition, rect.SizeDelta,
        rect.GetTransform().GetLocalScale() };
}

void PortraitPlacement::Write(Engine::UI::RectTransform& rect, const Placement& placement)
{
    // A value not given leaves the rect's own as it is.
    rect.AnchorMin = placement.AnchorMin.value_or(rect.AnchorMin);
    rect.AnchorMax = placement.AnchorMax.value_or(rect.AnchorMax);
    rect.Pivot = placement.Pivot.value_or(rect.Pivot);
    rect.AnchoredPosition = placement.AnchoredPosition.value_or(rect.AnchoredPosition);
    rect.SizeDelta = placement.SizeDelta.value_or(rect.SizeDelta);
    if (placement.Scale) {
        rect.GetTransform().SetLocalScale(*placement.Scale);
    }
}

void PortraitPlacement::Apply(bool portrait, Engine::GameObject& layoutRoot)
{
    // A second portrait call must not get through: it would save the portrait values as the
    // landscape ones.
    if (portrait == _applied) {
        return;
    }
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    if (rect == nullptr) {
        Engine::Fatal("'{}' has a portrait placement but no RectTransform", GetGameObject().GetName());
    }
    Engine::GameObject& self = GetGameObject();
    if (portrait) {
        // Read before the move and the write below, while the rect still holds its landscape
        // values.
        _landscape = Read(*rect);
        if (!_parentPath.empty()) {
            _landscapeParent = self.GetParent();
            _landscapeIndex = self.GetSiblingIndex();
            self.SetParent(&layoutRoot.FindRequired(_parentPath));
        }
        Write(*rect, _portrait);
    } else {
        // Set only if the node was moved; otherwise it is still under its landscape parent.
        if (Engine::GameObject* parent = _landscapeParent.Get()) {
            self.SetParent(parent);
            // Puts the node back at its old place among its siblings.
            self.SetSiblingIndex(_landscapeIndex);
            _landscapeParent = nullptr;
        }
        Write(*rect, _landscape);
    }
    _applied = portrait;
}

} // namespace UI
