/*
 * Plays the game by pressing its real buttons, one think at a time. ScriptedTurns calls Act on its
 * enabled players in the input phase, and Act lets Think through once a quarter second. Think
 * gives the turn to the tutorial if one shows, otherwise to the lobby, the battle or the result,
 * depending on the active scene and whether the game is over. Steps that need several presses are
 * spread over several thinks by counters, so the popup opened by one press can be looked up on a
 * later think.
 */
#include "game/app/ScriptedPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/deck/DeckSummonListView.h"
#include "game/battle/deck/SummonDeckView.h"
#include "game/battle/harness/BattleHud.h"
#include "game/battle/harness/BattleLane.h"
#include "game/battle/units/AimButton.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/match/GameResultPopup.h"
#include "game/match/GiveUpPopup.h"
#include "game/match/PausePopup.h"
#include "game/match/RewardsBoxView.h"
#include "game/match/RewardsView.h"
#include "game/match/TimeView.h"
#include "game/match/spells/SpellUseButton.h"
#include "game/match/spells/SpellView.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/screens/lobby/LobbyView.h"
#include "game/screens/lobby/MainUIAnimation.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/GameRule.h"
#include "game/values/Scene.h"

#include <algorithm>
#include <vector>

namespace App {

namespace {

// Lets the world's scripted players act in the input phase of each frame.
class ScriptedTurns final : public Engine::System {
public:
    using Engine::System::System;

    void OnInput() override
    {
        // A player may go while the others act (a scene load disables it).
        const std::vector<ScriptedPlayer*> acting = Players;
        // The loop runs over the copy because Act may change Players; the lookup in the live list
        // then skips a player that was disabled earlier in this same loop.
        for (ScriptedPlayer* player : acting) {
            if (std::find(Players.begin(), Players.end(), player) != Players.end()) {
                player->Act();
            }
        }
    }

    std::vector<ScriptedPlayer*> Players;
};

// Mixed into the game's seed, so the player's draws differ from the game's.
constexpr std::uint64_t OwnStream = 0x5c819fedULL;

// Null, a hidden node and a node without a button are all quietly passed over, so callers can hand
// in the result of a Find directly. They are not told whether a press happened.
void Tap(Engine::GameObject* node)
{
    if (node == nullptr || !node->IsActiveInHierarchy()) {
        return;
    }
    if (auto* button = node->GetComponent<Engine::UI::Button>()) {
        Game::Battle::BattleHud::Press(*button);
    }
}

// The shown popup of class `T`; asking the pool by type would make and show one that
// was never opened.
template <typename T> Engine::GameObject* ShownPopup(Engine::World& world)
{
    const UI::PopupPool& pool = UI::PopupPool::Instance(world);
    // The closable stack is searched first, and a popup of a class derived from `T` counts as a
    // match too.
    for (const auto& stack : { pool.ClosableStack(), pool.NonClosableStack() }) {
        for (UI::BasePopup* shown : stack) {
            if (dynamic_cast<T*>(shown) != nullptr) {
                return &shown->GetGameObject();
            }
        }
    }
    return nullptr;
}

} // namespace

// Names match exactly, case included. The command line's list of policies has to hold the same
// names, because its caller uses the result without testing it.
std::optional<ScriptedPlayer::Policy> ScriptedPlayer::PolicyByName(const std::string& name)
{
    if (name == "sensible") {
        return Policy::Sensible;
    }
    if (name == "random") {
        return Policy::Random;
    }
    if (name == "idle") {
        return Policy::Idle;
    }
    return std::nullopt;
}

// Seeds the generator on the first enable only, so a player disabled and enabled again goes on
// with its draws instead of repeating them. The same game seed gives the same draws in the next
// run.
void ScriptedPlayer::OnEnable()
{
    if (!_seeded) {
        _random.Seed(GetWorld().GetSettings().seed ^ OwnStream);
        _seeded = true;
    }
    GetWorld().GetSystem<ScriptedTurns>().Players.push_back(this);
}

void ScriptedPlayer::OnDisable()
{
    std::erase(GetWorld().GetSystem<ScriptedTurns>().Players, this);
}

void ScriptedPlayer::Act()
{
    const Engine::Ticks now = GetWorld().GetClock().FrameNow();
    // The first call only starts the rhythm; the first think comes a full interval later.
    if (_nextThink < 0) {
        _nextThink = now + Engine::SecondsToTicks(ThinkSeconds);
    }
    if (now < _nextThink) {
        return;
    }
    // Counting from the due time, not from `now`, keeps the beat: a think due at 10.25 s that runs
    // at 10.27 leaves the next at 10.50. After a long frame the missed thinks are made up one per
    // frame.
    _nextThink += Engine::SecondsToTicks(ThinkSeconds);
    Think();
}

// While a give-up press is being made, neither the row nor the spell is touched in that think.
void ScriptedPlayer::Think()
{
    if (ReadTutorial()) {
        return;
    }
    switch (GetWorld().GetScenes().GetActiveSceneIndex()) {
    case Values::Scene::mainScene:
        PressPlay();
        break;
    case Values::Scene::battleScene:
        if (Game::Battle::BattleManager::IsGameOver(GetWorld())) {
            FinishResult();
        } else if (!GiveUpStep()) {
            // Back to zero during play, so the result of the next match is counted from its own
            // first beat.
            _resultSteps = 0;
            PlayRow();
            CastSpell();
        }
        break;
    default:
        break;
    }
}

// Takes one draw per call, so adding, removing or reordering calls changes all later choices under
// the same seed.
bool ScriptedPlayer::Chance(double probability)
{
    return _random.Value() < probability;
}

void ScriptedPlayer::PlayRow()
{
    Game::Battle::BattleManager* manager = Game::Battle::BattleManager::Instance(GetWorld());
    auto* row = manager == nullptr ? nullptr
                                   : dynamic_cast<Game::Battle::DeckSummonListView*>(manager->Flow.DeckSummonListView);
    if (row == nullptr || row->StackCount() == 0 || Plays == Policy::Idle) {
        return;
    }
    if (Plays == Policy::Random) {
        // One think in five on average, which at four thinks a second is a little under one card a
        // second.
        if (Chance(0.2)) {
            const int slot = _random.Range(0, row->StackCount() - 1);
            Game::Battle::BattleHud::Press(row->DeckAt(slot)->GetButton());
        }
        PressAimNowAndThen();
        return;
    }
    // The first card at the top star or at its own needed star is pressed at once. Failing that,
    // `best` ends on the highest star, and the strict comparison keeps the earlier slot on a tie:
    // stars 1, 2, 2 give slot 1.
    int best = 0;
    for (int slot = 0; slot < row->StackCount(); ++slot) {
        const Game::Battle::SummonDeckView& card = *row->DeckAt(slot);
        if (card.Star() == Values::GameRule::maxStar || card.Star() == card.NeedStar()) {
            Game::Battle::BattleHud::Press(row->DeckAt(slot)->GetButton());
            return;
        }
        if (card.Star() > row->DeckAt(best)->Star()) {
            best = slot;
        }
    }
    // An enemy counts as near when its x is below the King's plus five, which includes one that
    // has already passed the King.
    bool enemyNear = false;
    Game::Battle::CharacterHolder::Instance(GetWorld()).ForEachEnemiesDo(true, [&](Game::Battle::Character& hero) {
        enemyNear = enemyNear || hero.GetPosition().x < Game::Battle::BattleLane::MyKingX + KingGuardDistance;
    });
    // With fewer than six cards and no enemy near, nothing is pressed and the row is left to fill.
    if (row->StackCount() >= 6 || enemyNear) {
        Game::Battle::BattleHud::Press(row->DeckAt(best)->GetButton());
    }
}

void ScriptedPlayer::PressAimNowAndThen()
{
    Game::Battle::AimButton* aim = Game::Battle::AimButton::Instance(GetWorld());
    // The button is tested first, so no draw is used up where there is none. At 0.02 a think, a
    // press comes about every 12.5 seconds.
    if (aim != nullptr && Chance(AimPressChance)) {
        Game::Battle::BattleHud::Press(aim->GetButton());
    }
}

void ScriptedPlayer::CastSpell()
{
    Game::Battle::BattleManager* manager = Game::Battle::BattleManager::Instance(GetWorld());
    auto* view = manager == nullptr || manager->spellView == nullptr
        ? nullptr
        : manager->spellView->GetComponent<Game::Match::SpellView>();
    Game::Match::SpellUseButton* spell = view == nullptr ? nullptr : view->Button();
    if (spell == nullptr || !spell->IsUsable() || Plays == Policy::Idle) {
        return;
    }
    // Usability was settled above, so the random player draws only while the spell can be cast:
    // 0.05 a think, or about one cast in five seconds.
    const bool cast = Plays == Policy::Random
        ? Chance(0.05)
        : Game::Battle::CharacterHolder::Instance(GetWorld()).GetCount(false) >= SpellEnemies;
    if (cast) {
        Game::Battle::BattleHud::Press(spell->GetButton());
    }
}

// One press of the give-up sequence per think: back key, give up, keep or quit, and
// after a keep the pause popup's continue. True while the sequence runs.
bool ScriptedPlayer::GiveUpStep()
{
    // The step count is not set back, so the sequence runs at most once in this component's life,
    // even across matches.
    if (GiveUpAtSecond < 0 || _giveUpSteps >= 4) {
        return false;
    }
    Engine::World& world = GetWorld();
    if (_giveUpSteps == 0) {
        Game::Battle::BattleManager* manager = Game::Battle::BattleManager::Instance(world);
        auto* clock = manager == nullptr ? nullptr : dynamic_cast<Game::Match::TimeView*>(manager->Flow.TimeView);
        // Returning false before the chosen second lets ordinary play go on in the meantime.
        if (clock == nullptr || clock->TotalSeconds() < GiveUpAtSecond) {
            return false;
        }
        world.GetSystem<Engine::UI::EventSystem>().BackPressed.Raise();
    } else if (_giveUpSteps == 1) {
        Engine::GameObject* pause = ShownPopup<Game::Match::PausePopup>(world);
        Tap(pause == nullptr ? nullptr : pause->Find("Buttons/ButtonGiveUp"));
    } else if (_giveUpSteps == 2) {
        Engine::GameObject* giveUp = ShownPopup<Game::Match::GiveUpPopup>(world);
        Tap(giveUp == nullptr ? nullptr : giveUp->Find(QuitAfterGiveUp ? "ButtonQuit" : "ButtonKeep"));
    } else {
        Engine::GameObject* pause = ShownPopup<Game::Match::PausePopup>(world);
        Tap(pause == nullptr ? nullptr : pause->Find("Buttons/ButtonContinue"));
    }
    // Counts on whether or not the tap found its button. A popup that is not there costs one think
    // and cannot stall the sequence, but the press is not tried again.
    ++_giveUpSteps;
    return true;
}

void ScriptedPlayer::FinishResult()
{
    Engine::GameObject* result = ShownPopup<Game::Match::GameResultPopup>(GetWorld());
    if (result == nullptr) {
        return;
    }
    Engine::GameObject& root = *result;
    // A few beats for the count-up, then the boxes, then the claim.
    switch (++_resultSteps) {
    case 8:
        Tap(root.Find("WinOrLose/ButtonPassPhase"));
        break;
    case 12: {
        auto* rewards = root.Find("WinOrLose/Rewards")->GetComponent<Game::Match::RewardsView>();
        if (rewards != nullptr && rewards->GetGameObject().IsActiveInHierarchy() && rewards->CanAddMore()
            && !rewards->Boxes().empty()) {
            const int last = static_cast<int>(rewards->Boxes().size()) - 1;
            // Only the random player draws; the other policies take box 0. The check for an empty
            // list above keeps `last` from becoming -1.
            const int pick = Plays == Policy::Random ? _random.Range(0, last) : 0;
            rewards->Boxes()[static_cast<std::size_t>(pick)]->OnButtonClicked();
        }
        break;
    }
    case 24:
        Tap(root.Find("WinOrLose/Buttons/ButtonClaim"));
        break;
    default:
        break;
    }
}

// Does at most one thing per think, in the order the lobby needs it: close a popup, tap the intro,
// wait for the menu, press play. While the lobby stays, play is pressed again on the next think.
void ScriptedPlayer::PressPlay()
{
    Screens::LobbyView* lobby = Screens::LobbyView::Find(GetWorld());
    if (lobby == nullptr) {
        return;
    }
    // Announcements and rewards are read and dismissed, one a beat.
    UI::PopupPool& pool = UI::PopupPool::Instance(GetWorld());
    if (!pool.ClosableStack().empty()) {
        pool.Pop(false);
        return;
    }
    // What is still open here is not in the closable stack, so the player waits for it to go.
    if (pool.IsPopupOpened()) {
        return;
    }
    Engine::GameObject* intro = lobby->GetGameObject().Find(Screens::LobbyView::IntroTouchPath);
    if (intro != nullptr && intro->IsActiveInHierarchy()) {
        Tap(intro);
        return;
    }
    // The entry's checks (the tutorial, the daily reward) come when the menu has entered.
    auto* menu = lobby->GetGameObject().GetComponentInChildren<Screens::MainUIAnimation>(true);
    if (menu != nullptr && menu->IsEntering()) {
        return;
    }
    Tap(lobby->GetGameObject().Find(Screens::LobbyView::PlayButtonPath));
}

// True even when the button could not be pressed: a showing tutorial takes the whole think, and
// nothing beneath it is pressed.
bool ScriptedPlayer::ReadTutorial()
{
    Game::Match::TutorialManager* tutorial = Game::Match::TutorialManager::Instance(GetWorld());
    if (tutorial == nullptr || !tutorial->GetGameObject().IsActiveInHierarchy()) {
        return false;
    }
    Tap(tutorial->GetGameObject().Find("ButtonGoNext"));
    return true;
}

} // namespace App
