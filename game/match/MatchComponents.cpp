#include "game/match/MatchComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/match/spells/IceStormEffect.h"
#include "game/match/spells/MeteorEffect.h"
#include "game/match/spells/PoisonCloudEffect.h"
#include "game/match/spells/SpellView.h"

namespace Game::Match {

void RegisterMatchComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<SpellView>("SpellView");
    registry.Register<MeteorEffect>("MeteorEffect");
    registry.Register<IceStormEffect>("IceStormEffect");
    registry.Register<PoisonCloudEffect>("PoisonCloudEffect");
}

} // namespace Game::Match
