#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace Engine {
class World;
}

namespace Meta {
struct TraitMeta;
}

namespace Game::Match {

class SpellEffect;
class SpellExecutor;

// One of the player's spell buttons' spells: its trait row, the player's level of
// it, its executor and the effect of its last cast.
struct SpellSlot {
    SpellSlot();
    ~SpellSlot();
    SpellSlot(SpellSlot&&) noexcept;
    SpellSlot& operator=(SpellSlot&&) noexcept;

    const Meta::TraitMeta* Trait = nullptr;
    int Level = 0;
    std::unique_ptr<SpellExecutor> Executor;
    Engine::Ref<SpellEffect> Effect;

    // The spell of trait `id` at the player's level; at least level 1 when
    // `atLeastOne` (a random spell the player never bought).
    void Take(Engine::World& world, int id, bool atLeastOne);
    // Casts at `share` of the spell's strength at its level, with the player's
    // strength traits.
    void Cast(float share);
    // Ends the last cast's effect if it still shows.
    void CloseEffect();
};

} // namespace Game::Match
