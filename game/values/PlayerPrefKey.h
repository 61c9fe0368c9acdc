#pragma once

#include <array>

// Keys of the preference store: settings that are neither saved with the player nor
// sent to the cloud.
namespace Values::PlayerPrefKey {

inline constexpr const char* language = "Language"; // int: 1 = English, else Korean
inline constexpr const char* bgm = "BGM"; // int 0..10, music volume in tenths
inline constexpr const char* sfx = "SFX"; // int 0..10, effects volume; 0 = off
inline constexpr const char* push = "PushAlarm"; // int: 1 = reminders on
inline constexpr const char* notification = "NotificationId";
inline constexpr const char* rankUpdateTime = "RankUpdateTime"; // JSON date of the last leaderboard fetch
inline constexpr const char* ranking = "Ranking"; // JSON list of the last fetched rows

// Reading and play aids (1 = on), the text size in percent, and the keys of the summon
// row's cards and of the spell (Engine::Key codes).
inline constexpr const char* colourBlind = "ColourBlind";
inline constexpr const char* textSize = "TextSize";
inline constexpr const char* reducedMotion = "ReducedMotion";
inline constexpr std::array<const char*, 8> keyBinding
    = { "KeyCard1", "KeyCard2", "KeyCard3", "KeyCard4", "KeyCard5", "KeyCard6", "KeyCard7", "KeySpell" };

// Developer switches (1 = on); read by the developer console only.
inline constexpr const char* developer = "Developer"; // shows the console's button in the settings
inline constexpr const char* hitBoxes = "HitBoxes";
inline constexpr const char* skipTutorial = "SkipTutorial";
inline constexpr const char* king = "King";
inline constexpr const char* aiLevel = "AILevel";
inline constexpr const char* reward = "Reward";
inline constexpr const char* score = "Score";
inline constexpr const char* deck = "Deck";
inline constexpr const char* aiDeckAdd = "AIDeckAdd";
inline constexpr const char* aiDeckUse = "AIDeckUse";
inline constexpr const char* aiDeckWait = "AIDeckWait";
inline constexpr const char* aiTrait = "AITrait";
inline constexpr const char* point = "Point";
inline constexpr const char* energy = "Energy";
inline constexpr const char* spell = "Spell";
inline constexpr const char* mission = "Mission";
inline constexpr const char* shop = "Shop";
inline constexpr const char* rankingDebug = "RankingDebug";
inline constexpr std::array<const char*, 20> trait
    = { "Trait0", "Trait1", "Trait2", "Trait3", "Trait4", "Trait5", "Trait6", "Trait7", "Trait8", "Trait9", "Trait10",
          "Trait11", "Trait12", "Trait13", "Trait14", "Trait15", "Trait16", "Trait17", "Trait18", "Trait19" };

} // namespace Values::PlayerPrefKey
