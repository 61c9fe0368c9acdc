/*
 * Swaps the player's state for a scratch copy while a practice match is played. Start stores the
 * set-up and Enter builds the copy, writes the choices into it and loads the battle. Leave only
 * changes the scene; End is what puts the real state and the normal pace back.
 */
#include "game/match/practice/PracticeArena.h"

#include "engine/core/Fatal.h"
#include "engine/core/FramePace.h"
#include "engine/core/SceneManager.h"
#include "game/meta/CharacterRepository.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveData.h"
#include "game/save/UserDB.h"
#include "game/values/Scene.h"

namespace Game::Match {

PracticeArena& PracticeArena::Of(Engine::World& world)
{
    return world.GetSystem<PracticeArena>();
}

PracticeSetup PracticeArena::FromPlayer()
{
    PracticeSetup setup;
    setup.Deck = Save::UserDB::Battle().GetDeck();
    setup.AILevel = Save::UserDB::Battle().GetAI();
    return setup;
}

std::vector<int> PracticeArena::FieldableHeroes()
{
    std::vector<int> heroes;
    for (const int id : Meta::CharacterRepository::GetIds()) {
        if (Save::UserDB::Hero().Have(id)) {
            heroes.push_back(id);
        }
    }
    return heroes;
}

void PracticeArena::Start(PracticeSetup setup)
{
    // Enter writes the deck slot by slot, so its size must match the player's own deck.
    if (setup.Deck.size() != Save::UserDB::Battle().GetDeck().size()) {
        Engine::Fatal("a practice deck of {} heroes", setup.Deck.size());
    }
    _setup = std::move(setup);
    Enter();
}

// Uses the stored set-up, including a speed changed during the match.
void PracticeArena::Restart()
{
    Enter();
}

void PracticeArena::Leave()
{
    GetWorld().GetScenes().LoadScene(Values::Scene::mainScene);
}

void PracticeArena::End()
{
    // Does nothing outside practice, so it can be called whenever the lobby appears.
    if (!_active) {
        return;
    }
    _active = false;
    Save::PlayerState::Current().EndPractice();
    Engine::FramePace::Of(GetWorld()).Set(1.0);
}

void PracticeArena::SetSpeed(double speed)
{
    // Stored even when no match is active; Enter applies it then.
    _setup.Speed = speed;
    if (_active) {
        Engine::FramePace::Of(GetWorld()).Set(speed);
    }
}

void PracticeArena::Enter()
{
    Save::PlayerState& player = Save::PlayerState::Current();
    // A fresh copy each time: a restart must not carry what the last attempt wrote.
    player.EndPractice();
    Save::SaveRepository& saves = player.GetSaveRepository();
    // Going through JSON text gives a copy that shares nothing with the real save. Older copies
    // stay in the list, and the reference below survives its growth because each copy has its own
    // allocation.
    _scratch.push_back(saves.ReadSaveText(saves.GetSaveData().ToJson().dump()));
    Save::SaveData& copy = *_scratch.back();

    // The energy stays the player's own record, so its recharge keeps running; the
    // match spends none of it.
    player.BeginPractice(std::make_unique<Save::UserDB>(copy.GetBattle(), copy.GetBuy(),
        saves.GetSaveData().GetCurrency(), copy.GetHeroes(), copy.GetLevel(), copy.GetPoints(), copy.GetProgress(),
        copy.GetRecord(), player.GetRanking(), player.GetClock()));

    // Fetched only after BeginPractice, when UserDB leads to the copy; earlier, the writes below
    // would change the player's real deck and levels.
    Save::BattleRepository& battle = Save::UserDB::Battle();
    for (std::size_t slot = 0; slot < _setup.Deck.size(); ++slot) {
        battle.ChangeDeck(static_cast<int>(slot), _setup.Deck[slot]);
    }
    battle.SetAI(_setup.AILevel);
    // Only the heroes and traits named in the set-up are overridden; the others keep the copied
    // levels.
    for (const auto& [hero, level] : _setup.HeroLevels) {
        Save::UserDB::Hero().SetLevel(hero, level);
    }
    for (const auto& [trait, level] : _setup.TraitLevels) {
        Save::UserDB::TraitPoint().Get(trait).SetLevel(level);
    }
    // Practice is for players who know the game: the first match's lessons stay for
    // the first real match.
    copy.GetRecord().TutorialDone();

    // Set before the scene loads, because the battle scene asks for it while it builds.
    _active = true;
    Engine::FramePace::Of(GetWorld()).Set(_setup.Speed);
    GetWorld().GetScenes().LoadScene(Values::Scene::battleScene);
}

} // namespace Game::Match
