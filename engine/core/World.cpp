/*
 * Drives the game one frame at a time and owns its scenes, systems and deferred work. Components
 * and systems sit in per-hook lists that are walked by index, so entries may be appended mid-walk,
 * while a leaving component only blanks its slot. Destroys, actions and scene loads are queued and
 * carried out in ApplySafePoint, which drains the queues, closes the gaps in the component lists
 * and then loads a queued scene. That load calls ApplySafePoint again between tearing down the old
 * scene and building the new one.
 */
#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace Engine {

World::World(WorldSettings settings)
    : _settings(std::move(settings))
    , _random(_settings.seed)
    , _cosmeticRandom(_settings.seed ^ 0x5ce7e5ce7e5ce7e5ULL)
    , _preferences(_settings.userDataDir / "prefs.json")
    , _resources(_settings.dataRoots)
    , _persistentScene(std::make_unique<Scene>(-1, "DontDestroyOnLoad"))
{
    // Marked loaded from the start, so AddRoot refreshes roots placed here as part of a loaded
    // scene even before the first scene load.
    _persistentScene->SetLoaded(true);
}

World::~World()
{
    // Objects first, while the services their OnDestroy may use still exist.
    DestroyAllObjects();
    _hookedSystems = {};
    _systems.clear();
    _systemsBySlot.clear();
}

void World::DestroyAllObjects()
{
    if (_activeScene) {
        _activeScene->DestroyAll();
    }
    _persistentScene->DestroyAll();
}

GameObject& World::CreateObject(std::string name)
{
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    AddRoot(_activeScene ? *_activeScene : *_persistentScene, std::move(object));
    return ref;
}

void World::AddRoot(Scene& scene, std::unique_ptr<GameObject> root)
{
    GameObject& ref = *root;
    scene.AddRoot(std::move(root));
    ref.RefreshActive(scene.IsLoaded());
}

GameObject& World::Instantiate(std::string_view templateName, GameObject* parent)
{
    const Templates::Builder& builder = _templates.Get(templateName);
    // Built detached (inactive in the hierarchy), then attached: the whole tree
    // wakes at once.
    auto object = std::make_unique<GameObject>(*this, std::string(templateName));
    GameObject& ref = *object;
    builder(ref);
    if (parent) {
        parent->AddChild(std::move(object));
    } else {
        AddRoot(_activeScene ? *_activeScene : *_persistentScene, std::move(object));
    }
    return ref;
}

void World::Destroy(GameObject& object)
{
    _destroyObjects.emplace_back(&object);
}

void World::Destroy(Component& component)
{
    _destroyComponents.emplace_back(&component);
}

void World::DontDestroyOnLoad(GameObject& root)
{
    if (root.GetParent()) {
        Fatal("only root objects survive scene loads; '{}' has a parent", root.GetName());
    }
    Scene* from = root.GetScene();
    if (from == _persistentScene.get()) {
        return;
    }
    AddRoot(*_persistentScene, from->RemoveRoot(root));
}

GameObject* World::Find(std::string_view path)
{
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    // "Root/A/B" splits into "Root" and "A/B"; without a slash the whole path is the root name and
    // the rest is empty.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view {} : path.substr(slash + 1);
    for (Scene* scene : { _activeScene.get(), _persistentScene.get() }) {
        if (!scene) {
            continue;
        }
        if (GameObject* root = scene->FindRoot(rootName)) {
            // The first scene with a root of that name decides the result: if the child is missing
            // there, the persistent scene is not searched.
            return rest.empty() ? root : root->Find(rest);
        }
    }
    return nullptr;
}

void World::AtSafePoint(std::function<void()> action)
{
    _safePointActions.push_back(std::move(action));
}

void World::RegisterHooks(Component& component)
{
    const FrameHookSet hooks = component.GetFrameHooks();
    for (std::size_t i = 0; i < FrameHookCount; ++i) {
        const auto hook = static_cast<FrameHook>(i);
        if (hooks.Has(hook)) {
            // The slot is the index the component is about to take, which lets UnregisterHooks
            // reach the entry without a search.
            component.SetHookSlot(hook, static_cast<std::uint32_t>(_hooked[i].size()));
            _hooked[i].push_back(&component);
        }
    }
}

void World::UnregisterHooks(Component& component)
{
    const FrameHookSet hooks = component.GetFrameHooks();
    for (std::size_t i = 0; i < FrameHookCount; ++i) {
        const auto hook = static_cast<FrameHook>(i);
        if (hooks.Has(hook)) {
            // Blanked, not erased: erasing would shift later entries, so a walk in progress would
            // skip one and the stored slots would point at the wrong components.
            _hooked[i][component.GetHookSlot(hook)] = nullptr;
            _hooksDirty = true;
        }
    }
}

void World::CompactHooks()
{
    if (!_hooksDirty) {
        return;
    }
    for (std::size_t i = 0; i < FrameHookCount; ++i) {
        auto& list = _hooked[i];
        std::erase(list, nullptr);
        for (std::size_t slot = 0; slot < list.size(); ++slot) {
            // Erasing moved the entries after each gap, so slots are renumbered: [A, null, B]
            // becomes [A, B] and B's slot goes from 2 to 1.
            list[slot]->SetHookSlot(static_cast<FrameHook>(i), static_cast<std::uint32_t>(slot));
        }
    }
    _hooksDirty = false;
}

void World::QueueStart(Component& component)
{
    _pendingStart.emplace_back(&component);
}

void World::RunStarts()
{
    // Start may enable further components; they start in this same pass.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        if (Component* c = _pendingStart[i].Get()) {
            c->StartIfDue();
        }
    }
    _pendingStart.clear();
}

template <FrameHook hook> void World::RunHook()
{
    // Indexed walk: components registered during the walk are appended; only those
    // already started run this pass.
    auto& list = _hooked[IndexOf(hook)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->HasStarted()) {
            continue;
        }
        if constexpr (hook == FrameHook::FixedUpdate) {
            c->FixedUpdate();
        } else if constexpr (hook == FrameHook::Update) {
            c->Update();
        } else {
            c->LateUpdate();
        }
    }
}

void World::RunSystems(Detail::SystemHook hook, void (System::*call)())
{
    // By index: a system made during the walk (a clip event reaching a service for the
    // first time) may move the list.
    const auto& systems = _hookedSystems[hook];
    for (std::size_t i = 0; i < systems.size(); ++i) {
        (systems[i]->*call)();
    }
}

void World::Frame(Ticks realDelta)
{
    _clock.AdvanceFrame(realDelta);
    RunStarts();

    // A window that stalled for seconds would owe hundreds of steps; more than this
    // many in one frame are dropped, which slows the game instead of freezing it.
    constexpr int MaxStepsPerFrame = 8;
    int steps = 0;
    while (_clock.PhysicsStepDue()) {
        // With 20 steps due, eight run; the ninth pass trips this test before its step begins.
        if (++steps > MaxStepsPerFrame) {
            // Rounds the frame time down to a whole number of steps. If a step were 12'000 ticks,
            // a frame time of 100'000 would give 96'000, keeping physics on its grid.
            _clock.SkipPhysicsTo(_clock.FrameNow() - _clock.FrameNow() % Clock::PhysicsStep);
            break;
        }
        _clock.BeginPhysicsStep();
        // Components enabled by an earlier step of this frame start here, since RunHook passes
        // over those that have not started.
        RunStarts();
        RunHook<FrameHook::FixedUpdate>();
        RunSystems(Detail::HookPhysicsStep, &System::OnPhysicsStep);
        _routines.ResumeAfterPhysicsStep();
        _clock.EndPhysicsStep();
    }

    RunSystems(Detail::HookInput, &System::OnInput);
    RunStarts();
    RunHook<FrameHook::Update>();
    _routines.ResumeAfterUpdate();
    RunSystems(Detail::HookAnimate, &System::OnAnimate);
    RunSystems(Detail::HookTween, &System::OnTween);
    RunHook<FrameHook::LateUpdate>();
    ApplySafePoint();
    _input.BeginFrame();
}

void World::FlushPending()
{
    ApplySafePoint();
}

void World::ApplySafePoint()
{
    // Destroys may queue further destroys and actions (OnDestroy callbacks); drain
    // until nothing is left.
    while (!_destroyObjects.empty() || !_destroyComponents.empty() || !_safePointActions.empty()) {
        // The batch is moved out first, so a Destroy called from a callback goes into the emptied
        // member list instead of growing the one being walked; the outer loop picks it up next.
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& ref : objects) {
            if (GameObject* object = ref.Get()) {
                object->DestroyNow();
                // Holds what the detach returns until the end of this block, after DestroyNow has
                // finished with the object still attached to its owner.
                auto owned = object->DetachFromOwner();
            }
        }
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& ref : components) {
            if (Component* c = ref.Get()) {
                c->GetGameObject().DestroyComponentNow(*c);
            }
        }
        auto actions = std::move(_safePointActions);
        _safePointActions.clear();
        for (auto& action : actions) {
            action();
        }
    }
    // Runs only once the queues are empty, so the slots blanked by those destroys are closed in
    // one pass.
    CompactHooks();
    LoadQueuedScene();
}

void World::LoadQueuedScene()
{
    const std::optional<int> queued = _scenes.TakeQueuedLoad();
    if (!queued) {
        return;
    }
    const int index = *queued;
    if (_activeScene) {
        // Read before the reset below, because the event is raised when the scene object no longer
        // exists.
        const int old = _activeScene->GetBuildIndex();
        _activeScene->DestroyAll();
        _activeScene.reset();
        _scenes.SceneUnloaded.Raise(old);
        // Whatever the unloading queued is settled before the new scene is built.
        ApplySafePoint();
    }
    const SceneManager::Definition& definition = _scenes.BeginLoad(index);
    // Becomes the active scene before its builder runs, so that CreateObject and parentless
    // Instantiate calls in the builder add their roots to it.
    _activeScene = std::make_unique<Scene>(index, definition.name);
    definition.builder(*this, *_activeScene);
    // Set only after the builder returns, so the scene does not count as loaded while it is still
    // half built.
    _activeScene->SetLoaded(true);
    CompactHooks();
    _scenes.SceneLoaded.Raise(index);
}

void World::RequestQuit()
{
    // Without a handler the quit goes ahead; a handler that returns false leaves the quit flag
    // untouched.
    if (!_quitHandler || _quitHandler()) {
        Quit();
    }
}

} // namespace Engine
