/*
 * Builds one opponent profile from a single row of the AI table: the clamped id chooses the row,
 * the row bounds the levels and supplies the heroes, and the same id chooses the bot.
 */
#include "game/match/BotPicker.h"

#include "engine/core/Random.h"
#include "game/match/ListAlgorithms.h"
#include "game/meta/AIRepository.h"
#include "game/meta/BotRepository.h"

#include <algorithm>

namespace Game::Match {

OpponentProfile BotPicker::Pick(Engine::Random& random, int aiLevel)
{
    OpponentProfile profile;
    profile.AIId = Meta::AIRepository::Clamp(aiLevel);
    const Meta::AIMeta& row = Meta::AIRepository::Get(profile.AIId);
    const auto levels = ListAlgorithms::GetSelectionBetween(
        random, row.MinCharacterLevel, row.MaxCharacterLevel, OpponentProfile::DeckSize);
    // Copied because the exclusive draw erases what it picks; a pool of fewer than five heroes
    // ends in that draw's fatal error.
    std::vector<int> pool = row.Selectables;
    const auto heroes = ListAlgorithms::GetExclusiveSelection(random, pool, OpponentProfile::DeckSize);
    std::copy(levels.begin(), levels.end(), profile.CharacterLevels.begin());
    std::copy(heroes.begin(), heroes.end(), profile.Decks.begin());
    profile.Bot = &Meta::BotRepository::GetRandomAtAILevel(profile.AIId);
    return profile;
}

} // namespace Game::Match
