#pragma once

#include "game/save/BattleData.h"

namespace Save {

class BattleRepository {
public:
    // A loaded AI level outside the AI table is brought to its nearest row.
    explicit BattleRepository(BattleData& battle);

    const std::vector<int>& GetDeck() const { return _battle.Deck(); }
    int GetAI() const { return _battle.AI(); }
    BattleData& Get() { return _battle; }
    bool IsSelected(int id) const;
    void ChangeDeck(int changedIdx, int newId);

    // All bookkeeping of a finished match, saved at once.
    void SetBattleResult(bool isWin);
    // The same, the score priced from AI level `matchAIId`, the one the match was played at.
    void SetBattleResult(bool isWin, int matchAIId);
    // Up on the second win in a row and after, down (not below the battle level) on a loss.
    void SetAI(bool isWin);
    // Developer console; kept within the AI table's rows.
    void SetAI(int ai);
    int WinStack() const { return _winStack; }

private:
    BattleData& _battle;
    int _winStack = 0; // this run only
};

} // namespace Save
