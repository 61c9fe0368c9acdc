#pragma once

#include "engine/core/Object.h"
#include "engine/core/System.h"

#include <string>

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Game::Match {

// Where a world's spells are announced: the battle screen's canvas, when the scene
// has one (a headless harness without popups announces nothing).
class SpellStage final : public Engine::System {
public:
    explicit SpellStage(Engine::World& world)
        : System(world)
    {
    }

    static SpellStage& Of(Engine::World& world);

    void SetPopupParent(Engine::GameObject* parent);
    // Opens the caster side's announcement of the spell `spellId` (its trait id).
    void Announce(bool isMine, int spellId, const std::string& spellName);

private:
    Engine::Ref<Engine::GameObject> _popupParent;
};

} // namespace Game::Match
