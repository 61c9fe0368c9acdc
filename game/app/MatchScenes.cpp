#include "game/app/MatchScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/LaneCameraFit.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/harness/BattleHud.h"
#include "game/battle/harness/BattleLane.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/match/BattleKeys.h"
#include "game/match/BattlePopupOpener.h"
#include "game/match/DotAddedText.h"
#include "game/match/MatchDressing.h"
#include "game/match/MatchingManager.h"
#include "game/match/TimeView.h"
#include "game/match/opponent/OpponentFactory.h"
#include "game/match/practice/PracticeArena.h"
#include "game/match/practice/PracticePopups.h"
#include "game/meta/StringRepository.h"
#include "game/replay/ReplayRecorder.h"
#include "game/save/PlayerState.h"
#include "game/save/UserDB.h"
#include "game/screens/lobby/LobbyCamera.h"
#include "game/screens/lobby/LobbyView.h"
#include "game/ui/pools/ObjectPool.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/popups/ViewMaker.h"
#include "game/ui/widgets/BackgroundManager.h"
#include "game/ui/widgets/HitBoxSwitch.h"

#include <memory>

namespace App {

namespace {

constexpr int PlayTextId = 944;

// A scene entered directly (a tool, --match) finds no save loaded and no UI root yet.
void EnsurePlayer()
{
    Save::PlayerState& player = Save::PlayerState::Current();
    if (!player.HasUserDB()) {
        player.GetSaveRepository().SetGuestData();
    }
}

// Made after the scene's first object: a UI root made before it would not show.
void EnsurePlayerAndUIRoot(Engine::World& world)
{
    EnsurePlayer();
    if (!UI::ViewMaker::Exists(world)) {
        world.Instantiate("ViewMaker");
    }
}

Engine::GameObject& MakeCanvas(Engine::GameObject& root)
{
    Engine::GameObject& canvas = root.CreateChild("SceneCanvas");
    canvas.AddComponent<Engine::UI::RectTransform>().StretchToParent();
    canvas.AddComponent<Engine::UI::Canvas>().SortingOrder = -10;
    canvas.AddComponent<Engine::UI::CanvasScaler>();
    return canvas;
}

Engine::UI::RectTransform& Place(
    Engine::GameObject& node, Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 size)
{
    auto& rect = node.AddComponent<Engine::UI::RectTransform>();
    rect.AnchorMin = anchor;
    rect.AnchorMax = anchor;
    rect.AnchoredPosition = position;
    rect.SizeDelta = size;
    return rect;
}

Engine::UI::Text& MakeText(Engine::GameObject& parent, const char* name, Engine::Vec2 anchor, Engine::Vec2 position,
    Engine::Vec2 size, float fontSize)
{
    Engine::GameObject& node = parent.CreateChild(name);
    Place(node, anchor, position, size);
    auto& text = node.AddComponent<Engine::UI::Text>();
    text.FontSize = fontSize;
    text.Color = { 0.95f, 0.93f, 0.86f, 1.0f };
    return text;
}

Engine::GameObject& MakeBackdrop(Engine::GameObject& canvas, const char* sprite)
{
    Engine::GameObject& backdrop = canvas.CreateChild("Backdrop");
    backdrop.AddComponent<Engine::UI::RectTransform>().StretchToParent();
    auto& image = backdrop.AddComponent<Engine::UI::Image>();
    image.Sprite = sprite;
    image.RaycastTarget = false;
    return backdrop;
}

void MakeUICamera(Engine::GameObject& root)
{
    root.CreateChild("Main Camera").AddComponent<Engine::Camera>().Background = { 0.07f, 0.09f, 0.15f, 1.0f };
}

// Makes the run's lobby view at the first lobby entry, once the scene and the UI root
// are awake; later entries find it and show it again.
class LobbyOpener final : public Engine::Component {
public:
    void Start() override { Screens::LobbyView::Ensure(GetWorld()); }
};

// Wires the battle's match flow for the life of the scene: the clock, the popups and
// the opponent, and tells the popup pool whether the match still runs (the back key
// offers the pause popup only then).
class BattleFlow final : public Engine::Component {
public:
    void Set(Game::Battle::BattleManager& manager, Game::Match::TimeView& clock)
    {
        _popups = std::make_unique<Game::Match::BattlePopupOpener>(GetWorld());
        manager.Flow.Opponent = &_opponent;
        manager.Flow.TimeView = &clock;
        manager.Flow.Popups = _popups.get();
        UI::PopupPool::Instance(GetWorld()).SetIsGameOver([&world = GetWorld()] {
            return Game::Battle::BattleManager::IsGameOver(world);
        });
    }

    // The same match with nothing at stake, and the practice's own controls on `canvas`.
    void SetPractice(Game::Battle::BattleManager& manager, Engine::GameObject& canvas)
    {
        _popups = std::make_unique<Game::Match::PracticePopups>(GetWorld());
        manager.Flow.Popups = _popups.get();
        manager.Flow.IsPractice = true;
        GetWorld().Instantiate("PracticeHud", &canvas);
    }

    void OnDestroy() override
    {
        UI::PopupPool& pool = UI::PopupPool::Instance(GetWorld());
        pool.SetIsGameOver(nullptr);
        // The match's popups live under the persistent UI root; they end with the match.
        pool.CloseAllPopups();
    }

private:
    Game::Match::OpponentFactory _opponent;
    std::unique_ptr<Game::Battle::IBattlePopups> _popups;
};

} // namespace

void BuildMainScene(Engine::World& world, Engine::Scene& scene)
{
    Engine::GameObject& root = world.CreateObject(scene.GetName());
    Engine::GameObject& camera = root.CreateChild("Main Camera");
    // The top of the lobby's sky, for windows taller than its picture.
    camera.AddComponent<Engine::Camera>().Background = { 0.17f, 0.25f, 0.54f, 1.0f };
    camera.AddComponent<Screens::LobbyCamera>();
    // However a practice battle was left, the lobby is the player's own again.
    Game::Match::PracticeArena::Of(world).End();
    // Before the lobby view: its announcements and heroes borrow their figures here.
    root.CreateChild("ObjectPool").AddComponent<UI::ObjectPool>();
    // The lobby's effects: the trait level-up and the piggy bank's burst.
    root.CreateChild("Effects").AddComponent<Game::Battle::ParticleSpawner>();
    EnsurePlayerAndUIRoot(world);
    root.AddComponent<LobbyOpener>();
}

void BuildMatchingScene(Engine::World& world, Engine::Scene& scene)
{
    Engine::GameObject& root = world.CreateObject(scene.GetName());
    EnsurePlayerAndUIRoot(world);
    MakeUICamera(root);
    Engine::GameObject& canvas = MakeCanvas(root);
    MakeBackdrop(canvas, "ui/popup/Backdrop");
    MakeText(canvas, "TextWait", { 0.5f, 0.5f }, { 0, 0 }, { 1200, 140 }, 88)
        .GetGameObject()
        .AddComponent<Game::Match::DotAddedText>();
    root.AddComponent<Game::Match::MatchingManager>();
}

void BuildBattleScene(Engine::World& world, Engine::Scene&)
{
    // The player's data first: the Kings read their ids from it.
    EnsurePlayer();
    Game::Battle::BattleLane::PrepareWorld(world);
    const Game::Battle::BattleLane lane = Game::Battle::BattleLane::Build(world);
    EnsurePlayerAndUIRoot(world);
    // The drag moves along the lane; the fit keeps both Kings on screen on any window shape.
    lane.AddCamera().AddComponent<LaneCameraFit>();
    lane.Root->CreateChild("BackgroundManager").AddComponent<UI::BackgroundManager>();
    lane.Root->AddComponent<UI::HitBoxSwitch>();

    // The summon row's screen carries the clock too.
    Engine::GameObject& canvas = *Game::Battle::BattleHud::Build(world, lane).Canvas;
    // Below the popups of the UI root.
    canvas.GetComponent<Engine::UI::Canvas>()->SortingOrder = -1;
    Engine::GameObject& clockBack = canvas.CreateChild("TimeBack");
    Place(clockBack, { 0.5f, 1.0f }, { 0, -70 }, { 260, 100 });
    auto& plate = clockBack.AddComponent<Engine::UI::Image>();
    plate.Sprite = "ui/popup/Slot";
    plate.RaycastTarget = false;
    auto& clockText = MakeText(canvas, "TextTime", { 0.5f, 1.0f }, { 0, -66 }, { 240, 90 }, 60);
    clockText.SetText(Game::Match::TimeView::StartText);
    auto& clock = clockText.GetGameObject().AddComponent<Game::Match::TimeView>();
    // The player's spell panel: its button starts with the match when the player has a spell.
    lane.Manager->spellView = &world.Instantiate(Game::Match::MatchDressing::SpellViewTemplate, &canvas);
    canvas.AddComponent<Game::Match::BattleKeys>();

    auto& flow = lane.Root->AddComponent<BattleFlow>();
    flow.Set(*lane.Manager, clock);
    if (Game::Match::PracticeArena::Of(world).IsActive()) {
        flow.SetPractice(*lane.Manager, canvas);
    }
    // Last: the recording starts from the scene as built.
    Game::Replay::ReplayRecorder::Of(world).BeginMatch();
}

} // namespace App
