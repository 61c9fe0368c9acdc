#include "game/match/BotPicker.h"

#include "engine/core/Random.h"
#include "game/match/ListAlgorithms.h"
#include "game/meta/AIRepository.h"
#include "game/meta/BotRepository.h"
#include "game/meta/DesignData.h"

#include <algorithm>

namespace Game::Match {

int BotPicker::ClampAILevel(int aiLevel)
{
    const auto ids = Meta::CurrentTable<Meta::AIMeta>().Ids();
    if (ids.empty()) {
        return aiLevel;
    }
    const auto [lowest, highest] = std::minmax_element(ids.begin(), ids.end());
    return std::clamp(aiLevel, *lowest, *highest);
}

OpponentProfile BotPicker::Pick(Engine::Random& random, int aiLevel)
{
    OpponentProfile profile;
    profile.AIId = ClampAILevel(aiLevel);
    const Meta::AIMeta& row = Meta::AIRepository::Get(profile.AIId);
    const auto levels = ListAlgorithms::GetSelectionBetween(
        random, row.MinCharacterLevel, row.MaxCharacterLevel, OpponentProfile::DeckSize);
    std::vector<int> pool = row.Selectables;
    const auto heroes = ListAlgorithms::GetExclusiveSelection(random, pool, OpponentProfile::DeckSize);
    std::copy(levels.begin(), levels.end(), profile.CharacterLevels.begin());
    std::copy(heroes.begin(), heroes.end(), profile.Decks.begin());
    profile.Bot = &Meta::BotRepository::GetRandomAtAILevel(profile.AIId);
    return profile;
}

} // namespace Game::Match
