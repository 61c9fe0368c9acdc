#include "game/match/spells/SpellEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/pools/ObjectPool.h"

namespace Game::Match {

namespace {

// Over the middle of the enemies' half of the lane, a little above the heroes.
constexpr float EnemyHalfX = 5.0F;
constexpr float AboveLaneY = 1.2F;

} // namespace

void SpellEffect::FlipOrNot(bool noNeedFlip)
{
    for (Engine::GameObject* node : _flips) {
        node->GetTransform().SetLocalScale({ noNeedFlip ? 1.0F : -1.0F, 1.0F });
    }
}

void SpellEffect::OnAnimationDone()
{
    IsUsing = false;
    StopAllRoutines();
    GetGameObject().SetActive(false);
    if (UI::ObjectPool* pool = UI::ObjectPool::Instance(GetWorld())) {
        pool->EffectUseDone(GetGameObject());
    }
}

void SpellEffect::PlaceOverEnemies(bool isMine)
{
    GetGameObject().GetTransform().SetPosition({ isMine ? EnemyHalfX : -EnemyHalfX, AboveLaneY });
}

} // namespace Game::Match
