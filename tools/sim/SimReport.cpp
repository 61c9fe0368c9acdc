#include "SimReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Sim {

namespace {

// The nearest-rank percentile of sorted values.
int Percentile(const std::vector<int>& sorted, double share)
{
    if (sorted.empty()) {
        return 0;
    }
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::min(sorted.size(), std::max<std::size_t>(rank, 1)) - 1];
}

} // namespace

LevelSummary LevelSummary::Of(int aiLevel, const std::vector<MatchOutcome>& outcomes)
{
    LevelSummary summary;
    summary.AILevel = aiLevel;
    summary.Matches = static_cast<int>(outcomes.size());
    std::vector<int> seconds;
    long long mine = 0;
    long long yours = 0;
    long long threeStar = 0;
    for (const MatchOutcome& outcome : outcomes) {
        summary.Wins += outcome.Win ? 1 : 0;
        summary.KingKills += outcome.Reason == EndReason::KingKill ? 1 : 0;
        summary.TimeOuts += outcome.Reason == EndReason::TimeOut ? 1 : 0;
        summary.GiveUps += outcome.Reason == EndReason::GiveUp ? 1 : 0;
        seconds.push_back(outcome.Seconds);
        mine += outcome.SummonsMine;
        yours += outcome.SummonsYours;
        threeStar += outcome.ThreeStarMine;
    }
    if (summary.Matches == 0) {
        return summary;
    }
    const double n = summary.Matches;
    const double p = summary.Wins / n;
    constexpr double z = 1.959964;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    summary.WinLow = std::max(0.0, centre - half);
    summary.WinHigh = std::min(1.0, centre + half);
    std::sort(seconds.begin(), seconds.end());
    long long total = 0;
    for (const int s : seconds) {
        total += s;
    }
    summary.SecondsMean = static_cast<double>(total) / n;
    summary.SecondsP50 = Percentile(seconds, 0.5);
    summary.SecondsP90 = Percentile(seconds, 0.9);
    summary.SummonsMine = static_cast<double>(mine) / n;
    summary.SummonsYours = static_cast<double>(yours) / n;
    summary.ThreeStarShare = mine == 0 ? 0.0 : static_cast<double>(threeStar) / static_cast<double>(mine);
    return summary;
}

std::string Render(const std::vector<LevelSummary>& levels, Format format)
{
    std::string out;
    switch (format) {
    case Format::Table:
        out += fmt::format("{:>3} {:>7} {:>6} {:>15} {:>5} {:>8} {:>7} {:>8} {:>4} {:>4} {:>8} {:>8} {:>7}\n", "ai",
            "matches", "win%", "95% interval", "king", "time-out", "give-up", "len_mean", "p50", "p90", "sum_mine",
            "sum_opp", "3star%");
        for (const LevelSummary& l : levels) {
            out += fmt::format(
                "{:>3} {:>7} {:>6.1f} {:>15} {:>5} {:>8} {:>7} {:>8.1f} {:>4} {:>4} {:>8.1f} {:>8.1f} {:>7.1f}\n",
                l.AILevel, l.Matches, 100.0 * l.Wins / std::max(1, l.Matches),
                fmt::format("{:.1f}-{:.1f}", 100.0 * l.WinLow, 100.0 * l.WinHigh), l.KingKills, l.TimeOuts, l.GiveUps,
                l.SecondsMean, l.SecondsP50, l.SecondsP90, l.SummonsMine, l.SummonsYours, 100.0 * l.ThreeStarShare);
        }
        break;
    case Format::Csv:
        out += "ai_level,matches,wins,win_low,win_high,king_kills,time_outs,give_ups,seconds_mean,seconds_p50,"
               "seconds_p90,summons_mine,summons_opponent,three_star_share\n";
        for (const LevelSummary& l : levels) {
            out += fmt::format("{},{},{},{:.4f},{:.4f},{},{},{},{:.2f},{},{},{:.2f},{:.2f},{:.4f}\n", l.AILevel,
                l.Matches, l.Wins, l.WinLow, l.WinHigh, l.KingKills, l.TimeOuts, l.GiveUps, l.SecondsMean, l.SecondsP50,
                l.SecondsP90, l.SummonsMine, l.SummonsYours, l.ThreeStarShare);
        }
        break;
    case Format::Json:
        out += "[\n";
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const LevelSummary& l = levels[i];
            out += fmt::format(
                "  {{\"ai_level\": {}, \"matches\": {}, \"wins\": {}, \"win_low\": {:.4f}, "
                "\"win_high\": {:.4f}, \"king_kills\": {}, \"time_outs\": {}, \"give_ups\": {}, "
                "\"seconds_mean\": {:.2f}, \"seconds_p50\": {}, \"seconds_p90\": {}, "
                "\"summons_mine\": {:.2f}, \"summons_opponent\": {:.2f}, \"three_star_share\": {:.4f}}}{}\n",
                l.AILevel, l.Matches, l.Wins, l.WinLow, l.WinHigh, l.KingKills, l.TimeOuts, l.GiveUps, l.SecondsMean,
                l.SecondsP50, l.SecondsP90, l.SummonsMine, l.SummonsYours, l.ThreeStarShare,
                i + 1 < levels.size() ? "," : "");
        }
        out += "]\n";
        break;
    }
    return out;
}

} // namespace Sim
