#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/System.h"
#include "engine/core/Templates.h"
#include "engine/core/TimePool.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Scene;

struct WorldSettings {
    std::filesystem::path userDataDir; // preferences and saves
    std::vector<std::filesystem::path> dataRoots; // resources, searched in order
    std::uint64_t seed = 1;
};

// One running game: the scene tree and every engine service it uses. Nothing with
// state lives outside it, so a test can build a world, run it and drop it.
//
// One frame, in order (Frame):
//   1. Start for components enabled since the last frame
//   2. physics steps due at the new time, each: FixedUpdate, the systems' physics
//      (triggers and their events), routines waiting for the step
//   3. the systems' input routing (UI pointer events), then Update
//   4. routines whose wait is over, then those waiting for the next frame
//   5. animators, then tweens (systems)
//   6. LateUpdate
//   7. the safe point: queued destroys, then deferred actions, then a queued scene
//      load. Nothing is removed from a list while the list is walked, because
//      removals wait for this point.
// Drawing happens after Frame, on what the tree holds then.
class World {
public:
    explicit World(WorldSettings settings);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Clock& GetClock() { return _clock; }
    const Clock& GetClock() const { return _clock; }
    RoutineScheduler& GetRoutines() { return _routines; }
    TimePool& GetTimePool() { return _timePool; }
    Random& GetRandom() { return _random; }
    // Draws that no rule reads (which scenery a battle shows, footstep offsets, shakes):
    // a stream of its own, so adding or removing one leaves the game's draws, and so its
    // replays, unchanged.
    Random& GetCosmeticRandom() { return _cosmeticRandom; }
    Preferences& GetPreferences() { return _preferences; }
    const Resources& GetResources() const { return _resources; }
    Templates& GetTemplates() { return _templates; }
    SceneManager& GetScenes() { return _scenes; }
    Input& GetInput() { return _input; }
    const WorldSettings& GetSettings() const { return _settings; }

    // The world's one instance of an engine system, made on first use.
    template <typename T> T& GetSystem();

    // A new root object in the loaded scene (or the persistent scene before any load).
    GameObject& CreateObject(std::string name);
    // Makes the template `name` under `parent` (a root when null). The tree is built
    // first and woken as a whole, so every Awake sees its siblings and children.
    GameObject& Instantiate(std::string_view templateName, GameObject* parent = nullptr);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Moves a root object to the persistent scene that survives scene loads.
    void DontDestroyOnLoad(GameObject& root);
    // An object by path from the roots of the loaded and persistent scenes: "Root/Child".
    GameObject* Find(std::string_view path);

    Scene* GetActiveScene() { return _activeScene.get(); }
    const Scene* GetActiveScene() const { return _activeScene.get(); }
    Scene& GetPersistentScene() { return *_persistentScene; }
    const Scene& GetPersistentScene() const { return *_persistentScene; }

    // Runs `action` at this frame's safe point.
    void AtSafePoint(std::function<void()> action);

    // Advances one frame by `realDelta` ticks of real time (scaled by the clock).
    void Frame(Ticks realDelta);
    // Applies what waits for the safe point now; for use outside a frame (boot).
    void FlushPending();

    // Destroys every object of every scene now (OnDisable, OnDestroy). The world's own
    // destructor does this too; an owner whose services the objects still use while
    // being torn down calls it before dropping those services.
    void DestroyAllObjects();

    // Ends the main loop after this frame, unconditionally.
    void Quit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    // A quit asked for by the player or the system (closing the window, a signal, the
    // quit button): quits unless the quit handler holds it; a holder quits later itself.
    void RequestQuit();
    // Answers whether a requested quit may go on now.
    void SetQuitHandler(std::function<bool()> handler) { _quitHandler = std::move(handler); }

    // The app's lifecycle as the platform reports it: true when the app went to the
    // background (its window minimised or hidden), false when it came back.
    Event<bool> ApplicationPaused;

private:
    friend class Component;

    void RegisterHooks(Component& component);
    void UnregisterHooks(Component& component);
    void QueueStart(Component& component);
    void RunStarts();
    template <FrameHook hook> void RunHook();
    void RunSystems(Detail::SystemHook hook, void (System::*call)());
    void CompactHooks();
    void AddRoot(Scene& scene, std::unique_ptr<GameObject> root);
    void ApplySafePoint();
    void LoadQueuedScene();

    WorldSettings _settings;
    Clock _clock;
    RoutineScheduler _routines { _clock };
    TimePool _timePool;
    Random _random;
    Random _cosmeticRandom;
    Preferences _preferences;
    Resources _resources;
    Templates _templates;
    SceneManager _scenes;
    Input _input;

    std::vector<std::unique_ptr<System>> _systems; // in the order made
    std::vector<System*> _systemsBySlot; // by SystemSlot<T>(); null where not made
    // By Detail::SystemHook, in the order made, the systems that override it.
    std::array<std::vector<System*>, Detail::SystemHookCount> _hookedSystems;
    std::unique_ptr<Scene> _persistentScene;
    std::unique_ptr<Scene> _activeScene;

    // By FrameHook, the live components whose type overrides it, in the order they
    // went live; null where one left, until CompactHooks.
    std::array<std::vector<Component*>, FrameHookCount> _hooked;
    bool _hooksDirty = false;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    std::vector<std::function<void()>> _safePointActions;
    bool _quitRequested = false;
    std::function<bool()> _quitHandler;
};

template <typename T> T& World::GetSystem()
{
    static_assert(std::is_base_of_v<System, T>, "systems derive from Engine::System");
    const std::size_t slot = SystemSlot<T>();
    if (slot < _systemsBySlot.size() && _systemsBySlot[slot]) {
        return static_cast<T&>(*_systemsBySlot[slot]);
    }
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    _systems.push_back(std::move(made));
    if (slot >= _systemsBySlot.size()) {
        _systemsBySlot.resize(slot + 1, nullptr);
    }
    _systemsBySlot[slot] = &ref;
    constexpr unsigned hooks = Detail::OverriddenSystemHooks<T>();
    for (std::size_t hook = 0; hook < _hookedSystems.size(); ++hook) {
        if ((hooks >> hook & 1u) != 0) {
            _hookedSystems[hook].push_back(&ref);
        }
    }
    return ref;
}

} // namespace Engine
