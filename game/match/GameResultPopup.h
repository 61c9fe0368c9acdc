#pragma once

#include "game/ui/popups/Popup.h"

namespace Game::Match {

class WinOrLoseView;

// The end of a match: shows the outcome from the player data as it was, then applies
// the result once (AI level, score, experience, records, pass points, one save).
// The back key does not close it.
class GameResultPopup : public UI::Popup {
public:
    void Awake() override;
    void Set(bool isWin);
    // The outcome against the AI `aiId` from the player data as it is, nothing applied:
    // what Set shows first, and all the popup review shows.
    void Show(bool isWin, int aiId);

private:
    WinOrLoseView* _winOrLoseView = nullptr;
};

} // namespace Game::Match
