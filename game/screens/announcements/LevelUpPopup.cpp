#include "game/screens/announcements/LevelUpPopup.h"

#include "engine/core/GameObject.h"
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
    Game::Match::ChildObject(*this, "Rewards/Rewards/ShopSlot")
        .SetActive(risen && Meta::ShopLevelRepository::IsSlotIncrease(level));
    Game::Match::ChildObject(*this, "Rewards/TextMaxEnergyIncreases_704")
        .SetActive(risen && Meta::AccountLevelRepository::IsEnergyIncrease(level));
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::LevelUp);
    }
}

} // namespace Screens
