#pragma once

#include "game/match/practice/PracticeSetup.h"
#include "game/ui/popups/Popup.h"

#include <string_view>

namespace Game::Match {

// The practice arena's set-up, opened from the lobby. Each of the five "Deck/SlotN"
// buttons steps its slot to the next hero of the collection not in the deck; the rows
// "Level", "Traits", "AI" and "Speed" each step their value with "ButtonLess" and
// "ButtonMore" and show it in "TextValue"; "ButtonStart" enters the battle.
class PracticePopup final : public UI::Popup {
public:
    enum class Traits { Own, None, AllMax };

    void Awake() override;
    void WhenEnabled() override;

    void StepSlot(int slot);
    // Hero level 0 stands for the player's own levels.
    void StepLevel(int by);
    void StepTraits(int by);
    void StepAI(int by);
    void StepSpeed(int by);
    // The set-up as it stands, with the chosen levels and traits spelled out.
    PracticeSetup Chosen() const;
    void StartPractice();

private:
    void Row(std::string_view row, void (PracticePopup::*step)(int));
    void Draw();

    PracticeSetup _setup;
    int _level = 0;
    Traits _traits = Traits::Own;
};

} // namespace Game::Match
