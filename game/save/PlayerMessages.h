#pragma once

#include "engine/core/System.h"

#include <functional>

namespace Save {

// The messages player-data operations ask the screens to open, by string-table id: a
// confirm message (a completed mission, also during a match) and the saving message
// shown while a product grant is written. The screens install the openers when they
// start; until then a request is only logged.
class PlayerMessages final : public Engine::System {
public:
    using Engine::System::System;

    // The messages of the running game's world.
    static PlayerMessages& Instance();

    void SetOpeners(std::function<void(int textId)> openConfirm, std::function<void(int textId)> openSave);
    void OpenConfirm(int textId);
    void OpenSave(int textId);

private:
    std::function<void(int)> _openConfirm;
    std::function<void(int)> _openSave;
};

} // namespace Save
