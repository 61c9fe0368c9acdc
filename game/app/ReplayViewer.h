#pragma once

#include "game/app/GameOptions.h"

#include <filesystem>

namespace App {

struct ReplayViewOptions {
    std::filesystem::path File;
    bool Headless = false;
    // Match seconds per real second in the window.
    double Speed = 1.0;
    // Battle seconds to run before showing.
    double From = 0.0;
    // Prints the post-match summary.
    bool Report = false;
    // Draws the match at `From` into this PNG file instead of opening a window.
    std::filesystem::path Screenshot;
};

// Plays a replay file over the data folders and in the window size of `base`. The whole match is first run headless to
// check that it is the recorded one (a replay the game's rules no longer reproduce is refused in one line); headless,
// that is all, with the summary printed on request. In the window it then plays from `From` under the on-screen
// controls (play and pause, the speeds, the seek bar, the timeline) and the keys (space pauses, the arrow keys seek ten
// seconds back or forward and change the speed, the back key ends it), with the summary once it ends. Returns the
// process's exit status.
int RunReplay(const ReplayViewOptions& view, const GameOptions& base);

} // namespace App
