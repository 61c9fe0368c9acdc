#pragma once

#include <vector>

namespace Game::Replay {

class MatchStats;
struct Replay;

// The marks under a replay's seek bar: the moments that shaped the match, each at its
// share of the replay's length.
struct TimelineMark {
    enum class Kind { Summon, Merge, Spell, Fever, KingInvincible, End };

    Kind What = Kind::Summon;
    bool IsMine = true;
    double Seconds = 0;
    // Seconds over the replay's length, 0..1.
    double Fraction = 0;

    // Of `stats`, the figures of `replay` played to its end, in time order. A King's
    // invincibility is marked where it begins; the end where the match ended (a quit
    // included).
    static std::vector<TimelineMark> Of(const Replay& replay, const MatchStats& stats);
};

} // namespace Game::Replay
