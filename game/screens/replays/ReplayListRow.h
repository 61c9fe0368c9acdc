#pragma once

#include "engine/core/Component.h"
#include "game/replay/ReplayListing.h"

#include <functional>

namespace Screens {

// One kept match of the replay list: "TextOpponent", "TextResult" in the outcome's
// colour, "TextDate", the "Practice" badge for a practice match, and "ButtonWatch".
class ReplayListRow final : public Engine::Component {
public:
    void Set(const Game::Replay::ReplayListing& listing, std::function<void()> watch);

private:
    std::function<void()> _watch;
    bool _wired = false;
};

} // namespace Screens
