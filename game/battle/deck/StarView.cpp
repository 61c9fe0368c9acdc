/*
 * Shows the first stars of a card's row and shifts them so the group sits on the middle of the
 * full row. Positions come from a cached layout, so repeated calls never add up their shifts.
 */
#include "game/battle/deck/StarView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Game::Battle {

void StarView::SetStar(int starLevel)
{
    Engine::GameObject& self = GetGameObject();
    const std::size_t count = self.GetChildCount();
    if (count == 0) {
        return;
    }
    // A changed child count discards the cache and reads the current positions as the new layout.
    if (_laidOut.size() != count) {
        _laidOut.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const auto* rect = self.GetChild(i).GetComponent<Engine::UI::RectTransform>();
            _laidOut.push_back(rect != nullptr ? rect->AnchoredPosition.x : 0.0f);
        }
    }
    // With children at -20, 0 and 20, level 1 shifts by 20 and puts the star at 0; level 2 shifts
    // by 10, giving -10 and 10.
    const std::size_t shown = static_cast<std::size_t>(std::clamp(starLevel, 0, static_cast<int>(count)));
    // The middle of the shown stars moves onto the middle of the full row.
    const float shift = shown == 0
        ? 0.0f
        : (_laidOut.front() + _laidOut.back()) / 2.0f - (_laidOut.front() + _laidOut[shown - 1]) / 2.0f;
    for (std::size_t i = 0; i < count; ++i) {
        Engine::GameObject& star = self.GetChild(i);
        star.SetActive(i < shown);
        if (auto* rect = star.GetComponent<Engine::UI::RectTransform>()) {
            rect->AnchoredPosition.x = _laidOut[i] + (i < shown ? shift : 0.0f);
        }
    }
}

int StarView::Shown() const
{
    const Engine::GameObject& self = GetGameObject();
    int shown = 0;
    for (std::size_t i = 0; i < self.GetChildCount(); ++i) {
        shown += self.GetChild(i).IsActiveSelf() ? 1 : 0;
    }
    return shown;
}

} // namespace Game::Battle
