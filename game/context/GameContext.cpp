#include "game/context/GameContext.h"

#include "engine/core/Fatal.h"

namespace Context {

namespace {
// The one reference to the running game that code without a world or game at hand can
// follow; everything it leads to is owned by that game.
GameContext* running = nullptr;
} // namespace

GameContext::GameContext()
{
    if (running != nullptr) {
        Engine::Fatal("a game was started while another one runs");
    }
    running = this;
}

GameContext::~GameContext()
{
    if (running == this) {
        running = nullptr;
    }
}

GameContext::SetAside::SetAside()
    : _aside(running)
{
    running = nullptr;
}

GameContext::SetAside::~SetAside()
{
    running = _aside;
}

GameContext* GameContext::Running()
{
    return running;
}

} // namespace Context
