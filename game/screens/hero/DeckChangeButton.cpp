/*
 * Keeps the deck-change button in step with the deck and the chosen hero. Set binds hero and
 * slots, and deck notices then re-evaluate the button. A press while enabled toggles the slots'
 * change mode; a press while disabled explains the reason instead.
 */
#include "game/screens/hero/DeckChangeButton.h"

#include "game/meta/BattleLevelMeta.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/HeroData.h"
#include "game/save/UserDB.h"
#include "game/screens/hero/DeckSlots.h"
#include "game/ui/popups/MessageOpener.h"

namespace Screens {

namespace {

constexpr int AlreadyInDeckTextId = 6001;
constexpr int LockedTextId = 6018;

} // namespace

void DeckChangeButton::Set(Save::HeroData& hero, bool isUnlocked, DeckSlots& slots)
{
    _hero = &hero;
    _isUnlocked = isUnlocked;
    _slots = &slots;
    // Change mode may still be open for the previous hero; left open, a slot press would put that
    // hero in the deck.
    slots.EndChangeMode();
    _watch.Clear();
    _watch.Watch(Save::UserDB::Battle().Get());
    Redraw();
}

void DeckChangeButton::WhenEnabled()
{
    if (_hero != nullptr) {
        _watch.Watch(Save::UserDB::Battle().Get());
        Redraw();
    }
}

void DeckChangeButton::WhenDisabled()
{
    ColorChangedButtonSetter::WhenDisabled();
    _watch.Clear();
    // Without this the slots would go on offering a hero whose button is no longer shown.
    if (DeckSlots* slots = _slots.Get()) {
        slots->EndChangeMode();
    }
}

void DeckChangeButton::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::Deck) {
        Redraw();
    }
}

void DeckChangeButton::Redraw()
{
    SetButtonEnable(_hero != nullptr && _isUnlocked && !Save::UserDB::Battle().IsSelected(_hero->Id()));
}

void DeckChangeButton::OnButtonClicked()
{
    if (_hero == nullptr) {
        return;
    }
    if (IsEnable) {
        if (DeckSlots* slots = _slots.Get()) {
            slots->ToggleChangeMode(_hero->Id());
        }
        return;
    }
    // Redraw disables the button for an unlocked hero only when that hero is already in the deck,
    // so that is the message here.
    if (_isUnlocked) {
        UI::MessageOpener::OpenError(GetWorld(), Meta::StringRepository::Get(AlreadyInDeckTextId));
        return;
    }
    // For a locked hero the message names the battle tier that unlocks it.
    const int tier = Meta::CharacterRepository::Get(_hero->Id()).UnlockBattleLevelId;
    UI::MessageOpener::OpenError(GetWorld(),
        Meta::StringRepository::GetWithFormat(LockedTextId, Meta::BattleLevelRepository::Get(tier).GetTierName()));
}

} // namespace Screens
