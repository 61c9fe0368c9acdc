#pragma once

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/session/PlayerPress.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Replay {

// A replay file that cannot be read as one.
class ReplayFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A press and the frame of the battle (counted from 1) in whose input phase it came.
struct TimedPress {
    std::int64_t Frame = 0;
    Battle::PlayerPress Press;

    bool operator==(const TimedPress&) const = default;
};

enum class ReplayEndKind { KingKill = 0, TimeOut = 1, Quit = 2 };

struct ReplayEnd {
    ReplayEndKind Kind = ReplayEndKind::KingKill;
    bool Win = false;
    // The frame in which the match ended, and the match clock's seconds then.
    std::int64_t Frame = 0;
    int ClockSeconds = 0;

    bool operator==(const ReplayEnd&) const = default;
};

// One match as it can be played again: everything the battle reads when its scene is
// built (the player's battle data, the generator and the game clock), then the length
// of every frame and the player's presses. The same game rules give the same match,
// which the digest of its battle events confirms.
struct Replay {
    // Raised when the file's shape changes; older files are refused, not misread.
    static constexpr int FormatVersion = 1;

    int GameVersion = 0;
    // When the match was played (UTC, ISO 8601).
    std::string Date;
    // A match of the practice arena (its restarts included), not a ranked one.
    bool Practice = false;
    // The player's data as the battle scene was built: heroes, deck and AI level,
    // account level and score, traits, records.
    nlohmann::ordered_json Player = nlohmann::ordered_json::object();
    Engine::Random::State RandomState {};
    Engine::Ticks StartTicks = 0;
    Engine::Ticks StartPhysicsTicks = 0;
    // The opponent as the player saw it.
    std::string OpponentName;
    int OpponentScore = 0;
    int OpponentTier = 0;
    // Game ticks of every recorded frame, in order.
    std::vector<Engine::Ticks> Frames;
    std::vector<TimedPress> Presses;
    ReplayEnd End;
    // Of every battle event of the recorded frames.
    std::uint64_t Digest = 0;

    // Battle seconds from the scene's start to the end of frame `frame`.
    double SecondsAt(std::int64_t frame) const;
    double Seconds() const { return SecondsAt(static_cast<std::int64_t>(Frames.size())); }

    std::string ToText() const;
    // Throws ReplayFormatError on anything but a replay of this format.
    static Replay FromText(const std::string& text);
};

std::string_view EndKindName(ReplayEndKind kind);
std::string_view PressKindName(Battle::PressKind kind);

} // namespace Game::Replay
