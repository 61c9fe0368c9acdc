/*
 * Plays a match again by running the world with the recorded frame lengths and clicking the same
 * buttons in the frames where they were pressed. Prepare comes first, since it sets the clock and
 * stores the replay that the other methods read; Start then sets the generator and begins the
 * digest, and StepFrame is called until it returns false. OnInput applies the presses of the
 * current frame. The first difference, be it a press without a target or an unequal digest at the
 * end, is kept in `_mismatch` and ends playback.
 */
#include "game/replay/ReplayDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/deck/DeckSummonListView.h"
#include "game/battle/deck/SummonDeckView.h"
#include "game/battle/session/BattleEvents.h"
#include "game/match/GiveUpPopup.h"
#include "game/match/PausePopup.h"
#include "game/match/practice/PracticeHud.h"
#include "game/match/spells/SpellUseButton.h"
#include "game/match/spells/SpellView.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"

#include <fmt/format.h>

namespace Game::Replay {

namespace {

// The button at `path` on the shown popup of class `T`; asking the pool by type would
// make and show a popup that was never opened.
template <typename T> Engine::UI::Button* PopupButton(Engine::World& world, std::string_view path)
{
    const UI::PopupPool& pool = UI::PopupPool::Instance(world);
    UI::BasePopup* popup = nullptr;
    for (const auto& stack : { pool.ClosableStack(), pool.NonClosableStack() }) {
        for (UI::BasePopup* shown : stack) {
            // The last match wins: later entries replace earlier ones, and the non-closable stack
            // is searched after the closable one.
            popup = dynamic_cast<T*>(shown) != nullptr ? shown : popup;
        }
    }
    if (popup == nullptr) {
        return nullptr;
    }
    Engine::GameObject* node = popup->GetGameObject().Find(path);
    // A hidden button counts as absent, which Apply then reports as a mismatch.
    return node == nullptr || !node->IsActiveInHierarchy() ? nullptr : node->GetComponent<Engine::UI::Button>();
}

} // namespace

ReplayDriver& ReplayDriver::Of(Engine::World& world)
{
    return world.GetSystem<ReplayDriver>();
}

void ReplayDriver::Prepare(const Replay& replay)
{
    // Only the address is kept, so the replay has to outlive its playback.
    _replay = &replay;
    Engine::Clock& clock = GetWorld().GetClock();
    clock.SetTimeScale(1.0);
    // The absolute times matter: a physics step falls where it fell in the match.
    clock.AdvanceFrame(replay.StartTicks - clock.FrameNow());
    clock.SkipPhysicsTo(replay.StartPhysicsTicks);
}

void ReplayDriver::Start()
{
    // Overwrites whatever state the generator had, so draws made before Start have no effect on
    // the match, while one extra draw after it would shift all that follow.
    GetWorld().GetRandom().SetState(_replay->RandomState);
    GetWorld().GetSystem<Battle::BattleEvents>().Watch(_digest);
}

double ReplayDriver::Seconds() const
{
    return Engine::TicksToSeconds(GetWorld().GetClock().FrameNow() - _replay->StartTicks);
}

// A replay without frames is done at once, and its digest is then not compared.
bool ReplayDriver::IsDone() const
{
    return !_mismatch.empty() || _frame >= static_cast<std::int64_t>(_replay->Frames.size());
}

bool ReplayDriver::StepFrame()
{
    if (IsDone()) {
        return false;
    }
    Engine::World& world = GetWorld();
    // The count goes up before the frame runs, so it reads 1 during the first frame, matching the
    // numbering of the presses.
    world.Frame(_replay->Frames[static_cast<std::size_t>(_frame++)]);
    // Reached once, after the last frame, as later calls return above. The digest covers the whole
    // match, so it can be compared only now. The last frame returns true if all agrees; false
    // alone does not tell a finished replay from a failed one.
    if (_mismatch.empty() && IsDone()) {
        world.GetSystem<Battle::BattleEvents>().Unwatch(_digest);
        if (_digest.Value() != _replay->Digest) {
            Differs("the battle went otherwise");
        }
    }
    return _mismatch.empty();
}

void ReplayDriver::OnInput()
{
    if (_replay == nullptr) {
        return;
    }
    // Applies all presses of this frame in order and stops at the first that fails. A press of a
    // later frame stays next in line until its number comes up.
    while (_mismatch.empty() && _nextPress < _replay->Presses.size() && _replay->Presses[_nextPress].Frame == _frame) {
        Apply(_replay->Presses[_nextPress++].Press);
    }
}

// Most kinds only look up their button and share the check and click at the end. Back has no
// button and raises its event directly.
void ReplayDriver::Apply(const Battle::PlayerPress& press)
{
    Engine::World& world = GetWorld();
    Battle::BattleManager* manager = Battle::BattleManager::Instance(world);
    Engine::UI::Button* button = nullptr;
    switch (press.Kind) {
    case Battle::PressKind::Card: {
        auto* row = manager == nullptr ? nullptr
                                       : dynamic_cast<Battle::DeckSummonListView*>(manager->Flow.DeckSummonListView);
        Battle::SummonDeckView* card = row == nullptr ? nullptr : row->DeckAt(press.Slot);
        // The slot alone is not enough: another hero or star there would play a different card and
        // show up only later, as an unequal digest.
        if (card == nullptr || card->Id() != press.Hero || card->Star() != press.Star) {
            Differs(fmt::format("no card of hero {} with {} stars at slot {}", press.Hero, press.Star, press.Slot));
            return;
        }
        button = &card->GetButton();
        break;
    }
    case Battle::PressKind::Spell: {
        auto* view = manager == nullptr || manager->spellView == nullptr
            ? nullptr
            : manager->spellView->GetComponent<Match::SpellView>();
        Match::SpellUseButton* spell = view == nullptr ? nullptr : view->Button();
        button = spell == nullptr ? nullptr : &spell->GetButton();
        break;
    }
    case Battle::PressKind::Back:
        world.GetSystem<Engine::UI::EventSystem>().BackPressed.Raise();
        return;
    case Battle::PressKind::GiveUp:
        button = PopupButton<Match::PausePopup>(world, "Buttons/ButtonGiveUp");
        break;
    case Battle::PressKind::Continue:
        button = PopupButton<Match::PausePopup>(world, "Buttons/ButtonContinue");
        break;
    case Battle::PressKind::Keep:
        button = PopupButton<Match::GiveUpPopup>(world, "ButtonKeep");
        break;
    case Battle::PressKind::Quit:
        button = PopupButton<Match::GiveUpPopup>(world, "ButtonQuit");
        break;
    case Battle::PressKind::PracticeRestart:
    case Battle::PressKind::PracticeGiveUp: {
        Match::PracticeHud* hud = Match::PracticeHud::Instance(world);
        Engine::GameObject* node = hud == nullptr
            ? nullptr
            : hud->GetGameObject().Find(
                press.Kind == Battle::PressKind::PracticeRestart ? "ButtonRestart" : "ButtonGiveUp");
        button = node == nullptr || !node->IsActiveInHierarchy() ? nullptr : node->GetComponent<Engine::UI::Button>();
        break;
    }
    case Battle::PressKind::TutorialNext: {
        Match::TutorialManager* tutorial = Match::TutorialManager::Instance(world);
        Engine::GameObject* next = tutorial == nullptr ? nullptr : tutorial->GetGameObject().Find("ButtonGoNext");
        button = next == nullptr || !next->IsActiveInHierarchy() ? nullptr : next->GetComponent<Engine::UI::Button>();
        break;
    }
    }
    // A null button stands for anything missing on the way to it, such as the manager, the popup
    // or the node. The click is raised straight on OnClick below, so whether the button can be
    // pressed is asked here.
    if (button == nullptr || !button->IsInteractable()) {
        Differs(fmt::format("the {} press finds nothing to press", PressKindName(press.Kind)));
        return;
    }
    button->OnClick.Raise();
}

void ReplayDriver::Differs(const std::string& what)
{
    // Keeps the first difference, as later ones may be mere consequences of it.
    if (!_mismatch.empty()) {
        return;
    }
    _mismatch = fmt::format("this replay no longer matches the game's rules (recorded by version {}): {} at {:.2f} s",
        _replay->GameVersion, what, Seconds());
    GetWorld().GetSystem<Battle::BattleEvents>().Unwatch(_digest);
}

} // namespace Game::Replay
