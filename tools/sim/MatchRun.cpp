#include "MatchRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/app/Game.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/session/IBattleEvents.h"
#include "game/match/MatchRecord.h"
#include "game/match/TimeView.h"
#include "game/save/BattleRepository.h"
#include "game/save/HeroRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/TraitPointRepository.h"
#include "game/save/UserDB.h"
#include "game/values/Scene.h"

#include <sstream>

namespace Sim {

namespace {

// Longer than any match: the clock ends one at its time-out.
constexpr double LimitSeconds = 600;

class Tally final : public Game::Battle::IBattleEvents {
public:
    explicit Tally(MatchOutcome& outcome)
        : _outcome(outcome)
    {
    }

    void Spawned(Game::Battle::UnitTag unit, int, int star, int, float, float) override
    {
        if (unit.Identifier == Game::Battle::UnitTag::KingIdentifier) {
            return;
        }
        if (unit.IsMine) {
            ++_outcome.SummonsMine;
            _outcome.ThreeStarMine += star == 3 ? 1 : 0;
        } else {
            ++_outcome.SummonsYours;
        }
    }
    void GameOver(bool isWin, bool isForceOver) override
    {
        _outcome.Win = isWin;
        _outcome.Reason = isForceOver ? EndReason::TimeOut : EndReason::KingKill;
    }
    void Hit(Game::Battle::UnitTag, Game::Battle::DamageType, float, float) override { }
    void Missed(Game::Battle::UnitTag) override { }
    void Healed(Game::Battle::UnitTag, float, float) override { }
    void SkillFired(Game::Battle::UnitTag, int) override { }
    void BuffChanged(Game::Battle::UnitTag, Meta::SkillType, int, bool, int) override { }
    void Frozen(Game::Battle::UnitTag, float) override { }
    void Died(Game::Battle::UnitTag, bool) override { }
    void KingInvincible(bool, bool) override { }

private:
    MatchOutcome& _outcome;
};

void PreparePlayer(const MatchSetup& setup)
{
    Save::SaveRepository::Instance().SetGuestData();
    Save::UserDB::Battle().SetAI(setup.AILevel);
    for (std::size_t slot = 0; slot < setup.Deck.size(); ++slot) {
        Save::UserDB::Battle().ChangeDeck(static_cast<int>(slot), setup.Deck[slot]);
    }
    if (setup.HeroLevel > 0) {
        for (const int hero : Save::UserDB::Battle().GetDeck()) {
            Save::UserDB::Hero().SetLevel(hero, setup.HeroLevel);
        }
    }
    for (const auto& [trait, level] : setup.Traits) {
        Save::UserDB::TraitPoint().Get(trait).SetLevel(level);
    }
}

} // namespace

MatchOutcome RunMatch(const MatchSetup& setup, const std::filesystem::path& scratch)
{
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    MatchOutcome outcome;
    {
        App::GameOptions options;
        options.Seed = setup.Seed;
        options.UserDir = scratch;
        App::Game game(std::move(options));
        Engine::World& world = game.GetWorld();
        PreparePlayer(setup);
        Tally tally(outcome);
        world.GetSystem<Game::Battle::BattleEvents>().Attach(&tally);
        game.Boot(Values::Scene::battleScene);
        world.CreateObject("ScriptedPlayer").AddComponent<App::ScriptedPlayer>().Plays = setup.Policy;
        const double begin = world.GetClock().Time();
        while (!Game::Match::MatchRecord::Of(world).HasResult() && world.GetClock().Time() - begin < LimitSeconds) {
            world.Frame(Engine::Clock::HeadlessFrame);
        }
        if (auto* manager = Game::Battle::BattleManager::Instance(world)) {
            if (auto* clock = dynamic_cast<Game::Match::TimeView*>(manager->Flow.TimeView)) {
                outcome.Seconds = clock->TotalSeconds();
            }
        }
        world.GetSystem<Game::Battle::BattleEvents>().Attach(nullptr);
    }
    std::filesystem::remove_all(scratch);
    return outcome;
}

std::string MatchOutcome::ToLine() const
{
    std::ostringstream line;
    line << (Win ? 1 : 0) << ' ' << static_cast<int>(Reason) << ' ' << Seconds << ' ' << SummonsMine << ' '
         << SummonsYours << ' ' << ThreeStarMine;
    return line.str();
}

MatchOutcome MatchOutcome::FromLine(const std::string& line)
{
    std::istringstream in(line);
    MatchOutcome outcome;
    int win = 0;
    int reason = 0;
    in >> win >> reason >> outcome.Seconds >> outcome.SummonsMine >> outcome.SummonsYours >> outcome.ThreeStarMine;
    outcome.Win = win != 0;
    outcome.Reason = static_cast<EndReason>(reason);
    return outcome;
}

} // namespace Sim
