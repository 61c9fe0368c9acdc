#pragma once

#include "game/meta/Enums.h"

#include <string>

namespace UI {

// Sprites by id through the fixed path rules of Values::Path. A sprite is its
// resource path, which images and sprite renderers load from the art folder.
class SpritePool {
public:
    static std::string GetCharacter(int character);
    static std::string GetCharacterSkill(int character);
    static std::string GetClass(int character);
    static std::string GetClass(Meta::CharacterClass characterClass);
    static std::string GetClassFlag(int character);
    // The class flag whose outline is the class's own shape, for colour-blind play.
    static std::string GetClassShape(int character);
    static std::string GetClassDeck(int character);
    static std::string GetClassBg(int character);
    static std::string GetHpBar(int star);
    static std::string GetLevel(int level);
    static std::string GetTier(int tier);
    static std::string GetTrait(int id);
    // A castable spell's picture, by its trait id.
    static std::string GetSpell(int traitId);
    static std::string GetRank(int id);
    static std::string GetShopProduct(int id);
    // Pass rewards show their product, gemstones the hero they belong to, the rest
    // their currency.
    static std::string GetReward(Meta::RewardType type, int id);
    static std::string GetDailyReward(Meta::RewardType type, int id, int day);
};

} // namespace UI
