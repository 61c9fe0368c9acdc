#pragma once

#include "game/battle/harness/BattleHarness.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/match/MatchDressing.h"
#include "game/match/ScriptedDraws.h"
#include "game/match/random/WorldDraws.h"
#include "support/TestGame.h"

#include <memory>

namespace Testing {

// A match on the harness lane against the real opponent, with the player's spell
// panel. When `scripted`, the opponent's draws and the random spell's come from
// OpponentDraws and SpellDraws (whose defaults keep the opponent from ever playing a
// card), else from the game's generator. Either way the opponent first takes the
// set-up's OpponentDraws.
class MatchRig {
public:
    explicit MatchRig(Game::Battle::HarnessSetup setup, bool scripted = false)
        : _game(SeededOptions(setup.Seed))
        , _worldDraws(_game.World().GetRandom())
        , _opponentDraws(std::make_unique<ScriptedDraws>())
        , _spellDraws(std::make_unique<ScriptedDraws>())
    {
        const Game::Battle::HarnessDraws& given = setup.OpponentDraws;
        _opponentDraws->Values.assign(given.Values.begin(), given.Values.end());
        _opponentDraws->Ints.assign(given.Ints.begin(), given.Ints.end());
        _opponentDraws->Reals.assign(given.Reals.begin(), given.Reals.end());
        if (!scripted) {
            _opponentDraws->Fallback = &_worldDraws;
        }
        const bool opponentScripted = scripted || !given.Empty();
        const Game::Match::MatchDressing::Options options { .OpponentDraws
            = opponentScripted ? _opponentDraws.get() : nullptr,
            .SpellDraws = scripted ? _spellDraws.get() : nullptr,
            .Announce = false };
        setup.DressScene
            = [options](Engine::World& world, const Game::Battle::BattleLane& lane, Game::Battle::BattleHud& hud) {
                  Game::Match::MatchDressing::Dress(world, lane, hud, options);
              };
        _harness = std::make_unique<Game::Battle::BattleHarness>(std::move(setup), _game.World());
    }

    Game::Battle::BattleHarness& Harness() { return *_harness; }
    ScriptedDraws& OpponentDraws() { return *_opponentDraws; }
    ScriptedDraws& SpellDraws() { return *_spellDraws; }
    Engine::World& World() { return _harness->GetWorld(); }
    Game::Battle::CharacterHolder& Holder() { return Game::Battle::CharacterHolder::Instance(World()); }
    void RunUntil(double seconds)
    {
        while (_harness->Time() < seconds && _harness->Step()) { }
    }

private:
    TestGame _game;
    Game::Match::WorldDraws _worldDraws;
    std::unique_ptr<ScriptedDraws> _opponentDraws;
    std::unique_ptr<ScriptedDraws> _spellDraws;
    std::unique_ptr<Game::Battle::BattleHarness> _harness;
};

} // namespace Testing
