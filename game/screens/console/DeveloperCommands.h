#pragma once

#include <string>
#include <string_view>

namespace Engine {
class Preferences;
}

namespace Screens {

// The developer console's commands, one line each ("gold 5000"). They go through the
// player-data operations the game itself uses, or flip a developer switch in the
// preference store; the reply says what happened.
//
//   gold N     adds N gold             gem N      adds N gemstones to every hero
//   energy N   adds N energy           ai N       sets the AI level
//   tutorial   marks the tutorial done and keeps the skip switch on
//   hitbox     flips the hit-box switch
//   help       lists the commands
class DeveloperCommands {
public:
    static constexpr int MaxAmount = 100'000'000;

    explicit DeveloperCommands(Engine::Preferences& preferences)
        : _preferences(preferences)
    {
    }

    std::string Run(std::string_view line) const;

private:
    Engine::Preferences& _preferences;
};

} // namespace Screens
