#pragma once

// Template and sprite locations; a name or id is appended to each. Numbers are
// appended in plain decimal, enumeration values by their member name.
namespace Values::Path {

inline constexpr const char* characterSprite = "Sprites/Characters/";
inline constexpr const char* characterSkillSprite = "Sprites/Characters/Skill";
inline constexpr const char* classSprite = "Sprites/Classes/";
inline constexpr const char* deckSprite = "Sprites/Decks/";
inline constexpr const char* deckFlagSprite = "Sprites/Decks/Flag";
inline constexpr const char* deckShapeSprite = "Sprites/Decks/Shape";
inline constexpr const char* classBgSprite = "Sprites/ClassBgs/";
inline constexpr const char* hpBars = "BattleSprites/HpBars/hpBarStar";
inline constexpr const char* level = "BattleSprites/Levels/";
inline constexpr const char* tierSprite = "Sprites/Tiers/Tier_";
inline constexpr const char* traitSprite = "Sprites/Traits/Icon_trait";
inline constexpr const char* spellSprite = "Sprites/Spells/Spell_";
inline constexpr const char* rankSprite = "Sprites/Ranks/";
inline constexpr const char* shopProductSprite = "Sprites/InAppProducts/Product_";
inline constexpr const char* currencySprite = "Sprites/Currency/";
inline constexpr const char* characterPrefab = "Prefabs/Characters/";
inline constexpr const char* uiCharacterPrefab = "Prefabs/UICharacters/";
inline constexpr const char* lobbyCharacterPrefab = "Prefabs/LobbyCharacters/";
inline constexpr const char* effectPrefab = "Prefabs/Effects/";
inline constexpr const char* uiPrefab = "Prefabs/UIs/";
inline constexpr const char* backgroundPrefab = "Prefabs/Backgrounds/";
// The saved-view name of the trait description.
inline constexpr const char* traitDescription = "SD";

} // namespace Values::Path
