#pragma once

#include "game/save/SaveJson.h"
#include "game/save/Subject.h"

#include <vector>

namespace Save {

class RangeFix;

// The deck (hero ids by slot) and the AI level of the next opponent.
class BattleData : public Subject {
public:
    void Init();

    const std::vector<int>& Deck() const { return _deck; }
    int AI() const { return _ai; }

    void Change(int idx, int to);
    void SetDeck(std::vector<int> deck);
    void SetAI(int ai);

    void ToJson(Json& out) const;
    void FromJson(const Json& in);
    // Brings loaded values into range (see RangeFix).
    void KeepInRange(RangeFix& fix);

private:
    std::vector<int> _deck;
    int _ai = 1;
};

} // namespace Save
