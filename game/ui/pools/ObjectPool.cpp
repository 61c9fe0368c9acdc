/*
 * Lends out objects by name and takes them back for reuse. The typed getters pick a pool and a
 * path prefix and go through GetObject, which removes a match from its pool or instantiates a new
 * object; the matching UseDone call puts it back. An object is therefore in its pool only while it
 * is not lent out. Followers are taken without regard to name, and GetCoroutine is a separate
 * timer helper run on this component.
 */
#include "game/ui/pools/ObjectPool.h"

#include "engine/core/Fatal.h"
#include "engine/core/World.h"
#include "game/meta/CharacterRepository.h"
#include "game/ui/pools/InstanceSlot.h"
#include "game/ui/pools/PrefabTemplates.h"
#include "game/values/Path.h"

#include <algorithm>

namespace UI {

namespace {

// Pooled objects destroyed with their scene (a figure still lent out when the scene
// ended) read as gone; they are skipped and dropped.
void DropGone(ObjectPool::Pool& pool)
{
    std::erase_if(
        pool, [](const Engine::Ref<Engine::GameObject>& entry) { return !entry || entry->IsDestroyQueued(); });
}

} // namespace

ObjectPool* ObjectPool::Instance(Engine::World& world)
{
    return InstanceSlot<ObjectPool>::Of(world);
}

void ObjectPool::Awake()
{
    if (!GetWorld().GetSystem<InstanceSlot<ObjectPool>>().Claim(*this)) {
        // The losing duplicate destroys its whole object, not just this component.
        GetWorld().Destroy(GetGameObject());
        return;
    }
    // Asking for the system creates it, which registers the source that resolves folder-style
    // template names before the pool instantiates any.
    GetWorld().GetSystem<PrefabTemplates>();
}

Engine::GameObject& ObjectPool::GetCharacter(int id, Engine::GameObject* parent)
{
    return GetObject(
        Values::Path::characterPrefab, Meta::CharacterRepository::GetResource(id), _characters, parent, true);
}

Engine::GameObject& ObjectPool::GetUICharacter(int id, Engine::GameObject* parent)
{
    return GetObject(
        Values::Path::uiCharacterPrefab, Meta::CharacterRepository::GetResource(id), _uiCharacters, parent, true);
}

Engine::GameObject& ObjectPool::GetLobbyCharacterObject(int id, Engine::GameObject* parent)
{
    return GetObject(
        Values::Path::lobbyCharacterPrefab, Meta::CharacterRepository::GetResource(id), _lobbyCharacters, parent, true);
}

// With setPos false, a reused effect keeps both its parent and its position; the parent passed
// here matters only for a newly made one.
Engine::GameObject& ObjectPool::GetEffect(std::string_view spell)
{
    return GetObject(Values::Path::effectPrefab, spell, _effects, &GetGameObject(), false);
}

Engine::GameObject& ObjectPool::GetBackground(std::string_view background)
{
    return GetObject(Values::Path::backgroundPrefab, background, _bgs, &GetGameObject(), true);
}

Engine::GameObject& ObjectPool::GetObject(
    std::string_view path, std::string_view name, Pool& pool, Engine::GameObject* parent, bool setPos)
{
    // The search below dereferences each entry, so dead ones must be dropped first.
    DropGone(pool);
    const auto found
        = std::find_if(pool.begin(), pool.end(), [name](const auto& entry) { return entry->GetName() == name; });
    if (found == pool.end()) {
        const std::string templateName = std::string(path) + std::string(name);
        Engine::GameObject& made = GetWorld().Instantiate(templateName, parent);
        // The bare name replaces whatever the template gave, since later searches compare against
        // it without the path.
        made.SetName(std::string(name));
        return made;
    }
    // The object is fetched before the erase, which invalidates the iterator. Erasing it keeps a
    // second caller from getting the same object.
    Engine::GameObject& object = *found->Get();
    pool.erase(found);
    if (setPos) {
        object.SetParent(parent);
        object.GetTransform().SetLocalPosition({});
    }
    object.SetActive(true);
    return object;
}

void ObjectPool::Return(Engine::GameObject& object, Pool& pool)
{
    // The pool does not check for duplicates, so an object must be returned once per loan; a
    // second return would let two callers borrow it.
    pool.emplace_back(&object);
    object.SetActive(false);
    object.SetParent(&GetGameObject());
}

Engine::GameObject* ObjectPool::TakeFollower()
{
    DropGone(_characterFollowers);
    if (_characterFollowers.empty()) {
        return nullptr;
    }
    // Takes the oldest returned follower, and leaves its parent as it was.
    Engine::GameObject* follower = _characterFollowers.front().Get();
    _characterFollowers.erase(_characterFollowers.begin());
    follower->GetTransform().SetLocalPosition({});
    follower->SetActive(true);
    return follower;
}

void ObjectPool::FailMissingComponent(const Engine::GameObject& object)
{
    Engine::Fatal("pooled object '{}' lacks the component it is asked for", object.GetName());
}

std::size_t ObjectPool::PooledCount(const Pool& pool) const
{
    // Counts entries whose Ref still resolves and removes nothing, so one merely queued for
    // destruction may still count.
    return static_cast<std::size_t>(std::count_if(pool.begin(), pool.end(), [](const auto& entry) { return entry; }));
}

Engine::RoutineHandle ObjectPool::GetCoroutine(
    double interval, int time, std::function<void()> doIt, std::function<void()> end)
{
    // The lambda captures nothing and takes everything as parameters: those are kept in the
    // coroutine frame, while captures would die with the lambda when this method returns.
    auto routine = [](const ObjectPool& owner, double step, int count, std::function<void()> each,
                       std::function<void()> last) -> Engine::Routine {
        // With interval 0.5 and time 3, doIt runs after about 0.5, 1.0 and 1.5 seconds, and end
        // follows the third call without another wait.
        for (int i = 0; i < count; ++i) {
            co_await owner.Wait(step);
            if (each) {
                each();
            }
        }
        if (last) {
            last();
        }
    };
    return StartRoutine(routine(*this, interval, time, std::move(doIt), std::move(end)));
}

} // namespace UI
