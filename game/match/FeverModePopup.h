#pragma once

#include "game/ui/popups/NonClosablePopup.h"

namespace Game::Match {

// The fever announcement; it closes itself four seconds after it opened.
class FeverModePopup : public UI::NonClosablePopup {
public:
    static constexpr double ShownSeconds = 4.0;

    void WhenEnabled() override;

private:
    Engine::Routine CloseLater();
};

} // namespace Game::Match
