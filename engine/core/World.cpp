#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int HookFixed = 0;
constexpr int HookFrame = 1;
constexpr int HookLate = 2;

} // namespace

World::World(WorldSettings settings)
    : _settings(std::move(settings))
    , _random(_settings.seed)
    , _preferences(_settings.userDataDir / "prefs.json")
    , _resources(_settings.dataRoots)
    , _persistentScene(std::make_unique<Scene>(-1, "DontDestroyOnLoad"))
{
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
    Scene& scene = _activeScene ? *_activeScene : *_persistentScene;
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    scene.AddRoot(std::move(object));
    ref.RefreshActive(scene.IsLoaded());
    return ref;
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
        ref._parent = parent;
        ref.GetTransform().OnParentChanged();
        parent->_children.push_back(std::move(object));
        ref.RefreshActive(parent->IsActiveInHierarchy());
    } else {
        Scene& scene = _activeScene ? *_activeScene : *_persistentScene;
        scene.AddRoot(std::move(object));
        ref.RefreshActive(scene.IsLoaded());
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
    auto owned = from->RemoveRoot(root);
    _persistentScene->AddRoot(std::move(owned));
    root.RefreshActive(true);
}

GameObject* World::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view {} : path.substr(slash + 1);
    for (const Scene* scene : { _activeScene.get(), _persistentScene.get() }) {
        if (!scene) {
            continue;
        }
        if (GameObject* root = scene->FindRoot(rootName)) {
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
    for (int hook = 0; hook < 3; ++hook) {
        if (component._hooks & (1u << hook)) {
            component._hookIndex[hook] = static_cast<std::uint32_t>(_hooked[hook].size());
            _hooked[hook].push_back(&component);
        }
    }
}

void World::UnregisterHooks(Component& component)
{
    for (int hook = 0; hook < 3; ++hook) {
        if (component._hooks & (1u << hook)) {
            _hooked[hook][component._hookIndex[hook]] = nullptr;
            _hooksDirty = true;
        }
    }
}

void World::CompactHooks()
{
    if (!_hooksDirty) {
        return;
    }
    for (int hook = 0; hook < 3; ++hook) {
        auto& list = _hooked[hook];
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->_hookIndex[hook] = static_cast<std::uint32_t>(i);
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
        Component* c = _pendingStart[i].Get();
        if (c && c->_live && !c->_started) {
            c->_started = true;
            c->Start();
        }
    }
    _pendingStart.clear();
}

void World::RunHook(int hook)
{
    // Indexed walk: components registered during the walk are appended; only those
    // already started run this pass.
    auto& list = _hooked[hook];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->_started) {
            continue;
        }
        switch (hook) {
        case HookFixed:
            c->FixedUpdate();
            break;
        case HookFrame:
            c->Update();
            break;
        default:
            c->LateUpdate();
            break;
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
        if (++steps > MaxStepsPerFrame) {
            _clock.SkipPhysicsTo(_clock.FrameNow() - _clock.FrameNow() % Clock::PhysicsStep);
            break;
        }
        _clock.BeginPhysicsStep();
        RunStarts();
        RunHook(HookFixed);
        RunSystems(Detail::HookPhysicsStep, &System::OnPhysicsStep);
        _routines.ResumeAfterPhysicsStep();
        _clock.EndPhysicsStep();
    }

    RunSystems(Detail::HookInput, &System::OnInput);
    RunStarts();
    RunHook(HookFrame);
    _routines.ResumeAfterUpdate();
    RunSystems(Detail::HookAnimate, &System::OnAnimate);
    RunSystems(Detail::HookTween, &System::OnTween);
    RunHook(HookLate);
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
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& ref : objects) {
            if (GameObject* object = ref.Get()) {
                object->DestroyNow();
                auto owned = object->DetachFromOwner();
            }
        }
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) {
                continue;
            }
            c->_destroyQueued = true;
            if (c->_live) {
                c->_live = false;
                UnregisterHooks(*c);
                c->OnDisable();
            }
            c->StopAllRoutines();
            if (c->_awoken) {
                c->OnDestroy();
            }
            GameObject& owner = *c->_gameObject;
            std::erase_if(owner._components, [c](const auto& owned) { return owned.get() == c; });
            ++owner._componentsRevision;
        }
        auto actions = std::move(_safePointActions);
        _safePointActions.clear();
        for (auto& action : actions) {
            action();
        }
    }
    CompactHooks();
    LoadQueuedScene();
}

void World::LoadQueuedScene()
{
    if (!_scenes._pending) {
        return;
    }
    const int index = *_scenes._pending;
    _scenes._pending.reset();
    if (_activeScene) {
        const int old = _activeScene->GetBuildIndex();
        _activeScene->DestroyAll();
        _activeScene.reset();
        _scenes.SceneUnloaded.Raise(old);
        // Whatever the unloading queued is settled before the new scene is built.
        ApplySafePoint();
    }
    const auto& definition = _scenes._definitions.at(index);
    _activeScene = std::make_unique<Scene>(index, definition.name);
    _scenes._activeIndex = index;
    definition.builder(*this, *_activeScene);
    _activeScene->SetLoaded(true);
    CompactHooks();
    _scenes.SceneLoaded.Raise(index);
}

void World::RequestQuit()
{
    if (!_quitHandler || _quitHandler()) {
        Quit();
    }
}

} // namespace Engine
