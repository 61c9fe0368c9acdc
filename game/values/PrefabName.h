/*
 * Gives UI template names as compile-time constants, so that a mistyped identifier fails to
 * compile where a mistyped string would not.
 */
#pragma once

// UI template names.
namespace Values::PrefabName {

inline constexpr const char* summonDeck = "SummonDeck";
inline constexpr const char* heroView = "HeroView";
inline constexpr const char* deckSelected = "DeckSelected";
inline constexpr const char* passiveTrait = "PassiveTrait";
inline constexpr const char* passiveSkill = "PassiveSkill";
inline constexpr const char* shopGemstoneView = "ShopGemstoneView";
inline constexpr const char* shopGoldView = "ShopGoldView";
inline constexpr const char* shopPackageView = "ShopPackageView";
inline constexpr const char* traitView = "TraitView";
inline constexpr const char* premiumPassView = "PremiumPassView";
inline constexpr const char* freePassView = "FreePassView";
inline constexpr const char* battlePassProgressView = "BattlePassProgressView";
inline constexpr const char* rewardView = "RewardView";

// Picks between the two battle pass names above; being constexpr it also works in constant
// expressions, and the returned pointer refers to a literal that lives for the whole program.
constexpr const char* BattlePassView(bool isPremium)
{
    return isPremium ? premiumPassView : freePassView;
}

} // namespace Values::PrefabName
