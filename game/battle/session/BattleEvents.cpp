/*
 * Chooses the one object that a world's battle events are reported to. Attach, Watch and Unwatch
 * change the listeners and then rebuild the fan-out list, so Get only has to look at how many
 * there are.
 */
#include "game/battle/session/BattleEvents.h"

#include "engine/core/World.h"

namespace Game::Battle {

namespace {

class NoEvents final : public IBattleEvents {
public:
    void Spawned(UnitTag, int, int, int, float, float) override { }
    void Hit(UnitTag, DamageType, float, float) override { }
    void Missed(UnitTag) override { }
    void Healed(UnitTag, float, float) override { }
    void SkillFired(UnitTag, int) override { }
    void BuffChanged(UnitTag, Meta::SkillType, int, bool, int) override { }
    void Frozen(UnitTag, float) override { }
    void Died(UnitTag, bool) override { }
    void KingInvincible(bool, bool) override { }
    void GameOver(bool, bool) override { }
};

} // namespace

BattleEvents::BattleEvents(Engine::World& world)
    : System(world)
{
}

IBattleEvents& BattleEvents::Of(Engine::World& world)
{
    return world.GetSystem<BattleEvents>().Get();
}

void BattleEvents::Attach(IBattleEvents* sink)
{
    _sink = sink;
    Rebuild();
}

void BattleEvents::Watch(IBattleEvents& watcher)
{
    // Not checked for duplicates: a watcher added twice hears each event twice, and one Unwatch
    // removes both entries.
    _watchers.push_back(&watcher);
    Rebuild();
}

void BattleEvents::Unwatch(IBattleEvents& watcher)
{
    std::erase(_watchers, &watcher);
    Rebuild();
}

void BattleEvents::Rebuild()
{
    _fanout.Sinks.clear();
    if (_sink != nullptr) {
        _fanout.Sinks.push_back(_sink);
    }
    _fanout.Sinks.insert(_fanout.Sinks.end(), _watchers.begin(), _watchers.end());
}

IBattleEvents& BattleEvents::Get()
{
    // Stateless, so one shared instance holds nothing of any game.
    static NoEvents none;
    // A sink plus one watcher makes two, so the fan-out is returned; a lone listener is returned
    // directly, and with none the events go to `none`.
    if (_fanout.Sinks.size() > 1) {
        return _fanout;
    }
    return _sink != nullptr ? *_sink : _watchers.empty() ? none : *_watchers.front();
}

} // namespace Game::Battle
