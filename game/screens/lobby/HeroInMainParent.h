#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "game/save/IObserver.h"

#include <array>

namespace Screens {

class LobbyCharacter;

// The five deck heroes standing in the lobby, each at the marker of its deck slot
// ("Pos0" to "Pos4"). They walk in once per run and afterwards follow the deck: a hero
// that left goes back to the pool, one that moved walks to its new slot, a new one
// stands at its slot.
class HeroInMainParent : public Engine::Component, public Save::IObserver {
public:
    static constexpr int SlotCount = 5;
    static constexpr Engine::Vec2 WalkInFrom { -15.1f, -0.3f };
    static constexpr double WalkInSeconds = 3.0;

    static HeroInMainParent* Instance(Engine::World& world);

    void Awake() override;
    void OnDestroy() override;

    // Once per run: the walk-in, then watching the deck.
    void Set();
    void UpdateStatus(Save::ObserverType type) override;

    // The hero standing at a deck slot (null before Set).
    LobbyCharacter* At(int slot) const;
    int IdAt(int slot) const { return _characterIds.at(static_cast<std::size_t>(slot)); }
    Engine::Vec2 SlotPosition(int slot) const { return _poses.at(static_cast<std::size_t>(slot)); }

private:
    LobbyCharacter& Make(int id, int slot);

    std::array<Engine::Vec2, SlotCount> _poses {};
    std::array<Engine::Ref<LobbyCharacter>, SlotCount> _characters {};
    std::array<int, SlotCount> _characterIds {};
    bool _watching = false;
};

} // namespace Screens
