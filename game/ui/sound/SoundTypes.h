#pragma once

#include <array>
#include <string_view>

namespace UI {

// Fever takes over from Battle for the rest of a match once fever starts.
enum class BgSound { Intro = 0, Lobby = 1, Battle = 2, Fever = 3, None = 100 };

enum class EffectSound {
    Button = 0,
    SpecialButton = 1,
    Meteor = 2,
    Matching = 3,
    LevelUp = 4,
    Poison = 5,
    IceStorm = 6,
    TimeAttack = 7,
    Buy = 8,
    Gold = 9,
    CharacterUnlock = 10,
    Mission = 11,
    CharacterLevelUp = 12,
    RankUp = 13,
    TraitLevelUp = 14,
    PlayButton = 15,
    MergeTwoStar = 16,
    MergeThreeStar = 17,
    ChangeDeck = 18,
    BattleStart = 19,
    Victory = 20,
    Defeat = 21,
    None = 100,
};

// Member names in value order (None excluded); the clip files are named after them.
inline constexpr std::array<std::string_view, 4> BgSoundNames { "Intro", "Lobby", "Battle", "Fever" };
inline constexpr std::array<std::string_view, 22> EffectSoundNames { "Button", "SpecialButton", "Meteor", "Matching",
    "LevelUp", "Poison", "IceStorm", "TimeAttack", "Buy", "Gold", "CharacterUnlock", "Mission", "CharacterLevelUp",
    "RankUp", "TraitLevelUp", "PlayButton", "MergeTwoStar", "MergeThreeStar", "ChangeDeck", "BattleStart", "Victory",
    "Defeat" };

// The member of a name; fatal for a name that is none.
EffectSound EffectSoundFromName(std::string_view name);

} // namespace UI
