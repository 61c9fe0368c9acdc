/*
 * Lays out a match as fixed-width text in one memory buffer. The replay supplies the opponent and
 * how the match ended, while the gathered statistics supply the tables and the timeline. Both
 * inputs are only read, so they must belong to the same match for the report to agree with itself.
 */
#include "game/replay/ReplayReport.h"

#include "game/replay/MatchStats.h"
#include "game/replay/Replay.h"

#include <fmt/format.h>

#include <iterator>
#include <utility>

namespace Game::Replay {

namespace {

const char* SideName(bool isMine)
{
    return isMine ? "mine" : "yours";
}

// A quit is timed by its recorded frame alone. Other endings take the time the statistics saw, and
// fall back to the frame when they hold no end.
std::string EndLine(const Replay& replay, const MatchStats& stats)
{
    const ReplayEnd& end = replay.End;
    if (end.Kind == ReplayEndKind::Quit) {
        return fmt::format(
            "gave up and left at {:.1f} s ({} s on the clock)", replay.SecondsAt(end.Frame), end.ClockSeconds);
    }
    const double at = stats.GetEnd() ? stats.GetEnd()->Seconds : replay.SecondsAt(end.Frame);
    return fmt::format("{} by {} at {:.1f} s ({} s on the clock)", end.Win ? "win" : "loss",
        end.Kind == ReplayEndKind::TimeOut ? "time-out" : "King kill", at, end.ClockSeconds);
}

// Writes one line of the report.
struct Lines {
    // A reference, so the const call operator can still append to the caller's buffer, which must
    // outlive this object.
    fmt::memory_buffer& Out;

    template <typename... Args> void operator()(fmt::format_string<Args...> format, Args&&... args) const
    {
        fmt::format_to(std::back_inserter(Out), format, std::forward<Args>(args)...);
        Out.push_back('\n');
    }
};

} // namespace

std::string RenderReport(const Replay& replay, const MatchStats& stats)
{
    fmt::memory_buffer out;
    const Lines line { out };
    line("match of {} against {} (score {}, tier {})", replay.Date, replay.OpponentName, replay.OpponentScore,
        replay.OpponentTier);
    line("end: {}", EndLine(replay, stats));
    // The fever time is optional: a match without one gets no line at all.
    if (stats.FeverAt()) {
        line("fever from {:.1f} s", *stats.FeverAt());
    }
    line("");
    // The widths here must match those of the row format below, column by column, or the headings
    // drift away from their figures.
    line("{:<6} {:>7} {:>6} {:>6} {:>6} {:>10} {:>10} {:>10} {:>10} {:>10}", "side", "summons", "3-star", "merges",
        "cards", "king dealt", "king taken", "other", "fever", "invincible");
    for (const bool isMine : { true, false }) {
        const MatchStats::SideLine& side = stats.Side(isMine);
        line("{:<6} {:>7} {:>6} {:>6} {:>6} {:>10.1f} {:>10.1f} {:>10.1f} {:>10.1f} {:>10}", SideName(isMine),
            side.Summons, side.ThreeStars, side.Merges, side.CardsPlayed, side.KingDealt, side.KingTaken,
            side.OtherDealt, side.FeverDealt, side.KingInvincibleUses);
    }
    line("");
    line("{:<6} {:>5} {:>7} {:>11} {:>10} {:>10} {:>6} {:>13}", "side", "hero", "summons", "by star", "dealt", "taken",
        "deaths", "skills by star");
    // The key is a pair of side and hero id, so a hero fielded by both sides gets two rows.
    for (const auto& [key, hero] : stats.Heroes()) {
        line("{:<6} {:>5} {:>7} {:>11} {:>10.1f} {:>10.1f} {:>6} {:>13}", SideName(key.first), key.second, hero.Summons,
            fmt::format("{}/{}/{}", hero.SummonsByStar[1], hero.SummonsByStar[2], hero.SummonsByStar[3]), hero.Dealt,
            hero.Taken, hero.Deaths,
            fmt::format("{}/{}/{}", hero.SkillFiresByStar[1], hero.SkillFiresByStar[2], hero.SkillFiresByStar[3]));
    }
    // The spell table, its heading and its blank line are left out together when no spell was
    // cast.
    if (!stats.Spells().empty()) {
        line("");
        line("{:<6} {:>5} {:>5} {:>7} {:>10} {:>10} {:>9}", "side", "spell", "casts", "targets", "value", "damage",
            "freeze s");
        for (const auto& [key, spell] : stats.Spells()) {
            line("{:<6} {:>5} {:>5} {:>7} {:>10.1f} {:>10.1f} {:>9.1f}", SideName(key.first), key.second, spell.Casts,
                spell.Targets, spell.Value, spell.Damage, spell.FreezeSeconds);
        }
    }
    line("");
    line("timeline:");
    for (const MatchStats::TimelineEntry& entry : stats.Timeline()) {
        // The text goes in as an argument, so braces inside it are printed as they are. A time of
        // 83.456 becomes "83.46", padded to seven characters so the points line up.
        line("{:>7.2f}  {}", entry.Seconds, entry.Text);
    }
    return fmt::to_string(out);
}

} // namespace Game::Replay
