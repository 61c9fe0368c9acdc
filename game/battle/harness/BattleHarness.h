#pragma once

#include "game/battle/core/MatchFlow.h"
#include "game/battle/harness/BattleGame.h"
#include "game/battle/harness/BattleHud.h"
#include "game/battle/harness/BattleLog.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Game::Battle {

class BattleManager;
struct BattleLane;

struct HarnessSummon {
    double Time = 0;
    bool IsMine = true;
    int Id = 1;
    int Star = 1;
    int Level = 1;
};

enum class HarnessSpellKind { Freeze, Poison };

// A side-wide spell effect: it reaches every living enemy hero at `Time` and, through
// the caster side's saved effects, every enemy hero that arrives in the next `SavedFor`
// seconds.
struct HarnessSpell {
    double Time = 0;
    bool CasterIsMine = true;
    HarnessSpellKind Kind = HarnessSpellKind::Freeze;
    float Seconds = 2; // freeze length
    float Dot = 10; // poison: damage per tick,
    float Interval = 1; //   seconds between ticks,
    int Ticks = 3; //   number of ticks
    double SavedFor = 5;
};

// A tap on the card at row index `Slot` of the player's summon row.
struct HarnessTap {
    double Time = 0;
    int Slot = 0;
};

// Answers given in advance to the real opponent's random draws, in the order it asks,
// one list per kind; once a list runs out, that kind draws from the game's generator.
struct HarnessDraws {
    std::vector<double> Values; // reals in [0, 1]
    std::vector<int> Ints; // whole numbers in a range
    std::vector<float> Reals; // reals in a range

    bool Empty() const { return Values.empty() && Ints.empty() && Reals.empty(); }
};

struct HarnessSetup {
    std::uint64_t Seed = 1;
    int MyKingId = 1;
    int YourKingId = 1;
    // The clock's end: the King with more hit points wins, ties to the player.
    double TimeLimit = 240;
    std::optional<double> FeverAt;
    std::map<int, int> PlayerTraits; // trait id to level
    std::set<int> OpponentTraits; // trait ids the opponent has (14: King invincibility)
    std::vector<HarnessSummon> Summons;
    std::vector<HarnessSpell> Spells;
    // The player plays with the summon row: its cards arrive with these hero ids in
    // order (then from the game's generator), and the player taps.
    bool UseSummonRow = false;
    std::vector<int> RowArrivals;
    std::vector<HarnessTap> Taps;
    // Presses of the spell button, when the dressed scene has one.
    std::vector<double> SpellPresses;
    // Presses of the camera's aim button on the battle screen.
    std::vector<double> AimPresses;
    // For a DressScene that brings the real opponent (the match rig of the tests).
    HarnessDraws OpponentDraws;
    // Adds what the battle needs beyond the lane and its screen (the real opponent,
    // the spell panel) before the first frame; its collaborators replace the
    // harness's stand-ins.
    std::function<void(Engine::World&, const BattleLane&, BattleHud&)> DressScene;
};

// A headless match on a lane with both Kings: heroes of either side summoned at given
// times with given id, star and level, run to game-over (and a few seconds on, so
// the winners' poses and the last deaths show) or to the time limit, every event
// recorded in a BattleLog. Player summons pass through BattleManager::SpawnCharacter
// at the player's hero level, set from the summon first; the opponent's through the
// same set-up with its own counter. The opponent's AI, the summon row, the clock and
// the popups are the harness's own stand-ins.
class BattleHarness {
public:
    static constexpr double TailSeconds = 3;

    // Runs on the world of a running game whose seed is the set-up's.
    BattleHarness(HarnessSetup setup, Engine::World& world);
    ~BattleHarness();

    // Runs the whole match; the log is complete afterwards.
    void Run();
    // One headless frame, with what falls due before it; false once the run is over.
    bool Step();

    const BattleLog& Log() const { return *_log; }
    Engine::World& GetWorld() { return _game.GetWorld(); }
    BattleManager& Manager() const { return *_manager; }
    double Time();
    bool IsGameOver();
    // A summon now, whatever its time; opponent heroes take the harness's own counter.
    void SummonNow(const HarnessSummon& summon);
    long long PhysicsSteps();
    // The battle screen when the script plays with the summon row, presses aim or
    // dresses the scene, else null.
    const BattleHud* Hud() const { return _hud ? &*_hud : nullptr; }

private:
    class Opponent;

    void CastSpell(const HarnessSpell& spell, int index);

    HarnessSetup _setup;
    BattleGame _game;
    std::unique_ptr<BattleLog> _log;
    std::unique_ptr<Opponent> _opponent;
    BattleManager* _manager = nullptr;
    std::size_t _nextSummon = 0;
    std::size_t _nextSpell = 0;
    std::size_t _nextTap = 0;
    std::size_t _nextPress = 0;
    std::size_t _nextAimPress = 0;
    std::size_t _nextArrival = 0;
    std::optional<BattleHud> _hud;
    std::vector<std::pair<double, int>> _spellEnds; // time, spell index
    int _yourIdCounter = 0;
    bool _started = false;
    bool _feverDone = false;
    std::optional<double> _overAt;
};

} // namespace Game::Battle
