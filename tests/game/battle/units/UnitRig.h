#pragma once

#include "engine/core/Vec2.h"
#include "game/battle/session/DamageType.h"
#include "game/battle/session/IBattleEvents.h"
#include "game/save/SaveData.h"
#include "support/TestGame.h"

#include <vector>

namespace Game::Battle {
class Character;
class King;
} // namespace Game::Battle

namespace UnitTests {

using Game::Battle::DamageType;
using Game::Battle::UnitTag;

struct RecordedHit {
    UnitTag Target;
    DamageType Type;
    float Amount;
    float HpLeft;
    double Time;
};

// Keeps what the units report, with the world time of each report.
class RecordingEvents final : public Game::Battle::IBattleEvents {
public:
    explicit RecordingEvents(Engine::World& world)
        : _world(world)
    {
    }

    void Spawned(UnitTag, int, int, int, float, float) override { ++SpawnCount; }
    void Hit(UnitTag target, DamageType type, float amount, float hpLeft) override;
    void Missed(UnitTag target) override { Misses.push_back(target); }
    void Healed(UnitTag, float, float) override { }
    void SkillFired(UnitTag, int) override { }
    void BuffChanged(UnitTag, Meta::SkillType, int, bool, int) override { }
    void Frozen(UnitTag, float) override { }
    void Died(UnitTag unit, bool) override { Deaths.push_back(unit); }
    void KingInvincible(bool isMine, bool isInvincible) override { Invincible.emplace_back(isMine, isInvincible); }
    void GameOver(bool, bool) override { }

    // The times of the hits `target` took of `type`.
    std::vector<double> HitTimes(UnitTag target, DamageType type) const;

    int SpawnCount = 0;
    std::vector<RecordedHit> Hits;
    std::vector<UnitTag> Misses;
    std::vector<UnitTag> Deaths;
    std::vector<std::pair<bool, bool>> Invincible;

private:
    Engine::World& _world;
};

// A headless battle lane with the real design tables, a new player, the unit
// templates, the effect spawner and the floating numbers, reporting to Events.
class UnitRig {
    // First: everything below reports into this game's world.
    Testing::TestGame _game;

public:
    UnitRig();
    ~UnitRig();

    Engine::World& World() { return _game.World(); }
    void Frames(int count) { _game.Frames(count); }
    void RunFor(double seconds) { _game.RunFor(seconds); }
    double Time() const { return _game.Time(); }

    // A hero of row `id` standing at world x, set up as if summoned.
    Game::Battle::Character& SpawnHero(int id, bool isMine, float x, int star = 1, int level = 1);
    // The same hero object summoned again after it left play, as the pool does.
    void Resummon(Game::Battle::Character& hero, bool isMine, int star = 1, int level = 1);
    // A King at world x, started (registered and set up).
    Game::Battle::King& MakeKing(bool isMine, float x);
    // Runs until the hero's spawn fade has ended and it has started to run.
    void UntilRunning(const Game::Battle::Character& hero);

    RecordingEvents Events;

private:
    Save::SaveData _save;
    int _nextIdentifier = 1;
};

} // namespace UnitTests
