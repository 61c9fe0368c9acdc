#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Match {

// The picture of one cast, on a pooled effect object: shown while IsUsing, then back
// in the object pool. Effects are mirrored for the opponent's casts.
class SpellEffect : public Engine::Component {
public:
    bool IsUsing = false;

    void Awake() override { SetFlip(); }
    // Ends the effect now (or starts its end): its scene is going.
    virtual void ForceClose() = 0;
    // The player's casts show as made; the opponent's are mirrored.
    void FlipOrNot(bool noNeedFlip);

protected:
    // Fills the nodes mirrored for the opponent; none by default.
    virtual void SetFlip() { }
    // Hidden and back in the pool.
    void OnAnimationDone();
    // Places the effect over the enemies of the caster.
    void PlaceOverEnemies(bool isMine);

    std::vector<Engine::GameObject*> _flips;
};

} // namespace Game::Match
