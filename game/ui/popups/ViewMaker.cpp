/*
 * Sets up the UI root of a world, makes views from templates and remembers some of them by name.
 * Awake claims the world's single slot, finds the two canvases, then connects the back key and the
 * message openers; OnDestroy undoes those connections. Instance reads the same slot, so it works
 * only between these two calls.
 */
#include "game/ui/popups/ViewMaker.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/meta/StringRepository.h"
#include "game/save/PlayerMessages.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/Scene.h"

#include <spdlog/spdlog.h>

namespace UI {

namespace {

constexpr std::string_view LobbyView = "IntroAndLobby";

// Where a world keeps its one UI root.
class ViewMakerSlot final : public Engine::System {
public:
    using Engine::System::System;
    Engine::Ref<ViewMaker> Root;
};

} // namespace

ViewMaker& ViewMaker::Instance(Engine::World& world)
{
    ViewMaker* root = world.GetSystem<ViewMakerSlot>().Root.Get();
    if (root == nullptr) {
        Engine::Fatal("the UI root (ViewMaker) is used before it was made");
    }
    return *root;
}

bool ViewMaker::Exists(Engine::World& world)
{
    return static_cast<bool>(world.GetSystem<ViewMakerSlot>().Root);
}

// An explicit parent wins; the default canvas is known only after Awake has found it.
Engine::GameObject& ViewMaker::MakeView(std::string_view name, Engine::GameObject* parent)
{
    return GetWorld().Instantiate(name, parent != nullptr ? parent : _defaultParent);
}

void ViewMaker::SaveView(std::string name, Engine::Component& view)
{
    _nameToTransform[std::move(name)] = &view.GetGameObject();
}

// Null covers both a name never saved and a saved object destroyed since, because the map holds
// weak references that then read as null.
Engine::GameObject* ViewMaker::SavedObject(std::string_view name) const
{
    const auto found = _nameToTransform.find(name);
    return found == _nameToTransform.end() ? nullptr : found->second.Get();
}

void ViewMaker::Awake()
{
    Engine::World& world = GetWorld();
    auto& slot = world.GetSystem<ViewMakerSlot>();
    if (slot.Root && slot.Root.Get() != this) {
        // The extra root leaves before it connects anything, with _isRoot still false, so its
        // OnDestroy does not disconnect the first root.
        world.Destroy(GetGameObject());
        return;
    }
    slot.Root = this;
    _isRoot = true;
    _defaultParent = GetGameObject().Find("Canvas");
    _frontParent = GetGameObject().Find("FrontCanvas");
    if (_defaultParent == nullptr || _frontParent == nullptr) {
        Engine::Fatal("the UI root '{}' needs the children Canvas and FrontCanvas", GetGameObject().GetName());
    }
    if (GetGameObject().GetParent() == nullptr) {
        world.DontDestroyOnLoad(GetGameObject());
    }
    // The back key arrives with the frame's input, before any Update.
    _backKey = world.GetSystem<Engine::UI::EventSystem>().BackPressed.Add(
        [&world] { PopupPool::Instance(world).Pop(false); });
    InstallMessageOpeners();
    if (world.GetScenes().GetActiveSceneIndex() == Values::Scene::mainScene) {
        if (world.GetTemplates().Has(LobbyView)) {
            // The lobby view goes directly under the root object, not under Canvas. It is made
            // last, when the slot and both canvases are already set.
            MakeView(LobbyView, &GetGameObject());
        } else {
            spdlog::warn("started in the lobby without the lobby view '{}'", LobbyView);
        }
    }
}

void ViewMaker::OnDestroy()
{
    if (!_isRoot) {
        return;
    }
    Engine::World& world = GetWorld();
    world.GetSystem<Engine::UI::EventSystem>().BackPressed.Remove(_backKey);
    world.GetSystem<Save::PlayerMessages>().SetOpeners(nullptr, nullptr);
    world.GetSystem<ViewMakerSlot>().Root = nullptr;
}

// The openers capture the world, not this root, and look the text up when a message opens, not
// when they are installed.
void ViewMaker::InstallMessageOpeners()
{
    Engine::World& world = GetWorld();
    world.GetSystem<Save::PlayerMessages>().SetOpeners(
        [&world](int textId) { MessageOpener::OpenConfirm(world, Meta::StringRepository::Get(textId)); },
        [&world](int textId) { MessageOpener::OpenSave(world, Meta::StringRepository::Get(textId)); });
}

} // namespace UI
