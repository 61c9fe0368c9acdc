/*
 * Enables the button from the state of one hero and redraws it when the hero or the gold changes.
 * Set stores the hero and starts watching; disabling drops the watch, and enabling goes through
 * Set again for the same hero, which also catches up on changes missed in between. A press levels
 * the hero in the save and opens the level-up popup, or opens a message with the reason for
 * refusing.
 */
#include "game/screens/hero/HeroUpgradeButton.h"

#include "engine/core/World.h"
#include "game/meta/BattleLevelMeta.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/HeroData.h"
#include "game/save/UserDB.h"
#include "game/screens/hero/HeroLevelUpPopup.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/sound/SoundManager.h"

namespace Screens {

namespace {

constexpr int MaxLevelTextId = 6002;
constexpr int GemstoneShortTextId = 6003;
constexpr int GoldShortTextId = 6004;
constexpr int LockedTextId = 6018;

} // namespace

void HeroUpgradeButton::Set(Save::HeroData& hero)
{
    // Drops the previous hero first, so its changes no longer redraw this button and a repeated
    // Set does not watch twice.
    _watch.Clear();
    // Not owned: the hero has to stay at this address for as long as the button can be enabled or
    // pressed.
    _hero = &hero;
    _watch.Watch(hero);
    _watch.Watch(Save::UserDB::Currency().Get());
    Redraw();
}

void HeroUpgradeButton::WhenEnabled()
{
    if (_hero != nullptr) {
        Set(*_hero);
    }
}

void HeroUpgradeButton::WhenDisabled()
{
    ColorChangedButtonSetter::WhenDisabled();
    _watch.Clear();
}

void HeroUpgradeButton::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::Hero || type == Save::ObserverType::Gold) {
        Redraw();
    }
}

void HeroUpgradeButton::Redraw()
{
    SetButtonEnable(_hero != nullptr && _hero->IsUnlocked() && _hero->CanLevelUp());
}

void HeroUpgradeButton::OnButtonClicked()
{
    if (_hero == nullptr) {
        return;
    }
    if (!IsEnable) {
        ExplainRefusal(*_hero);
        return;
    }
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::CharacterLevelUp);
    }
    const int id = _hero->Id();
    // The popup is opened after the level-up because it reads the new level from the save. A
    // failed level-up opens nothing.
    if (Save::UserDB::Hero().LevelUp(id)) {
        auto* popup = UI::PopupPool::Instance(GetWorld()).GetPopup<HeroLevelUpPopup>(UI::PopupType::HeroLevelUp);
        if (popup != nullptr) {
            popup->Set(id);
        }
    }
}

void HeroUpgradeButton::ExplainRefusal(const Save::HeroData& hero) const
{
    Engine::World& world = GetWorld();
    // Tested before the other reasons, so a locked hero is answered with the tier that unlocks it
    // and not with a missing cost.
    if (!hero.IsUnlocked()) {
        const int tier = Meta::CharacterRepository::Get(hero.Id()).UnlockBattleLevelId;
        UI::MessageOpener::OpenError(world,
            Meta::StringRepository::GetWithFormat(LockedTextId, Meta::BattleLevelRepository::Get(tier).GetTierName()));
        return;
    }
    switch (hero.ReasonOfCannnotLevelUp()) {
    case 0:
        UI::MessageOpener::OpenError(world, Meta::StringRepository::Get(MaxLevelTextId));
        break;
    case 1:
        UI::MessageOpener::OpenError(world, Meta::StringRepository::Get(GemstoneShortTextId));
        break;
    // Gold is the answer for every reason other than 0 and 1.
    default:
        UI::MessageOpener::OpenError(world, Meta::StringRepository::Get(GoldShortTextId));
        break;
    }
}

} // namespace Screens
