#include "game/screens/announcements/LevelUpPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/ChildPart.h"
#include "game/meta/AccountLevelRepository.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/ShopLevelRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/sound/SoundManager.h"

#include <fmt/format.h>

namespace Screens {

void LevelUpPopup::WhenEnabled()
{
    PopupHandleCloseAction::WhenEnabled();
    if (!Save::UserDB::IsLoaded()) {
        return;
    }
    const int level = Save::UserDB::Level().GetLevel();
    Game::Match::ChildPart<Engine::UI::Text>(*this, "LevelUpBadge/TextLevel").SetText(fmt::format("{}", level));
    // Several levels gained at once still show the reward of one.
    Game::Match::ChildPart<Engine::UI::Text>(*this, "Rewards/Rewards/Energy/TextCount")
        .SetText(fmt::format("+{}", Meta::BaseRepository::GetLevelUpEnergyReward()));
    // The first level has none below it to compare with.
    const bool risen = level > 1;
    const bool newSlot = risen && Meta::ShopLevelRepository::IsSlotIncrease(level);
    auto& slot = Game::Match::ChildPart<Engine::UI::RectTransform>(*this, "Rewards/Rewards/ShopSlot");
    slot.GetGameObject().SetActive(newSlot);
    // The energy stands beside the new shop slot, mirrored, or alone in the middle.
    Game::Match::ChildPart<Engine::UI::RectTransform>(*this, "Rewards/Rewards/Energy").AnchoredPosition.x
        = newSlot ? -slot.AnchoredPosition.x : 0.0f;
    Game::Match::ChildObject(*this, "Rewards/TextMaxEnergyIncreases_704")
        .SetActive(risen && Meta::AccountLevelRepository::IsEnergyIncrease(level));
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::LevelUp);
    }
}

} // namespace Screens
