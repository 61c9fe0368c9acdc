/*
 * Holds the saved deck and opponent level, and moves them to and from JSON. Loading takes the
 * values as they come, so KeepInRange has to run afterwards. Deck setters tell the observers once
 * the new value is in place; the level changes silently.
 */
#include "game/save/BattleData.h"

#include "engine/core/Fatal.h"
#include "game/meta/AIRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/save/RangeFix.h"

#include <algorithm>
#include <limits>

namespace Save {

void BattleData::Init()
{
    _deck = Meta::CharacterRepository::GetAtTier(1);
    _ai = 1;
}

void BattleData::Change(int idx, int to)
{
    // Tested while still signed, since a negative index would turn into a huge one in the cast
    // below.
    if (idx < 0 || idx >= static_cast<int>(_deck.size())) {
        Engine::Fatal("deck slot {} does not exist (the deck has {})", idx, _deck.size());
    }
    _deck[static_cast<std::size_t>(idx)] = to;
    Notify(ObserverType::Deck);
}

void BattleData::SetDeck(std::vector<int> deck)
{
    _deck = std::move(deck);
    Notify(ObserverType::Deck);
}

void BattleData::SetAI(int ai)
{
    _ai = ai;
}

void BattleData::ToJson(Json& out) const
{
    out["_deck"] = _deck;
    out["_ai"] = _ai;
}

void BattleData::FromJson(const Json& in)
{
    ReadMember(in, "_deck", _deck);
    ReadMember(in, "_ai", _ai);
}

void BattleData::KeepInRange(RangeFix& fix)
{
    // Clamping the smallest and largest int yields the lowest and highest level there is, so the
    // limits follow the table.
    fix.Clamp("_ai", _ai, Meta::AIRepository::Clamp(std::numeric_limits<int>::min()),
        Meta::AIRepository::Clamp(std::numeric_limits<int>::max()));
    // A deck holds heroes the table knows, each once.
    const std::vector<int> known = Meta::CharacterRepository::GetIds();
    // Works on a copy, as slot order matters: {3, 1, 3} sorts to {1, 3, 3}, where the duplicates
    // are neighbours.
    std::vector<int> sorted = _deck;
    std::sort(sorted.begin(), sorted.end());
    const bool valid = !_deck.empty() && std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()
        && std::all_of(_deck.begin(), _deck.end(),
            [&known](int id) { return std::find(known.begin(), known.end(), id) != known.end(); });
    // One bad id replaces the whole deck with the tier 1 heroes, as a new player's.
    if (!valid) {
        fix.Dropped("_deck");
        _deck = Meta::CharacterRepository::GetAtTier(1);
    }
}

} // namespace Save
