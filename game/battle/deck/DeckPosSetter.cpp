/*
 * Reads the slot positions once, in Awake, and serves them by index afterwards; children moved
 * later do not change them.
 */
#include "game/battle/deck/DeckPosSetter.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Game::Battle {

namespace {

// Falls back to the local x for a child that has no RectTransform.
float AnchoredX(const Engine::GameObject& child)
{
    const auto* rect = child.GetComponent<Engine::UI::RectTransform>();
    return rect != nullptr ? rect->AnchoredPosition.x : child.GetTransform().GetLocalPosition().x;
}

} // namespace

void DeckPosSetter::Awake()
{
    const Engine::GameObject& self = GetGameObject();
    const Engine::GameObject& start = self.FindRequired(StartName);
    _startPos = AnchoredX(start);
    _poses.clear();
    for (std::size_t i = 0; i < self.GetChildCount(); ++i) {
        const Engine::GameObject& child = self.GetChild(i);
        // The start marker is left out by identity, wherever it stands among the children. Slots
        // at x 10 and 20 with the marker at 30 give _poses {10, 20} and _startPos 30.
        if (&child != &start) {
            _poses.push_back(AnchoredX(child));
        }
    }
}

float DeckPosSetter::GetDeckPos(int idx) const
{
    if (idx < 0 || idx >= SlotCount()) {
        Engine::Fatal("summon row: no slot {} (the row has {})", idx, SlotCount());
    }
    return _poses[static_cast<std::size_t>(idx)];
}

} // namespace Game::Battle
