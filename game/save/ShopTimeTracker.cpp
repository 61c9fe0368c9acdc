#include "game/save/ShopTimeTracker.h"

#include "engine/core/World.h"
#include "game/save/PlayerState.h"
#include "game/save/UserDB.h"

namespace Save {

namespace {

// Where the world keeps its one tracker, so the instance lives and dies with the game.
class ShopTrackerSlot final : public Engine::System {
public:
    using Engine::System::System;
    Engine::Ref<ShopTimeTracker> Tracker;
};

ShopTrackerSlot& Slot(Engine::World& world)
{
    return world.GetSystem<ShopTrackerSlot>();
}

} // namespace

ShopTimeTracker* ShopTimeTracker::Instance()
{
    if (!PlayerState::HasCurrent()) {
        return nullptr;
    }
    return Slot(PlayerState::Current().GetWorld()).Tracker.Get();
}

void ShopTimeTracker::Awake()
{
    auto& slot = Slot(GetWorld());
    if (slot.Tracker.Get() != nullptr && slot.Tracker.Get() != this) {
        GetWorld().Destroy(*this);
        return;
    }
    slot.Tracker = this;
    _isInstance = true;
}

void ShopTimeTracker::Start()
{
    if (!_isInstance) {
        return;
    }
    Subscribe();
    if (_currency != nullptr) {
        UserDB::Currency().CheckOfflineShopRefresh();
    }
}

void ShopTimeTracker::OnDestroy()
{
    if (!_isInstance) {
        return;
    }
    // The record may already belong to an older load; only the current one is alive.
    if (_currency != nullptr && PlayerState::HasCurrent() && PlayerState::Current().HasUserDB()
        && &UserDB::Currency().Get() == _currency) {
        _currency->Detach(*this);
    }
    _currency = nullptr;
    auto& slot = Slot(GetWorld());
    if (slot.Tracker.Get() == this) {
        slot.Tracker = nullptr;
    }
}

void ShopTimeTracker::OnResume()
{
    if (!_isInstance) {
        return;
    }
    Subscribe();
    if (_currency == nullptr) {
        return;
    }
    UserDB::Currency().CheckOfflineShopRefresh();
    Restart();
}

void ShopTimeTracker::UpdateStatus(ObserverType type)
{
    if (type == ObserverType::ShopRefresh) {
        Restart();
    }
}

void ShopTimeTracker::Subscribe()
{
    if (!PlayerState::Current().HasUserDB()) {
        return;
    }
    // A later load brings a new record, possibly at the old one's address; attaching
    // again is harmless.
    _currency = &UserDB::Currency().Get();
    _currency->Attach(*this);
}

void ShopTimeTracker::Restart()
{
    if (_routine) {
        StopRoutine(_routine);
        _routine = {};
    }
    _routineExists = false;
    Track();
}

void ShopTimeTracker::Track()
{
    if (_routineExists || _currency == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    _routineExists = true;
    _routine = StartRoutine(RefreshOnTime());
}

Engine::Routine ShopTimeTracker::RefreshOnTime()
{
    const long long wait = UserDB::Currency().GetShopRefreshSeconds(PlayerState::Current().GetClock().GetNow());
    if (wait < 0) {
        co_return;
    }
    co_await Wait(static_cast<double>(wait));
    // The refresh's own notification starts the next wait; this one is over by then.
    _routine = {};
    _routineExists = false;
    UserDB::Currency().RefreshShop(false);
}

} // namespace Save
