/*
 * Turns a match into JSON text and back, checking on the way in what playback relies on. ToText
 * and FromText mirror each other key by key, so a field added to one belongs in the other too.
 * Enums pass through the name tables, frame lengths through runs of [ticks, count], and the digest
 * and generator words through hexadecimal strings. FromText either returns a whole replay or
 * throws.
 */
#include "game/replay/Replay.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace Game::Replay {

namespace {

using Json = nlohmann::ordered_json;

// Far longer than any match (hours of frames), short enough that a damaged count
// cannot ask for gigabytes.
constexpr std::int64_t MaxFrames = 2'000'000;
// A frame longer than this is no frame of a running game.
constexpr Engine::Ticks MaxFrameTicks = 10 * Engine::TicksPerSecond;

// These names are part of the file format: changing one makes stored replays that use it
// unreadable. A kind without a row here would be written as "?" and refused when read back.
constexpr std::array<std::pair<Battle::PressKind, std::string_view>, 10> PressNames { {
    { Battle::PressKind::Card, "card" },
    { Battle::PressKind::Spell, "spell" },
    { Battle::PressKind::Back, "back" },
    { Battle::PressKind::GiveUp, "give-up" },
    { Battle::PressKind::Keep, "keep" },
    { Battle::PressKind::Continue, "continue" },
    { Battle::PressKind::Quit, "quit" },
    { Battle::PressKind::TutorialNext, "tutorial" },
    { Battle::PressKind::PracticeRestart, "practice-restart" },
    { Battle::PressKind::PracticeGiveUp, "practice-give-up" },
} };

constexpr std::array<std::pair<ReplayEndKind, std::string_view>, 3> EndNames { {
    { ReplayEndKind::KingKill, "king-kill" },
    { ReplayEndKind::TimeOut, "time-out" },
    { ReplayEndKind::Quit, "quit" },
} };

// Works for both tables; a name that is not listed is an error, with no default kind to fall back
// on.
template <typename Kind, std::size_t N>
Kind KindByName(const std::array<std::pair<Kind, std::string_view>, N>& names, const std::string& name)
{
    for (const auto& [kind, text] : names) {
        if (text == name) {
            return kind;
        }
    }
    throw ReplayFormatError("unknown name \"" + name + "\"");
}

void Require(bool holds, const char* what)
{
    if (!holds) {
        throw ReplayFormatError(what);
    }
}

// from_chars stops at the first character that is no hex digit, so the end is checked as well:
// "12g" would otherwise pass as 0x12. A value of more than 64 bits comes back as an error, and a
// "0x" prefix is refused because parsing stops at the x.
std::uint64_t ParseHex(const std::string& text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    Require(error == std::errc() && end == text.data() + text.size() && !text.empty(), "not a hexadecimal number");
    return value;
}

Json FramesToJson(const std::vector<Engine::Ticks>& frames)
{
    // Runs of equal lengths: a headless match is one run, a window's a few hundred.
    Json runs = Json::array();
    // Lengths 16, 16, 16, 33 become [[16, 3], [33, 1]]. The inner loop always passes at least
    // frame i itself, so the outer one moves on each time.
    for (std::size_t i = 0; i < frames.size();) {
        std::size_t j = i;
        while (j < frames.size() && frames[j] == frames[i]) {
            ++j;
        }
        runs.push_back(Json::array({ frames[i], j - i }));
        i = j;
    }
    return runs;
}

std::vector<Engine::Ticks> FramesFromJson(const Json& runs)
{
    Require(runs.is_array(), "frames are not a list");
    std::vector<Engine::Ticks> frames;
    for (const Json& run : runs) {
        Require(run.is_array() && run.size() == 2, "a frame run is not [ticks, count]");
        const auto ticks = run.at(0).get<Engine::Ticks>();
        const auto count = run.at(1).get<std::int64_t>();
        // A length of zero is accepted, and so is one of exactly MaxFrameTicks.
        Require(ticks >= 0 && ticks <= MaxFrameTicks, "a frame length out of range");
        // Checked before the insert, so an oversized count is refused before memory is taken for
        // it. After 1,999,999 frames a run of 1 still fits and a run of 2 does not. An empty run
        // is refused too, as FramesToJson writes none.
        Require(count > 0 && static_cast<std::int64_t>(frames.size()) + count <= MaxFrames, "too many frames");
        frames.insert(frames.end(), static_cast<std::size_t>(count), ticks);
    }
    return frames;
}

} // namespace

std::string_view PressKindName(Battle::PressKind kind)
{
    for (const auto& [each, name] : PressNames) {
        if (each == kind) {
            return name;
        }
    }
    return "?";
}

std::string_view EndKindName(ReplayEndKind kind)
{
    for (const auto& [each, name] : EndNames) {
        if (each == kind) {
            return name;
        }
    }
    return "?";
}

// Frames count from 1, so frame 2 sums Frames[0] and Frames[1]. Zero or less gives 0 seconds, and
// a number past the end gives the whole length. Each call adds up from the start, so its cost
// grows with `frame`.
double Replay::SecondsAt(std::int64_t frame) const
{
    Engine::Ticks ticks = 0;
    const auto last = std::min<std::int64_t>(frame, static_cast<std::int64_t>(Frames.size()));
    for (std::int64_t i = 0; i < last; ++i) {
        ticks += Frames[static_cast<std::size_t>(i)];
    }
    return Engine::TicksToSeconds(ticks);
}

std::string Replay::ToText() const
{
    Json out;
    out["format"] = FormatVersion;
    out["gameVersion"] = GameVersion;
    out["date"] = Date;
    out["practice"] = Practice;
    out["opponent"] = { { "name", OpponentName }, { "score", OpponentScore }, { "tier", OpponentTier } };
    out["end"] = { { "kind", std::string(EndKindName(End.Kind)) }, { "win", End.Win }, { "frame", End.Frame },
        { "clock", End.ClockSeconds } };
    // Kept as text because many JSON readers hold numbers as doubles, which lose digits above
    // 2^53. Padded to 16 digits: 255 is written as 00000000000000ff.
    out["digest"] = fmt::format("{:016x}", Digest);
    Json random = Json::array();
    for (const std::uint64_t word : RandomState) {
        random.push_back(fmt::format("{:016x}", word));
    }
    out["random"] = random;
    out["startTicks"] = StartTicks;
    out["startPhysicsTicks"] = StartPhysicsTicks;
    out["player"] = Player;
    out["frames"] = FramesToJson(Frames);
    Json presses = Json::array();
    for (const TimedPress& timed : Presses) {
        Json press = { { "frame", timed.Frame }, { "kind", std::string(PressKindName(timed.Press.Kind)) } };
        // Only a card press needs details: playback compares hero and star with the card it finds
        // at the slot. For the other kinds the name alone picks the button.
        if (timed.Press.Kind == Battle::PressKind::Card) {
            press["slot"] = timed.Press.Slot;
            press["hero"] = timed.Press.Hero;
            press["star"] = timed.Press.Star;
        }
        presses.push_back(press);
    }
    out["presses"] = presses;
    return out.dump(1) + "\n";
}

Replay Replay::FromText(const std::string& text)
{
    try {
        const Json in = Json::parse(text);
        Require(in.is_object(), "not a replay");
        // Checked before the other fields, so a file of another format is reported as such and not
        // as one with a missing key.
        Require(in.at("format").get<int>() == FormatVersion, "a replay of another format");
        Replay replay;
        replay.GameVersion = in.at("gameVersion").get<int>();
        replay.Date = in.at("date").get<std::string>();
        // Files from before the practice arena was kept hold only real matches.
        replay.Practice = in.value("practice", false);
        const Json& opponent = in.at("opponent");
        replay.OpponentName = opponent.at("name").get<std::string>();
        replay.OpponentScore = opponent.at("score").get<int>();
        replay.OpponentTier = opponent.at("tier").get<int>();
        const Json& end = in.at("end");
        replay.End.Kind = KindByName(EndNames, end.at("kind").get<std::string>());
        replay.End.Win = end.at("win").get<bool>();
        replay.End.Frame = end.at("frame").get<std::int64_t>();
        replay.End.ClockSeconds = end.at("clock").get<int>();
        replay.Digest = ParseHex(in.at("digest").get<std::string>());
        const Json& random = in.at("random");
        Require(
            random.is_array() && random.size() == replay.RandomState.size(), "the generator's state is not 4 words");
        for (std::size_t i = 0; i < replay.RandomState.size(); ++i) {
            replay.RandomState[i] = ParseHex(random.at(i).get<std::string>());
        }
        replay.StartTicks = in.at("startTicks").get<Engine::Ticks>();
        replay.StartPhysicsTicks = in.at("startPhysicsTicks").get<Engine::Ticks>();
        // Physics time may lag behind game time but not lead it; ReplayDriver::Prepare sets both
        // clocks from these values.
        Require(
            replay.StartTicks >= 0 && replay.StartPhysicsTicks >= 0 && replay.StartPhysicsTicks <= replay.StartTicks,
            "the start time is out of range");
        replay.Player = in.at("player");
        Require(replay.Player.is_object(), "the player's data is not an object");
        replay.Frames = FramesFromJson(in.at("frames"));
        const auto frameCount = static_cast<std::int64_t>(replay.Frames.size());
        // Both bounds are allowed: 0 is an end before any frame, and the frame count itself is an
        // end in the last one.
        Require(replay.End.Frame >= 0 && replay.End.Frame <= frameCount, "the end lies outside the frames");
        // Starting at 1 refuses a press at frame 0. Equal numbers are allowed, so several presses
        // can share a frame in their stored order: 3, 3, 7 passes, while 3, 7, 5 fails at the 5.
        // The driver waits for the next press's exact frame, so one out of order would block all
        // those behind it.
        std::int64_t previous = 1;
        for (const Json& entry : in.at("presses")) {
            TimedPress timed;
            timed.Frame = entry.at("frame").get<std::int64_t>();
            Require(timed.Frame >= previous && timed.Frame <= frameCount, "presses out of order or outside the frames");
            previous = timed.Frame;
            timed.Press.Kind = KindByName(PressNames, entry.at("kind").get<std::string>());
            if (timed.Press.Kind == Battle::PressKind::Card) {
                timed.Press.Slot = entry.at("slot").get<int>();
                timed.Press.Hero = entry.at("hero").get<int>();
                timed.Press.Star = entry.at("star").get<int>();
                // Only a negative slot is caught here; whether a card lies there is known only
                // during playback.
                Require(timed.Press.Slot >= 0, "a card press without a slot");
            }
            replay.Presses.push_back(timed);
        }
        return replay;
    } catch (const nlohmann::json::exception& failure) {
        // Missing keys, wrong types and broken JSON surface as the library's exceptions and are
        // converted here. Errors from Require are already ReplayFormatError and pass this handler
        // by.
        throw ReplayFormatError(failure.what());
    }
}

} // namespace Game::Replay
