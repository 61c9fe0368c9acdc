/*
 * Borrows a background from the object pool and hands it back when another is chosen or the
 * manager is destroyed. Awake claims the world's instance slot, and Start makes the first choice.
 * _shown holds the borrowed object in between.
 */
#include "game/ui/widgets/BackgroundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/save/UserDB.h"
#include "game/ui/pools/InstanceSlot.h"
#include "game/ui/pools/ObjectPool.h"

namespace UI {

BackgroundManager* BackgroundManager::Instance(Engine::World& world)
{
    return InstanceSlot<BackgroundManager>::Of(world);
}

Background BackgroundManager::Choose(bool needTutorial, Engine::Random& random)
{
    if (needTutorial) {
        return Background::Field;
    }
    // Both ends count: four names give 0 to 3, matching the enum's values.
    return static_cast<Background>(random.Range(0, static_cast<int>(BackgroundNames.size()) - 1));
}

void BackgroundManager::Awake()
{
    GetWorld().GetSystem<InstanceSlot<BackgroundManager>>().Claim(*this);
}

void BackgroundManager::Start()
{
    Change();
}

void BackgroundManager::Change()
{
    ObjectPool* pool = ObjectPool::Instance(GetWorld());
    // Without a pool nothing changes, and a background already shown stays.
    if (!pool) {
        return;
    }
    if (_shown) {
        pool->BackgroundUseDone(*_shown.Get());
    }
    const Background chosen = Choose(Save::UserDB::Record().NeedTutorial(), GetWorld().GetCosmeticRandom());
    _shown = &pool->GetBackground(NameOf(chosen));
}

void BackgroundManager::OnDestroy()
{
    if (Engine::GameObject* shown = _shown.Get()) {
        // The background's own returner hides it before giving it back; without one, it goes
        // straight to the pool.
        if (auto* returner = shown->GetComponent<BackgroundReturner>()) {
            returner->ReturnIt();
        } else if (ObjectPool* pool = ObjectPool::Instance(GetWorld())) {
            pool->BackgroundUseDone(*shown);
        }
    }
}

void BackgroundReturner::ReturnIt()
{
    // Hidden even when there is no pool left to take it.
    GetGameObject().SetActive(false);
    if (ObjectPool* pool = ObjectPool::Instance(GetWorld())) {
        pool->BackgroundUseDone(GetGameObject());
    }
}

} // namespace UI
