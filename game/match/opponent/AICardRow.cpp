/*
 * Holds the opponent's row as a left-to-right list of grades that grows at its right end and
 * shrinks wherever a card is played. The draws come from the caller, so the order in which they
 * are taken is part of the behaviour: with a fixed sequence, an extra or moved draw changes what
 * follows.
 */
#include "game/match/opponent/AICardRow.h"

#include "engine/core/Fatal.h"
#include "game/match/random/IMatchDraws.h"
#include "game/values/GameRule.h"

namespace Game::Match {

bool AICardRow::AddADeck(IMatchDraws& draws)
{
    // A full row refuses even a card that would only have joined the last one, and takes no draw.
    if (Count() >= MaxCards) {
        return false;
    }
    // Drawn for an empty row too. From {1, 2}, a draw of 0.2 gives {1, 3} and 0.3 gives {1, 2, 1}.
    const double r = draws.Value();
    if (!_summonDecks.empty() && r <= JoinLastBelow && _summonDecks.back() < Values::GameRule::maxStar) {
        ++_summonDecks.back();
    } else {
        _summonDecks.push_back(1);
    }
    return true;
}

AICardRow::Play AICardRow::UseDeck(
    IMatchDraws& draws, float bestProbability, float mergePr, const std::function<void(int index, int star)>& generate)
{
    const int n = Count();
    if (n == 0) {
        Engine::Fatal("the opponent played a card from an empty row");
    }
    Play play;
    const double r = draws.Value();
    play.Index = r <= bestProbability ? GetMaxStarIdx() : draws.Range(0, n - 1);
    const auto at = static_cast<std::size_t>(play.Index);
    play.Star = _summonDecks[at];
    // Runs while the card is still in the row and before the merge draw, so draws made inside it
    // fall between the two.
    generate(play.Index, play.Star);
    const double r2 = draws.Value();
    if (play.Index > 0 && play.Index + 1 < n && _summonDecks[at - 1] + _summonDecks[at + 1] <= Values::GameRule::maxStar
        && r2 <= mergePr) {
        // Playing index 1 of {1, 2, 1} raises the left card to 2, then erases index 2 and index 1,
        // leaving {2}. The right neighbour goes first, while the played index still holds.
        _summonDecks[at - 1] += _summonDecks[at + 1];
        _summonDecks.erase(_summonDecks.begin() + play.Index + 1);
        play.Merged = true;
    }
    _summonDecks.erase(_summonDecks.begin() + play.Index);
    return play;
}

int AICardRow::GetMaxStarIdx() const
{
    int best = 0;
    for (int i = 1; i < Count(); ++i) {
        // The strict comparison keeps the leftmost of equal grades.
        if (_summonDecks[static_cast<std::size_t>(i)] > _summonDecks[static_cast<std::size_t>(best)]) {
            best = i;
        }
    }
    return best;
}

int AICardRow::GetStar3Count() const
{
    int count = 0;
    for (const int star : _summonDecks) {
        count += star == Values::GameRule::maxStar ? 1 : 0;
    }
    return count;
}

} // namespace Game::Match
