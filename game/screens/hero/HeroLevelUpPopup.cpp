#include "game/screens/hero/HeroLevelUpPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/CharacterMeta.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/pools/SpritePool.h"

#include <fmt/format.h>

namespace Screens {

namespace {

constexpr int LevelPrefixTextId = 26;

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
    if (auto* figure = self.FindRequired("Character").GetComponent<Engine::UI::Image>()) {
        figure->Sprite = UI::SpritePool::GetCharacter(characterId);
        figure->PreserveAspect = true;
    }
    const auto stats = [&hero](int atLevel) {
        return fmt::format("{}\n{}", hero.GetAttackByLevel(atLevel), hero.GetHpByLevel(atLevel));
    };
    self.FindRequired("UpgradeStats/TextPrevStat").GetComponent<Engine::UI::Text>()->SetText(stats(level - 1));
    self.FindRequired("UpgradeStats/TextAfterStat").GetComponent<Engine::UI::Text>()->SetText(stats(level));
}

} // namespace Screens
