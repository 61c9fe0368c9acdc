/*
 * Filters the statistics' timeline down to the moments worth a mark, places each along the
 * replay's length, adds one mark for the end and sorts the result by time.
 */
#include "game/replay/ReplayTimeline.h"

#include "game/replay/MatchStats.h"
#include "game/replay/Replay.h"

#include <algorithm>
#include <optional>

namespace Game::Replay {

namespace {

std::optional<TimelineMark::Kind> KindOf(const MatchStats::TimelineEntry& entry)
{
    using Moment = MatchStats::Moment;
    switch (entry.Kind) {
    case Moment::Summon:
        return TimelineMark::Kind::Summon;
    case Moment::Merge:
        return TimelineMark::Kind::Merge;
    case Moment::Spell:
        return TimelineMark::Kind::Spell;
    case Moment::Fever:
        return TimelineMark::Kind::Fever;
    case Moment::KingInvincible:
        // Entries exist for the start and the stop of the invincibility, and only the start gets a
        // mark. The explicit optional gives both branches a common type.
        return entry.Begins ? std::optional(TimelineMark::Kind::KingInvincible) : std::nullopt;
    case Moment::Press:
    case Moment::End:
        // The end comes from the replay, which knows a quit too.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::vector<TimelineMark> TimelineMark::Of(const Replay& replay, const MatchStats& stats)
{
    const double length = replay.Seconds();
    // In a replay of 120 s, a moment at 30 s lands at 0.25, and one at 121 s is held at 1. A
    // replay of no length puts everything at 0 instead of dividing by zero.
    const auto share = [length](double seconds) { return length > 0 ? std::clamp(seconds / length, 0.0, 1.0) : 0.0; };
    std::vector<TimelineMark> marks;
    for (const MatchStats::TimelineEntry& entry : stats.Timeline()) {
        if (const auto kind = KindOf(entry)) {
            marks.push_back(TimelineMark { *kind, entry.IsMine, entry.Seconds, share(entry.Seconds) });
        }
    }
    const double end = stats.GetEnd() ? stats.GetEnd()->Seconds : replay.SecondsAt(replay.End.Frame);
    // For the end mark, IsMine carries whether the player won.
    marks.push_back(TimelineMark { Kind::End, replay.End.Win, end, share(end) });
    // The stable sort keeps marks of the same second in their order, so the end, added last, stays
    // behind them.
    std::stable_sort(
        marks.begin(), marks.end(), [](const TimelineMark& a, const TimelineMark& b) { return a.Seconds < b.Seconds; });
    return marks;
}

} // namespace Game::Replay
