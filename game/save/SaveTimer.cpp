/*
 * Runs an action after a wait, in a routine that Cancel() can stop beforehand.
 */
#include "game/save/SaveTimer.h"

namespace Save {

void SaveTimer::WaitAndDo(double seconds, std::function<void()> action)
{
    StartRoutine(Run(seconds, std::move(action)));
}

Engine::Routine SaveTimer::Run(double seconds, std::function<void()> action)
{
    co_await Wait(seconds);
    action();
}

} // namespace Save
