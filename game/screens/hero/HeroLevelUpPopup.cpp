/*
 * Fills the popup for one hero and keeps at most one animated figure under the "Character" holder.
 * Set turns the popup on, reads the level from the save, clears the holder and then builds the
 * hero's own prefab in it; closing the popup clears the holder through the same helper. Because
 * the level comes from the save and not from the caller, Set has to run after the level-up has
 * been stored.
 */
#include "game/screens/hero/HeroLevelUpPopup.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/deck/StarView.h"
#include "game/meta/CharacterMeta.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/SkillRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/announcements/StatLabels.h"
#include "game/ui/pools/SpritePool.h"
#include "game/values/Path.h"

#include <fmt/format.h>

namespace Screens {

namespace {

constexpr int LevelPrefixTextId = 26;
constexpr std::string_view FigureHolder = "Character";

} // namespace

void HeroLevelUpPopup::Set(int characterId)
{
    SetOn(true);
    const Meta::CharacterMeta& hero = Meta::CharacterRepository::Get(characterId);
    const int level = Save::UserDB::Hero().GetLevel(characterId);
    Engine::GameObject& self = GetGameObject();
    self.FindRequired("TextName")
        .GetComponent<Engine::UI::Text>()
        ->SetText(
            hero.GetName() + " " + Meta::StringRepository::GetWithSuffix(LevelPrefixTextId, std::to_string(level)));
    self.FindRequired("ImageClass").GetComponent<Engine::UI::Image>()->Sprite = UI::SpritePool::GetClass(characterId);
    // Needed here as well as on closing: a second Set while the popup is still open would
    // otherwise add a figure next to the first.
    DropFigure();
    Engine::GameObject& figure = GetWorld().Instantiate(
        std::string(Values::Path::uiCharacterPrefab) + hero.Resource, &self.FindRequired(FigureHolder));
    if (auto* animator = figure.GetComponent<Engine::Animator>()) {
        animator->SetTrigger("Unlocked");
    }
    const auto stats = [&hero](int atLevel) {
        return fmt::format("{}\n{}", hero.GetAttackByLevel(atLevel), hero.GetHpByLevel(atLevel));
    };
    // The save already holds the new level, so the old stats are those of level - 1: a hero now at
    // level 5 shows level 4 here and level 5 below.
    self.FindRequired("UpgradeStats/TextPrevStat").GetComponent<Engine::UI::Text>()->SetText(stats(level - 1));
    self.FindRequired("UpgradeStats/TextAfterStat").GetComponent<Engine::UI::Text>()->SetText(stats(level));
    self.FindRequired("UpgradeStats/TextLabels").GetComponent<Engine::UI::Text>()->SetText(StatLabels());
    self.FindRequired("Grade").GetComponent<Game::Battle::StarView>()->SetStar(
        Meta::SkillRepository::GetNeedStarOfCharacter(characterId));
}

void HeroLevelUpPopup::WhenDisabled()
{
    Popup::WhenDisabled();
    DropFigure();
}

void HeroLevelUpPopup::DropFigure()
{
    Engine::GameObject& holder = GetGameObject().FindRequired(FigureHolder);
    // Taking each figure off the holder lowers the child count, and that is what ends this loop.
    while (holder.GetChildCount() > 0) {
        Engine::GameObject& figure = holder.GetChild(holder.GetChildCount() - 1);
        // Off the holder at once: the destroy waits for the frame's safe point, and a
        // showing before then makes the next figure beside it.
        figure.SetActive(false);
        figure.SetParent(nullptr);
        GetWorld().Destroy(figure);
    }
}

} // namespace Screens
