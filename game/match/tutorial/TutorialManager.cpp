/*
 * Drives the tutorial from a table of steps, with _curId as the index of the one on show. GoNext
 * is the way forward: it raises _curId, then shows the step, swaps its extra objects and runs its
 * action, or ends the tutorial past the last step. Places come from the table first and are then
 * moved onto a real card or button where the step asks for it; LateUpdate repeats the button part.
 * Awake must have found the view's nodes before any step is shown.
 */
#include "game/match/tutorial/TutorialManager.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/deck/DeckSummonListView.h"
#include "game/battle/deck/SummonDeckView.h"
#include "game/battle/session/PlayerPresses.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/King.h"
#include "game/match/tutorial/TutorialStep.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/pools/InstanceSlot.h"
#include "game/ui/popups/ViewMaker.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/widgets/CameraDrag.h"
#include "game/values/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Game::Match {

namespace {

// The arrow pointing left turned counter-clockwise by the degrees that follow.
constexpr std::string_view ArrowSprite = "ui/tutorial/Arrow";

// A missing component is a fatal error that names the node, so callers get a reference and need no
// null check of their own.
template <typename T> T& Own(Engine::GameObject& node)
{
    T* part = node.GetComponent<T>();
    if (part == nullptr) {
        Engine::Fatal("the tutorial's '{}' lacks its component", node.GetName());
    }
    return *part;
}

template <typename T> T& Part(Engine::GameObject& root, std::string_view path)
{
    return Own<T>(root.FindRequired(path));
}

// Puts both anchors on one point. The box then does not stretch with its parent, and a SizeDelta
// set afterwards is its plain size.
void Place(Engine::GameObject& node, Engine::Vec2 anchor, Engine::Vec2 position)
{
    auto& rect = Own<Engine::UI::RectTransform>(node);
    rect.AnchorMin = anchor;
    rect.AnchorMax = anchor;
    rect.AnchoredPosition = position;
}

} // namespace

TutorialManager* TutorialManager::Instance(Engine::World& world)
{
    return UI::InstanceSlot<TutorialManager>::Of(world);
}

// Splits on white space, and a word's place is its step: "- a -" gives a picture to step 1 alone.
// "-" stands for an empty entry, since white space cannot mark one. An earlier list is replaced.
void TutorialManager::SetMaskSprites(const std::string& sprites)
{
    MaskSprites.clear();
    std::istringstream words(sprites);
    for (std::string word; words >> word;) {
        MaskSprites.push_back(word == "-" ? std::string() : word);
    }
}

void TutorialManager::Awake()
{
    // One manager holds the world's slot. A second one destroys its own object and leaves before
    // it looks up nodes or listens to the button.
    if (!GetWorld().GetSystem<UI::InstanceSlot<TutorialManager>>().Claim(*this)) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    Engine::GameObject& root = GetGameObject();
    _scriptText = &Part<Engine::UI::Text>(root, "Script/Text");
    _maskObj = &root.FindRequired("ReverseMask");
    _maskHole = &root.FindRequired("ReverseMask/Hole");
    _arrowObj = &root.FindRequired("Arrow");
    // Looked up with Find, as this node may be absent; SetActivated checks for null.
    _activates = root.Find("Activates");
    Part<Engine::UI::Button>(root, "ButtonGoNext").OnClick.Add([this] {
        Battle::PlayerPresses::Tell(GetWorld(), Battle::PlayerPress { Battle::PressKind::TutorialNext });
        GoNext();
    });
}

void TutorialManager::Start()
{
    // Takes _curId from -1 to 0, the first step.
    GoNext();
}

void TutorialManager::LateUpdate()
{
    // The layout may move the button at any frame: a resize across the window's shape.
    FollowButton();
}

void TutorialManager::Activate()
{
    GetGameObject().SetActive(true);
}

void TutorialManager::GoNext()
{
    if (_removed) {
        return;
    }
    ++_curId;
    if (_curId == 2) {
        // The press that leaves the play-button step stands for the play button.
        if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
            sound->PlayEffect(UI::EffectSound::PlayButton);
        }
    }
    // The return matters as much as the ending: ShowStep and RunAction would index the step table
    // past its end.
    if (_curId >= TutorialStepCount) {
        if (Battle::BattleManager* manager = Battle::BattleManager::Instance(GetWorld())) {
            manager->TutorialAIStart();
        }
        Remove();
        return;
    }
    ShowStep();
    // At step 0 this asks for step -1, which SetActivated ignores.
    SetActivated(_curId - 1, false);
    SetActivated(_curId, true);
    // Runs last because an EnterMatch step hides this object and loads another scene; the text and
    // pointers of the step are in place by then.
    RunAction();
}

void TutorialManager::ShowStep()
{
    const TutorialStep& step = TutorialSteps()[static_cast<std::size_t>(_curId)];
    _scriptText->SetText(Meta::StringRepository::Get(step.Script));
    _maskObj->SetActive(step.HighlightMask.has_value());
    if (step.HighlightMask) {
        Place(*_maskHole, step.HighlightMask->Anchor, step.HighlightMask->Position);
        Own<Engine::UI::RectTransform>(*_maskHole).SizeDelta = step.HighlightMask->HoleSize;
        const auto index = static_cast<std::size_t>(_curId);
        // A list shorter than the steps, or an empty entry, leaves the hole with the picture it
        // already has, which may come from an earlier step.
        if (index < MaskSprites.size() && !MaskSprites[index].empty()) {
            if (auto* picture = _maskHole->GetComponent<Engine::UI::Image>()) {
                picture->Sprite = MaskSprites[index];
            }
        }
    }
    _arrowObj->SetActive(step.Pointer.has_value());
    if (step.Pointer) {
        Place(*_arrowObj, step.Pointer->Anchor, step.Pointer->Position);
        // Replaces the places just set from the table. If no card is found, those stay as the
        // fallback.
        if (step.HighlightMask && step.HighlightMask->OnFirstCard) {
            HighlightFirstCard();
        }
        // An earlier step may have left the arrow scaled by FollowButton, so it goes back to full
        // size before this step has its turn.
        _arrowObj->GetTransform().SetLocalScale({ 1.0f, 1.0f });
        // Called here as well as in LateUpdate, so the step is already in place when this method
        // ends.
        FollowButton();
        _arrowObj->GetTransform().SetLocalRotation(step.Pointer->Rotation);
        // Interface pictures are drawn unrotated: each direction has its own.
        if (auto* picture = _arrowObj->GetComponent<Engine::UI::Image>()) {
            // The rounded angle ends the sprite's name: a rotation of 90 gives
            // "ui/tutorial/Arrow90".
            picture->Sprite = fmt::format("{}{}", ArrowSprite, std::lround(step.Pointer->Rotation));
        }
    }
}

// Centres the hole on the first card of the player's summon row and sets the arrow above it.
// Without a battle, a row or a card it changes nothing.
void TutorialManager::HighlightFirstCard()
{
    Battle::BattleManager* manager = Battle::BattleManager::Instance(GetWorld());
    auto* row
        = manager == nullptr ? nullptr : dynamic_cast<Battle::DeckSummonListView*>(manager->Flow.DeckSummonListView);
    if (row == nullptr || row->StackCount() == 0) {
        return;
    }
    auto* card = row->DeckAt(0)->GetGameObject().GetComponent<Engine::UI::RectTransform>();
    auto& mask = Own<Engine::UI::RectTransform>(*_maskObj);
    if (card == nullptr) {
        return;
    }
    // Both canvases scale alike, so a point of the row's canvas is one of ours.
    const Engine::UI::Rect box = card->GetCanvasRect();
    // The mask's lower-left corner on the canvas. Positions below are counted from it, to match
    // the zero anchor given to Place. The arrow hangs under the root and not under the mask, so
    // this fits it as long as both boxes share that corner.
    const Engine::Vec2 origin = mask.LocalToCanvas(mask.GetRect().Min);
    const Engine::Vec2 centre = box.Center() - origin;
    Place(*_maskHole, { 0.0f, 0.0f }, centre);
    // The hole is 24 units wider and taller than the card: 80 by 100 becomes 104 by 124. The
    // arrow's position is 90 above the card's top edge.
    Own<Engine::UI::RectTransform>(*_maskHole).SizeDelta = box.Size() + Engine::Vec2 { 24.0f, 24.0f };
    Place(*_arrowObj, { 0.0f, 0.0f }, { centre.x, box.Max.y - origin.y + 90.0f });
}

// Each early return leaves the hole and arrow where they were last put, so a button that is
// missing or hidden for a while does not make them jump.
void TutorialManager::FollowButton()
{
    if (_curId < 0 || _curId >= TutorialStepCount || _removed) {
        return;
    }
    const TutorialStep& step = TutorialSteps()[static_cast<std::size_t>(_curId)];
    if (!step.HighlightMask || step.HighlightMask->Over.empty() || !UI::ViewMaker::Exists(GetWorld())) {
        return;
    }
    Engine::GameObject* button = UI::ViewMaker::Instance(GetWorld()).GetGameObject().Find(step.HighlightMask->Over);
    auto* rect = button == nullptr ? nullptr : button->GetComponent<Engine::UI::RectTransform>();
    // The width is also the divisor for grown below, so a button not yet laid out has to be turned
    // away here.
    if (rect == nullptr || !button->IsActiveInHierarchy() || rect->GetSize().x <= 0.0f) {
        return;
    }
    auto& mask = Own<Engine::UI::RectTransform>(*_maskObj);
    Engine::UI::Canvas* theirs = rect->GetRootCanvas();
    Engine::UI::Canvas* ours = mask.GetRootCanvas();
    if (theirs == nullptr || ours == nullptr) {
        return;
    }
    // The button's box on its own canvas, through the screen onto ours.
    const Engine::UI::Rect drawn = rect->GetCanvasRect();
    const Engine::Vec2 corner = ours->ScreenToCanvas(theirs->CanvasToScreen(drawn.Min));
    const Engine::Vec2 opposite = ours->ScreenToCanvas(theirs->CanvasToScreen(drawn.Max));
    // Sorts the converted corners, so the box has a positive size whichever way the screen's axes
    // run.
    const Engine::UI::Rect box { { std::min(corner.x, opposite.x), std::min(corner.y, opposite.y) },
        { std::max(corner.x, opposite.x), std::max(corner.y, opposite.y) } };
    // How large the button appears on our canvas against its own size. A width of 200 that covers
    // 300 of our units gives 1.5, and a hole of 220 by 100 grows to 330 by 150.
    const float grown = box.Size().x / rect->GetSize().x;
    const Engine::Vec2 origin = mask.LocalToCanvas(mask.GetRect().Min);
    const Engine::Vec2 centre = box.Center() - origin;
    Place(*_maskHole, { 0.0f, 0.0f }, centre);
    Own<Engine::UI::RectTransform>(*_maskHole).SizeDelta = step.HighlightMask->HoleSize * grown;
    if (step.Pointer) {
        // The arrow keeps its distance from the hole as given in the table, scaled: 80 above
        // becomes 120 at 1.5. The difference of the two positions is that distance only if both
        // entries use the same anchor.
        Place(*_arrowObj, { 0.0f, 0.0f }, centre + (step.Pointer->Position - step.HighlightMask->Position) * grown);
        _arrowObj->GetTransform().SetLocalScale({ grown, grown });
    }
}

// Children of "Activates" are named by step number, such as "3". A step without a child is allowed
// and shows nothing extra.
void TutorialManager::SetActivated(int step, bool isOn)
{
    if (_activates == nullptr || step < 0) {
        return;
    }
    if (Engine::GameObject* shown = _activates->Find(std::to_string(step))) {
        shown->SetActive(isOn);
    }
}

// Runs what the step does besides its text. Actions that need a battle manager, a king or a camera
// are skipped when it is absent, and the step still shows.
void TutorialManager::RunAction()
{
    Engine::World& world = GetWorld();
    Battle::BattleManager* manager = Battle::BattleManager::Instance(world);
    const Battle::CharacterHolder& holder = Battle::CharacterHolder::Instance(world);
    switch (TutorialSteps()[static_cast<std::size_t>(_curId)].Does) {
    case TutorialStep::Action::None:
        break;
    case TutorialStep::Action::EnterMatch:
        // Shown again, with this step's text, by the battle's start popup.
        GetGameObject().SetActive(false);
        world.GetScenes().LoadScene(Values::Scene::matchingScene);
        break;
    case TutorialStep::Action::LookAtYourKing:
    case TutorialStep::Action::LookAtMyKing: {
        // Both king steps share this branch, so the action is read again to pick the side.
        const bool mine = TutorialSteps()[static_cast<std::size_t>(_curId)].Does == TutorialStep::Action::LookAtMyKing;
        Battle::King* king = mine ? holder.MyKing() : holder.YourKing();
        UI::CameraDrag* camera = UI::CameraDrag::Instance(world);
        if (camera != nullptr && king != nullptr) {
            camera->ForceDrag(king->GetGameObject(), 0.0);
        }
        break;
    }
    case TutorialStep::Action::Summon:
        if (manager != nullptr) {
            manager->TutorialSummon();
        }
        break;
    }
}

void TutorialManager::Remove()
{
    if (_removed) {
        return;
    }
    // Set before the rest, so a second call returns at once and the records are marked one time.
    // It also stops GoNext and FollowButton if they are called after this.
    _removed = true;
    if (Save::UserDB::IsLoaded()) {
        Save::UserDB::Record().TutorialDone();
    }
    GetWorld().Destroy(GetGameObject());
}

} // namespace Game::Match
