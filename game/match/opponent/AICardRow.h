#pragma once

#include <functional>
#include <vector>

namespace Game::Match {

class IMatchDraws;

// The opponent's invisible row: up to seven cards, each only a star grade. Every
// operation takes its draws from the caller, in the order the rules draw them.
class AICardRow {
public:
    static constexpr int MaxCards = 7;
    // A new card joins the last one (rather than being appended) at or below this draw.
    static constexpr double JoinLastBelow = 0.2;

    struct Play {
        int Index = 0;
        int Star = 0;
        // The neighbours of the played card merged into the left one.
        bool Merged = false;
    };

    // One more card: nothing when the row is full (false); otherwise a grade-1 card,
    // or the last card one grade higher when the draw says so and it is below 3.
    bool AddADeck(IMatchDraws& draws);
    // Plays one card: the highest (leftmost of equals) when the first draw is at most
    // `bestProbability`, else a uniform one; `generate` summons its hero (told the index and grade); then the two
    // cards that become neighbours merge when their grades fit and the second draw is
    // at most `mergePr`. Fatal on an empty row.
    Play UseDeck(IMatchDraws& draws, float bestProbability, float mergePr,
        const std::function<void(int index, int star)>& generate);

    int GetMaxStarIdx() const;
    int GetStar3Count() const;
    int Count() const { return static_cast<int>(_summonDecks.size()); }
    bool Empty() const { return _summonDecks.empty(); }
    const std::vector<int>& Cards() const { return _summonDecks; }
    void Clear() { _summonDecks.clear(); }
    // For tests: a row as given.
    void SetCards(std::vector<int> cards) { _summonDecks = std::move(cards); }

private:
    std::vector<int> _summonDecks;
};

} // namespace Game::Match
