/*
 * Restarts a timed close at each enabling, after stopping routines left from an earlier showing.
 */
#include "game/match/FeverModePopup.h"

namespace Game::Match {

void FeverModePopup::WhenEnabled()
{
    NonClosablePopup::WhenEnabled();
    StopAllRoutines();
    StartRoutine(CloseLater());
}

Engine::Routine FeverModePopup::CloseLater()
{
    co_await Wait(ShownSeconds);
    Close();
}

} // namespace Game::Match
