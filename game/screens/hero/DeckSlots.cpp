/*
 * Binds the slot views to the deck and carries out swaps. A candidate hero id of zero or more
 * means change mode is on, and -1 means off. A slot's change button calls back into Change, which
 * writes to the saved deck; the slots then update themselves from the deck notice.
 */
#include "game/screens/hero/DeckSlots.h"

#include "engine/core/GameObject.h"
#include "game/save/UserDB.h"
#include "game/screens/hero/DeckSelected.h"

namespace Screens {

void DeckSlots::Awake()
{
    Engine::GameObject& self = GetGameObject();
    for (std::size_t i = 0; i < self.GetChildCount(); ++i) {
        if (auto* slot = self.GetChild(i).GetComponent<DeckSelected>()) {
            _slots.emplace_back(slot);
        }
    }
}

std::vector<DeckSelected*> DeckSlots::Slots() const
{
    std::vector<DeckSelected*> slots;
    for (const auto& slot : _slots) {
        if (DeckSelected* live = slot.Get()) {
            slots.push_back(live);
        }
    }
    return slots;
}

void DeckSlots::Fill()
{
    const auto& deck = Save::UserDB::Battle().GetDeck();
    const std::vector<DeckSelected*> slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // With three heroes in the deck and four slots, the slot at index 3 is hidden and left
        // unbound.
        const bool used = i < deck.size();
        slots[i]->GetGameObject().SetActive(used);
        if (used) {
            slots[i]->Set(static_cast<int>(i), Save::UserDB::Hero().GetHero(deck[i]), [this](int idx) { Change(idx); });
        }
    }
    _candidate = -1;
}

void DeckSlots::ToggleChangeMode(int heroId)
{
    // While the mode is on, a call ends it whatever id is passed; it does not switch to another
    // candidate.
    _candidate = IsChangeMode() ? -1 : heroId;
    ShowChange(IsChangeMode());
}

void DeckSlots::EndChangeMode()
{
    _candidate = -1;
    ShowChange(false);
}

void DeckSlots::ShowChange(bool isOn) const
{
    for (DeckSelected* slot : Slots()) {
        slot->ShowChange(isOn);
    }
}

void DeckSlots::Change(int idx)
{
    // Copied first, because EndChangeMode resets the member to -1.
    const int candidate = _candidate;
    EndChangeMode();
    // The button showed only while the hero could join; a deck that changed since is
    // asked again, so a hero never stands in the deck twice.
    if (candidate >= 0 && !Save::UserDB::Battle().IsSelected(candidate)) {
        Save::UserDB::Battle().ChangeDeck(idx, candidate);
    }
}

} // namespace Screens
