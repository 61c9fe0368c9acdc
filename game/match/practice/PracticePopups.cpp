/*
 * Opens the normal match page but keeps the battle off the record, and hands the end to the
 * practice HUD when there is one.
 */
#include "game/match/practice/PracticePopups.h"

#include "game/match/MatchRecord.h"
#include "game/match/practice/PracticeHud.h"

namespace Game::Match {

void PracticePopups::OpenMatching()
{
    _match.OpenMatching();
    MatchRecord::Of(_world).KeepOffRecord();
}

void PracticePopups::OpenResult(bool isWin)
{
    if (PracticeHud* hud = PracticeHud::Instance(_world)) {
        hud->ShowSummary(isWin);
    }
}

} // namespace Game::Match
