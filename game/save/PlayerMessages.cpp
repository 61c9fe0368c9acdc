/*
 * Passes text ids on to the two callbacks that SetOpeners last installed, and logs the id when the
 * one needed is empty.
 */
#include "game/save/PlayerMessages.h"

#include "engine/core/World.h"
#include "game/save/PlayerState.h"

#include <spdlog/spdlog.h>

namespace Save {

PlayerMessages& PlayerMessages::Instance()
{
    // Goes through PlayerState::Current, so it is fatal when no game runs.
    return PlayerState::Current().GetWorld().GetSystem<PlayerMessages>();
}

void PlayerMessages::SetOpeners(std::function<void(int)> openConfirm, std::function<void(int)> openSave)
{
    _openConfirm = std::move(openConfirm);
    _openSave = std::move(openSave);
}

void PlayerMessages::OpenConfirm(int textId)
{
    // Calling an empty std::function throws, hence the test.
    if (_openConfirm) {
        _openConfirm(textId);
    } else {
        spdlog::info("confirm message {} (no screen to show it)", textId);
    }
}

void PlayerMessages::OpenSave(int textId)
{
    if (_openSave) {
        _openSave(textId);
    } else {
        spdlog::info("saving message {} (no screen to show it)", textId);
    }
}

} // namespace Save
