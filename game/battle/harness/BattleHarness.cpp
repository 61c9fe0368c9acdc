/*
 * Plays a scripted battle frame by frame without a player. The constructor sorts the script,
 * writes the player data and loads a scene holding the lane and, when needed, the battle screen.
 * Each Step then fires whatever has come due on the world's clock, checks for the end and advances
 * one frame. Cursors into the sorted lists remember what has been played, and the log is attached
 * to the battle events before the scene loads.
 */
#include "game/battle/harness/BattleHarness.h"

#include "engine/core/Clock.h"
#include "engine/core/Fatal.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/HeroSpawner.h"
#include "game/battle/deck/DeckSummonListView.h"
#include "game/battle/harness/BattleLane.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game::Battle {

// The opponent's stand-in: it plays nothing by itself (the harness summons for it),
// has the traits it was given and never casts.
class BattleHarness::Opponent final : public IOpponentFactory, public IAIManager, public IAITraitManager {
public:
    explicit Opponent(std::set<int> traits)
        : _traits(std::move(traits))
    {
    }

    // Both factories hand out this same object, so it has to outlive whatever in the scene keeps
    // the reference.
    IAIManager& CreateAIManager(Engine::GameObject&) override { return *this; }
    IAITraitManager& CreateAITraitManager(Engine::GameObject&) override { return *this; }
    void ReadyGame() override { }
    void StartGenerateEnemy(Engine::GameObject*) override { }
    bool HaveTrait(int traitId) const override { return _traits.contains(traitId); }
    bool CanUseSpell() const override { return false; }
    void UseSpell() override { }

private:
    std::set<int> _traits;
};

namespace {

constexpr int HarnessScene = 0;

// Step looks only at the next unplayed item, so the lists must be in time order. The stable sort
// keeps items with equal times in the order the script gave them.
template <typename Item> void SortByTime(std::vector<Item>& items)
{
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.Time < b.Time; });
}

// The index gives each spell its own buff name, so ending one leaves another of the same kind and
// side in place.
std::string SpellName(int index)
{
    return fmt::format("harness-spell-{}", index);
}

} // namespace

BattleHarness::BattleHarness(HarnessSetup setup, Engine::World& world)
    : _setup(std::move(setup))
    , _game(world)
    , _log(std::make_unique<BattleLog>(_game.GetWorld().GetClock()))
    , _opponent(std::make_unique<Opponent>(_setup.OpponentTraits))
{
    // The world already exists with its own seed, so a mismatch can only be refused here, not
    // corrected.
    if (world.GetSettings().seed != _setup.Seed) {
        Engine::Fatal(
            "battle harness: the game's seed {} is not the set-up's {}", world.GetSettings().seed, _setup.Seed);
    }
    SortByTime(_setup.Summons);
    // Sorting happens once, before any cast: _spellEnds refers to spells by their index in this
    // sorted list.
    SortByTime(_setup.Spells);
    SortByTime(_setup.Taps);
    std::sort(_setup.SpellPresses.begin(), _setup.SpellPresses.end());
    std::sort(_setup.AimPresses.begin(), _setup.AimPresses.end());
    // Kings and traits are written before the scene loads, so they are in the player data when the
    // scene is built.
    _game.SetKings(_setup.MyKingId, _setup.YourKingId);
    for (const auto& [trait, level] : _setup.PlayerTraits) {
        _game.SetTraitLevel(trait, level);
    }
    BattleEvents::Of(world);
    world.GetSystem<BattleEvents>().Attach(_log.get());
    world.GetScenes().Register(HarnessScene, "battle-harness", [this](Engine::World& w, Engine::Scene&) {
        const BattleLane lane = BattleLane::Build(w);
        _manager = lane.Manager;
        _manager->Flow.Opponent = _opponent.get();
        if (_setup.UseSummonRow || _setup.DressScene || !_setup.AimPresses.empty()) {
            _hud = BattleHud::Build(w, lane, _setup.UseSummonRow);
            // Scripted arrivals come first, each used once. After that an index from 0 to size - 1
            // is drawn, 0 to 7 for a deck of eight, so the deck must not be empty.
            _hud->Row->SetCardDraw([this, &w](const std::vector<int>& deck) {
                if (_nextArrival < _setup.RowArrivals.size()) {
                    return _setup.RowArrivals[_nextArrival++];
                }
                return deck[static_cast<std::size_t>(w.GetRandom().Range(0, static_cast<int>(deck.size()) - 1))];
            });
        }
        if (_setup.DressScene) {
            _setup.DressScene(w, lane, *_hud);
        }
    });
    world.GetScenes().LoadScene(HarnessScene);
    world.FlushPending();
}

// This body runs before the members are destroyed, so the log is detached and the scene's objects
// are gone while _log and _opponent still exist.
BattleHarness::~BattleHarness()
{
    Engine::World& world = _game.GetWorld();
    world.GetSystem<BattleEvents>().Attach(nullptr);
    world.DestroyAllObjects();
}

double BattleHarness::Time()
{
    return _game.GetWorld().GetClock().Time();
}

bool BattleHarness::IsGameOver()
{
    return BattleManager::IsGameOver(_game.GetWorld());
}

long long BattleHarness::PhysicsSteps()
{
    return _game.GetWorld().GetClock().PhysicsNow() / Engine::Clock::PhysicsStep;
}

void BattleHarness::Run()
{
    while (Step()) { }
}

// The first call plays nothing from the script: it runs one frame and then starts the game. Later
// calls handle due events before the frame, so an item timed 1.0 fires ahead of the first frame
// that begins at 1.0 or later.
bool BattleHarness::Step()
{
    Engine::World& world = _game.GetWorld();
    if (_started) {
        const double now = Time();
        // A loop, because several items may fall due between two frames.
        while (_nextSummon < _setup.Summons.size() && _setup.Summons[_nextSummon].Time <= now) {
            SummonNow(_setup.Summons[_nextSummon++]);
        }
        // Without a battle screen the taps and presses are left unplayed.
        while (_hud && _nextTap < _setup.Taps.size() && _setup.Taps[_nextTap].Time <= now) {
            _hud->TapSlot(_setup.Taps[_nextTap++].Slot);
        }
        while (_hud && _nextPress < _setup.SpellPresses.size() && _setup.SpellPresses[_nextPress] <= now) {
            ++_nextPress;
            _hud->PressSpell();
        }
        while (_hud && _nextAimPress < _setup.AimPresses.size() && _setup.AimPresses[_nextAimPress] <= now) {
            ++_nextAimPress;
            _hud->PressAim();
        }
        while (_nextSpell < _setup.Spells.size() && _setup.Spells[_nextSpell].Time <= now) {
            CastSpell(_setup.Spells[_nextSpell], static_cast<int>(_nextSpell));
            ++_nextSpell;
        }
        // Expiry comes after casting. A spell cast at 10 with SavedFor 5 ends at 15; one with
        // SavedFor 0 is removed in the same Step and reaches only the heroes already there.
        for (auto end = _spellEnds.begin(); end != _spellEnds.end();) {
            if (end->first <= now) {
                CharacterHolder::Instance(world).RemoveBuff(
                    _setup.Spells[static_cast<std::size_t>(end->second)].CasterIsMine, SpellName(end->second));
                end = _spellEnds.erase(end);
            } else {
                ++end;
            }
        }
        if (!_feverDone && _setup.FeverAt && *_setup.FeverAt <= now) {
            _feverDone = true;
            _manager->SetFeverMode();
            _log->Note("fever");
        }
        // The time limit decides the match only if it has not ended already.
        if (!IsGameOver() && now >= _setup.TimeLimit) {
            _log->Note("timeup");
            _manager->GameOver(CharacterHolder::Instance(world).AmIWin(), true);
        }
        // Only the first sighting of the end is kept, so the tail is measured from one fixed
        // moment: an end at 100 stops the run at 103.
        if (IsGameOver() && !_overAt) {
            _overAt = now;
        }
        if (_overAt && now >= *_overAt + TailSeconds) {
            return false;
        }
    }
    world.Frame(Engine::Clock::HeadlessFrame);
    if (!_started) {
        // The battle-start popup's call, once the manager and the Kings have started.
        _started = true;
        _manager->StartGame();
    }
    return true;
}

// SpawnCharacter is given no level, so the player's level is written to the hero data first and
// remains there afterwards. Opponent heroes take ids 0, 1, 2 and so on; after game over they are
// skipped without using up an id.
void BattleHarness::SummonNow(const HarnessSummon& summon)
{
    Engine::World& world = _game.GetWorld();
    if (summon.IsMine) {
        _game.SetHeroLevel(summon.Id, summon.Level);
        _manager->SpawnCharacter(summon.Id, summon.Star);
    } else if (!IsGameOver()) {
        HeroSpawner::Spawn(world, false, _yourIdCounter++, summon.Id, summon.Star, summon.Level, _manager->enemyParent);
    }
}

// One action serves twice: it runs now on the enemies present and is saved as a buff for those
// still to arrive.
void BattleHarness::CastSpell(const HarnessSpell& spell, int index)
{
    CharacterHolder& holder = CharacterHolder::Instance(_game.GetWorld());
    CharacterHolder::Action action;
    if (spell.Kind == HarnessSpellKind::Freeze) {
        action = [seconds = spell.Seconds](Character& hero) { hero.Freeze(seconds, false); };
        _log->Note(fmt::format("spell freeze by {} {:.1f}s", spell.CasterIsMine ? "mine" : "yours", spell.Seconds));
    } else {
        // The spell is captured by value, since the saved action is kept after this call returns.
        action = [spell](Character& hero) { hero.DotAttacked(spell.Dot, spell.Interval, spell.Ticks); };
        _log->Note(
            fmt::format("spell poison by {} {:.1f}x{}", spell.CasterIsMine ? "mine" : "yours", spell.Dot, spell.Ticks));
    }
    holder.ForEachEnemiesDo(spell.CasterIsMine, action);
    holder.AddBuff(spell.CasterIsMine, SpellName(index), action);
    _spellEnds.emplace_back(Time() + spell.SavedFor, index);
}

} // namespace Game::Battle
