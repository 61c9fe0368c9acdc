#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace App {

// A review scene's driver: it gives a player without a save the guest's data, opens the
// lobby, outlives the scene change and then runs its script over the lobby.
class LobbyScript : public Engine::Component {
public:
    void Start() final;

protected:
    virtual Engine::Routine Script() = 0;
};

} // namespace App
