/*
 * Plays whole matches without a display and gathers each one's figures into a MatchOutcome, which
 * can also travel as a line of JSON. RunMatch and RunCareer empty the scratch folder and pass it
 * to PlayOne, which builds a game over it, steps frames until the match ends and combines the
 * event statistics with values read during play. The player's setup passes through the shared
 * Save::UserDB, so it has to be written after the guest data is set and before the battle scene
 * boots. ToLine and FromLine depend on the same field order.
 */
#include "MatchRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/app/Game.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/session/BattleEvents.h"
#include "game/match/MatchRecord.h"
#include "game/match/TimeView.h"
#include "game/match/opponent/AIManager.h"
#include "game/meta/CharacterMeta.h"
#include "game/meta/CharacterRepository.h"
#include "game/replay/MatchStats.h"
#include "game/save/BattleRepository.h"
#include "game/save/HeroRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/TraitPointRepository.h"
#include "game/save/UserDB.h"
#include "game/values/Scene.h"

#include <nlohmann/json.hpp>

namespace Sim {

namespace {

// Longer than any match: the clock ends one at its time-out.
constexpr double LimitSeconds = 600;

// Empty or zero settings are skipped, so the save's own values stay in force. The deck is written
// before the hero levels because the levels go to whatever heroes GetDeck returns at that point.
void PreparePlayer(const MatchSetup& setup)
{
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

// When the statistics hold no end, Win stays false and Reason stays None, the defaults of
// MatchOutcome.
void Fill(MatchOutcome& outcome, const Game::Replay::MatchStats& stats)
{
    if (const auto& end = stats.GetEnd()) {
        outcome.Win = end->Win;
        outcome.Reason = end->IsForceOver ? EndReason::TimeOut : EndReason::KingKill;
    }
    const auto& mine = stats.Side(true);
    const auto& yours = stats.Side(false);
    outcome.SummonsMine = mine.Summons;
    outcome.SummonsYours = yours.Summons;
    outcome.ThreeStarMine = mine.ThreeStars;
    outcome.MergesMine = mine.Merges;
    outcome.MergesYours = yours.Merges;
    outcome.FullRowsYours = yours.FullRows;
    outcome.InvincibleMine = mine.KingInvincibleUses;
    outcome.InvincibleYours = yours.KingInvincibleUses;
    for (const auto& [key, hero] : stats.Heroes()) {
        HeroUse& use = outcome.Heroes[key];
        use.Summons = hero.Summons;
        use.Damage = hero.Dealt;
        use.Deaths = hero.Deaths;
        // The statistics index fires by the star itself, while HeroUse starts at zero: fires at
        // star 3 move from index 3 to index 2.
        for (int star = 1; star <= 3; ++star) {
            use.SkillFiresByStar[static_cast<std::size_t>(star - 1)]
                = hero.SkillFiresByStar[static_cast<std::size_t>(star)];
        }
    }
    for (const auto& [key, spell] : stats.Spells()) {
        outcome.Spells[key] = SpellUse { spell.Casts, spell.Value };
    }
    outcome.FiredSkills = stats.FiredSkills();
}

// One match in a game built over `userDir`, whose save holds the player.
MatchOutcome PlayOne(const MatchSetup& setup, const std::filesystem::path& userDir, bool prepare)
{
    MatchOutcome outcome;
    App::GameOptions options;
    options.Seed = setup.Seed;
    options.UserDir = userDir;
    App::Game game(std::move(options));
    Engine::World& world = game.GetWorld();
    Save::SaveRepository::Instance().SetGuestData();
    if (prepare) {
        PreparePlayer(setup);
    }
    // Level and deck are read back from the save, not from the setup: an empty setup deck means
    // the save's deck, and later career matches skip PreparePlayer. The level is read before play
    // because a result can move it.
    outcome.AILevel = Save::UserDB::Battle().GetAI();
    outcome.DeckMine = Save::UserDB::Battle().GetDeck();
    Game::Replay::MatchStats stats(world, world.GetClock().FrameNow());
    auto& events = world.GetSystem<Game::Battle::BattleEvents>();
    // Watching starts before Boot so that events raised while the scene starts are counted too.
    events.Watch(stats);
    game.Boot(Values::Scene::battleScene);
    auto& player = world.CreateObject("ScriptedPlayer").AddComponent<App::ScriptedPlayer>();
    player.Plays = setup.Policy;
    player.GiveUpAtSecond = setup.GiveUpAtSecond;
    player.QuitAfterGiveUp = true;
    auto& record = Game::Match::MatchRecord::Of(world);
    const double begin = world.GetClock().Time();
    // The limit counts world clock time from just after Boot. It stops a match that yields neither
    // a result nor a leave, which would otherwise loop forever.
    while (!record.HasResult() && !record.HasLeft() && world.GetClock().Time() - begin < LimitSeconds) {
        world.Frame(Engine::Clock::HeadlessFrame);
        if (auto* manager = Game::Battle::BattleManager::Instance(world)) {
            if (auto* clock = dynamic_cast<Game::Match::TimeView*>(manager->Flow.TimeView)) {
                // Overwritten on each frame that has a clock, so the value left after the loop is
                // the last one seen.
                outcome.Seconds = clock->TotalSeconds();
            }
            // The opponent's deck is copied once, on the first frame where it is not empty; after
            // that DeckYours is filled and the test fails.
            if (const auto* opponent = dynamic_cast<Game::Match::AIManager*>(manager->GetAIManager());
                opponent != nullptr && outcome.DeckYours.empty()) {
                outcome.DeckYours.assign(opponent->Decks().begin(), opponent->Decks().end());
            }
        }
    }
    // stats is declared after game and so is destroyed before it; the events must let go of it
    // first.
    events.Unwatch(stats);
    Fill(outcome, stats);
    for (const int hero : outcome.DeckMine) {
        outcome.FieldedSkills.insert(Meta::CharacterRepository::Get(hero).Skill);
    }
    for (const int hero : outcome.DeckYours) {
        outcome.FieldedSkills.insert(Meta::CharacterRepository::Get(hero).Skill);
    }
    // Skill id 0 is dropped so that it cannot be reported later as a fielded skill that never
    // fired.
    outcome.FieldedSkills.erase(0);
    // This runs after Fill so that it overrides the end found there. A match with both a result
    // and a leave keeps its result.
    if (record.HasLeft() && !record.HasResult()) {
        outcome.Win = false;
        outcome.Reason = EndReason::GiveUp;
    }
    return outcome;
}

} // namespace

// Run seed 2 and index 5 give 2 * 1000003 + 5 = 2000011. Neighbouring run seeds share no match
// seed while indexes stay below 1000003; overflow wraps, as the type is unsigned.
std::uint64_t MatchSeed(std::uint64_t runSeed, int index)
{
    return runSeed * 1000003ULL + static_cast<std::uint64_t>(index);
}

// The scratch folder is deleted with all its contents before and after the match, so it must hold
// nothing else, and matches running at the same time need separate folders.
MatchOutcome RunMatch(const MatchSetup& setup, const std::filesystem::path& scratch)
{
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    MatchOutcome outcome = PlayOne(setup, scratch, true);
    std::filesystem::remove_all(scratch);
    return outcome;
}

std::vector<MatchOutcome> RunCareer(const MatchSetup& setup, int matches, const std::filesystem::path& scratch)
{
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    std::vector<MatchOutcome> outcomes;
    for (int match = 0; match < matches; ++match) {
        MatchSetup next = setup;
        next.Seed = MatchSeed(setup.Seed, match);
        // Only match 0 writes the setup into the save. Preparing again would put the level, deck
        // and hero levels back to the start.
        outcomes.push_back(PlayOne(next, scratch, match == 0));
    }
    std::filesystem::remove_all(scratch);
    return outcomes;
}

namespace {

using Json = nlohmann::json;

// JSON object keys must be strings, so a (side, id) key is stored as a small array instead.
Json KeyedToJson(bool isMine, int id)
{
    return Json::array({ isMine, id });
}

} // namespace

// The line is one array without field names, so position alone gives a value its meaning. Calling
// dump without an indent adds no line breaks.
std::string MatchOutcome::ToLine() const
{
    Json heroes = Json::array();
    for (const auto& [key, use] : Heroes) {
        heroes.push_back(
            { KeyedToJson(key.first, key.second), use.Summons, use.Damage, use.Deaths, use.SkillFiresByStar });
    }
    Json spells = Json::array();
    for (const auto& [key, use] : Spells) {
        spells.push_back({ KeyedToJson(key.first, key.second), use.Casts, use.Value });
    }
    const Json line = { Win, static_cast<int>(Reason), AILevel, Seconds, SummonsMine, SummonsYours, ThreeStarMine,
        MergesMine, MergesYours, FullRowsYours, InvincibleMine, InvincibleYours, DeckMine, DeckYours, heroes, spells,
        FiredSkills, FieldedSkills };
    // Doubles go out with all their digits, so a worker's sums read back exactly.
    return line.dump();
}

// Reads by position in ToLine's order: 0 is Win, 1 Reason, 2 to 11 the ten integers below, 12 and
// 13 the decks, 14 heroes, 15 spells, 16 and 17 the skill sets. A field added to one method must
// be added at the same place in the other. Malformed text, a missing position or a wrong type
// throws.
MatchOutcome MatchOutcome::FromLine(const std::string& text)
{
    const Json line = Json::parse(text);
    MatchOutcome outcome;
    std::size_t i = 0;
    outcome.Win = line.at(i++).get<bool>();
    outcome.Reason = static_cast<EndReason>(line.at(i++).get<int>());
    for (int* field : { &outcome.AILevel, &outcome.Seconds, &outcome.SummonsMine, &outcome.SummonsYours,
             &outcome.ThreeStarMine, &outcome.MergesMine, &outcome.MergesYours, &outcome.FullRowsYours,
             &outcome.InvincibleMine, &outcome.InvincibleYours }) {
        *field = line.at(i++).get<int>();
    }
    outcome.DeckMine = line.at(i++).get<std::vector<int>>();
    outcome.DeckYours = line.at(i++).get<std::vector<int>>();
    for (const Json& hero : line.at(i++)) {
        HeroUse& use = outcome.Heroes[{ hero.at(0).at(0).get<bool>(), hero.at(0).at(1).get<int>() }];
        use.Summons = hero.at(1).get<int>();
        use.Damage = hero.at(2).get<double>();
        use.Deaths = hero.at(3).get<int>();
        use.SkillFiresByStar = hero.at(4).get<std::array<int, 3>>();
    }
    for (const Json& spell : line.at(i++)) {
        outcome.Spells[{ spell.at(0).at(0).get<bool>(), spell.at(0).at(1).get<int>() }]
            = SpellUse { spell.at(1).get<int>(), spell.at(2).get<double>() };
    }
    outcome.FiredSkills = line.at(i++).get<std::set<int>>();
    outcome.FieldedSkills = line.at(i++).get<std::set<int>>();
    return outcome;
}

} // namespace Sim
