/*
 * Condenses match outcomes into one summary per AI level and prints the summaries as a text table,
 * CSV or JSON. LevelSummary::Of counts and adds up the outcomes, turns the totals into means,
 * shares and percentiles, then has SumHeroes fill in the hero and spell figures. Render hands
 * finished summaries to one of three writers, which change nothing in them. Each writer lists its
 * fields by hand, so a new figure has to be added to each one that should show it.
 */
#include "SimReport.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Sim {

namespace {

// The nearest-rank percentile of sorted values.
int Percentile(const std::vector<int>& sorted, double share)
{
    if (sorted.empty()) {
        return 0;
    }
    // The rank is share * count rounded up, held within 1 and the count, then lowered by one to
    // make an index. Seven values at 0.5 give rank 4, the middle one; four values give rank 2, the
    // lower of the middle pair. The result is always a value that occurred, never an average.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::min(sorted.size(), std::max<std::size_t>(rank, 1)) - 1];
}

const char* SideName(bool isMine)
{
    return isMine ? "mine" : "opp";
}

// Anything but a win for the player counts as a win for the opponent, including a give-up or a
// match stopped without a result. The two sides' wins therefore add up to the number of matches.
bool SideWon(const MatchOutcome& outcome, bool isMine)
{
    return outcome.Win == isMine;
}

// Works in two passes: the PerMatch and PerCast fields first hold plain sums, then are divided in
// place. summary.Matches must be set beforehand, since it is the divisor.
void SumHeroes(LevelSummary& summary, const std::vector<MatchOutcome>& outcomes)
{
    std::set<int> fielded;
    std::set<int> fired;
    std::array<int, 2> sideWins {};
    for (const MatchOutcome& outcome : outcomes) {
        fired.insert(outcome.FiredSkills.begin(), outcome.FiredSkills.end());
        fielded.insert(outcome.FieldedSkills.begin(), outcome.FieldedSkills.end());
        for (const bool isMine : { true, false }) {
            sideWins[isMine ? 0 : 1] += SideWon(outcome, isMine) ? 1 : 0;
            for (const int hero : isMine ? outcome.DeckMine : outcome.DeckYours) {
                // Decks decide Matches and Wins, so a hero that was in the deck but never summoned
                // still gets a line and counts.
                HeroSummary& line = summary.Heroes[{ isMine, hero }];
                ++line.Matches;
                line.Wins += SideWon(outcome, isMine) ? 1 : 0;
            }
        }
        for (const auto& [key, use] : outcome.Heroes) {
            // A hero that appears in the match statistics but in no deck gets a line too, with
            // Matches left at 0; the ratios below allow for that.
            HeroSummary& line = summary.Heroes[key];
            line.SummonsPerMatch += use.Summons;
            line.DamagePerMatch += use.Damage;
            line.DeathsPerMatch += use.Deaths;
            for (std::size_t star = 0; star < 3; ++star) {
                line.SkillFiresByStar[star] += use.SkillFiresByStar[star];
            }
        }
        for (const auto& [key, use] : outcome.Spells) {
            SpellSummary& line = summary.Spells[key];
            line.CastsPerMatch += use.Casts;
            line.ValuePerCast += use.Value;
        }
    }
    // The averages run over all matches of the level, not just those with the hero: 6 summons in 2
    // of 10 matches give 0.6. SkillFiresByStar is not divided and stays a total.
    const double n = std::max(1, summary.Matches);
    for (auto& [key, line] : summary.Heroes) {
        line.SummonsPerMatch /= n;
        line.DamagePerMatch /= n;
        line.DeathsPerMatch /= n;
        // Compares the side's win rate with this hero in the deck to its overall win rate. If the
        // side won 5 of 10 matches, and 3 of the 4 with the hero, the result is 0.75 / 0.5 = 1.5;
        // above 1 means it won more often with the hero. A side without wins gets 0 instead of a
        // division by zero.
        const double sideRate = sideWins[key.first ? 0 : 1] / n;
        const double withHero = line.Matches == 0 ? 0.0 : static_cast<double>(line.Wins) / line.Matches;
        line.WinningDeckPresence = sideRate == 0 ? 0.0 : withHero / sideRate;
    }
    for (auto& [key, line] : summary.Spells) {
        // The value must be divided first, while CastsPerMatch still holds the total casts. With
        // 20 casts worth 300 over 10 matches this gives 15 per cast, and the next line gives 2
        // casts per match.
        line.ValuePerCast = line.CastsPerMatch == 0 ? 0.0 : line.ValuePerCast / line.CastsPerMatch;
        line.CastsPerMatch /= n;
    }
    // Both inputs must be sorted, which std::set guarantees. Fielded {3, 5, 8} and fired {5, 9}
    // leave {3, 8}. A single fire in any match of the level takes a skill off the list.
    std::set_difference(fielded.begin(), fielded.end(), fired.begin(), fired.end(),
        std::inserter(summary.NeverFired, summary.NeverFired.end()));
}

// Ids are joined with spaces, not commas, so that the list stays a single field in the CSV.
std::string NeverFiredText(const std::set<int>& skills)
{
    return skills.empty() ? std::string("none") : fmt::format("{}", fmt::join(skills, " "));
}

std::string TableOf(const std::vector<LevelSummary>& levels)
{
    // The widths here must match those in the row format below, or the headings drift away from
    // their columns.
    std::string out = fmt::format(
        "{:>3} {:>7} {:>6} {:>15} {:>5} {:>8} {:>7} {:>8} {:>4} {:>4} {:>8} {:>8} {:>7} {:>7} {:>7} {:>7} {:>7}\n",
        "ai", "matches", "win%", "95% interval", "king", "time-out", "give-up", "len_mean", "p50", "p90", "sum_mine",
        "sum_opp", "3star%", "mrg_me", "mrg_opp", "stalls", "inv_me");
    for (const LevelSummary& l : levels) {
        out += fmt::format("{:>3} {:>7} {:>6.1f} {:>15} {:>5} {:>8} {:>7} {:>8.1f} {:>4} {:>4} {:>8.1f} {:>8.1f} "
                           "{:>7.1f} {:>7.1f} {:>7.1f} {:>7.2f} {:>7.2f}\n",
            l.AILevel, l.Matches, 100.0 * l.Wins / std::max(1, l.Matches),
            fmt::format("{:.1f}-{:.1f}", 100.0 * l.WinLow, 100.0 * l.WinHigh), l.KingKills, l.TimeOuts, l.GiveUps,
            l.SecondsMean, l.SecondsP50, l.SecondsP90, l.SummonsMine, l.SummonsYours, 100.0 * l.ThreeStarShare,
            l.MergesMine, l.MergesYours, l.FullRowStalls, l.InvincibleMine);
    }
    for (const LevelSummary& l : levels) {
        out += fmt::format("\nai {}: heroes (per match; skill fires by star over all matches)\n", l.AILevel);
        out += fmt::format("  {:<4} {:>5} {:>6} {:>8} {:>9} {:>7} {:>11} {:>9}\n", "side", "hero", "decks", "summons",
            "damage", "deaths", "fires 1/2/3", "win-deck");
        for (const auto& [key, h] : l.Heroes) {
            out += fmt::format("  {:<4} {:>5} {:>6} {:>8.2f} {:>9.1f} {:>7.2f} {:>11} {:>9.2f}\n", SideName(key.first),
                key.second, h.Matches, h.SummonsPerMatch, h.DamagePerMatch, h.DeathsPerMatch,
                fmt::format("{}/{}/{}", h.SkillFiresByStar[0], h.SkillFiresByStar[1], h.SkillFiresByStar[2]),
                h.WinningDeckPresence);
        }
        for (const auto& [key, s] : l.Spells) {
            out += fmt::format("  spell {} of {}: {:.2f} casts per match, value {:.1f} per cast\n", key.second,
                SideName(key.first), s.CastsPerMatch, s.ValuePerCast);
        }
        out += fmt::format("  opponent King invincibility uses per match: {:.2f}\n", l.InvincibleYours);
        out += fmt::format("  skills that never fired: {}\n", NeverFiredText(l.NeverFired));
    }
    return out;
}

// One row per level with the level-wide figures only; heroes and spells appear just in the table
// and the JSON. The values must follow the order of the header names.
std::string CsvOf(const std::vector<LevelSummary>& levels)
{
    std::string out = "ai_level,matches,wins,win_low,win_high,king_kills,time_outs,give_ups,seconds_mean,seconds_p50,"
                      "seconds_p90,summons_mine,summons_opponent,three_star_share,merges_mine,merges_opponent,"
                      "full_row_stalls,invincible_mine,invincible_opponent,never_fired\n";
    for (const LevelSummary& l : levels) {
        out += fmt::format("{},{},{},{:.4f},{:.4f},{},{},{},{:.2f},{},{},{:.2f},{:.2f},{:.4f},{:.2f},{:.2f},{:.2f},{:."
                           "2f},{:.2f},{}\n",
            l.AILevel, l.Matches, l.Wins, l.WinLow, l.WinHigh, l.KingKills, l.TimeOuts, l.GiveUps, l.SecondsMean,
            l.SecondsP50, l.SecondsP90, l.SummonsMine, l.SummonsYours, l.ThreeStarShare, l.MergesMine, l.MergesYours,
            l.FullRowStalls, l.InvincibleMine, l.InvincibleYours, NeverFiredText(l.NeverFired));
    }
    return out;
}

// Rounded as the other formats print, so the output stays the same on every machine.
double Round(double value, int digits)
{
    // With 2 digits, 0.127 becomes 12.7, rounds to 13 and comes back as 0.13. Halves round away
    // from zero.
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

std::string JsonOf(const std::vector<LevelSummary>& levels)
{
    // The ordered variant keeps keys in the order they are written here; plain nlohmann::json
    // would sort them by name.
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const LevelSummary& l : levels) {
        nlohmann::ordered_json heroes = nlohmann::ordered_json::array();
        for (const auto& [key, h] : l.Heroes) {
            // A braced list becomes a JSON object only while each element is a pair that starts
            // with a string. One element of another shape would turn the whole entry into an
            // array.
            heroes.push_back({ { "side", SideName(key.first) }, { "hero", key.second }, { "decks", h.Matches },
                { "summons", Round(h.SummonsPerMatch, 2) }, { "damage", Round(h.DamagePerMatch, 1) },
                { "deaths", Round(h.DeathsPerMatch, 2) }, { "skill_fires_by_star", h.SkillFiresByStar },
                { "winning_deck_presence", Round(h.WinningDeckPresence, 2) } });
        }
        nlohmann::ordered_json spells = nlohmann::ordered_json::array();
        for (const auto& [key, s] : l.Spells) {
            spells.push_back({ { "side", SideName(key.first) }, { "spell", key.second },
                { "casts_per_match", Round(s.CastsPerMatch, 2) }, { "value_per_cast", Round(s.ValuePerCast, 1) } });
        }
        // Unlike the other two formats, never_fired is a real array of ids here, and empty when
        // there are none, not the word "none".
        all.push_back({ { "ai_level", l.AILevel }, { "matches", l.Matches }, { "wins", l.Wins },
            { "win_low", Round(l.WinLow, 4) }, { "win_high", Round(l.WinHigh, 4) }, { "king_kills", l.KingKills },
            { "time_outs", l.TimeOuts }, { "give_ups", l.GiveUps }, { "seconds_mean", Round(l.SecondsMean, 2) },
            { "seconds_p50", l.SecondsP50 }, { "seconds_p90", l.SecondsP90 },
            { "summons_mine", Round(l.SummonsMine, 2) }, { "summons_opponent", Round(l.SummonsYours, 2) },
            { "three_star_share", Round(l.ThreeStarShare, 4) }, { "merges_mine", Round(l.MergesMine, 2) },
            { "merges_opponent", Round(l.MergesYours, 2) }, { "full_row_stalls", Round(l.FullRowStalls, 2) },
            { "invincible_mine", Round(l.InvincibleMine, 2) }, { "invincible_opponent", Round(l.InvincibleYours, 2) },
            { "heroes", heroes }, { "spells", spells }, { "never_fired", l.NeverFired } });
    }
    return all.dump(2) + "\n";
}

} // namespace

// The caller has to pass outcomes of one level only: aiLevel is just stored, and not compared with
// the level in each outcome.
LevelSummary LevelSummary::Of(int aiLevel, const std::vector<MatchOutcome>& outcomes)
{
    LevelSummary summary;
    summary.AILevel = aiLevel;
    summary.Matches = static_cast<int>(outcomes.size());
    std::vector<int> seconds;
    // Totals are kept as wide integers, so long runs do not overflow an int and nothing is rounded
    // before the final division.
    long long mine = 0;
    long long yours = 0;
    long long threeStar = 0;
    long long mergesMine = 0;
    long long mergesYours = 0;
    long long stalls = 0;
    long long invincibleMine = 0;
    long long invincibleYours = 0;
    for (const MatchOutcome& outcome : outcomes) {
        summary.Wins += outcome.Win ? 1 : 0;
        summary.KingKills += outcome.Reason == EndReason::KingKill ? 1 : 0;
        summary.TimeOuts += outcome.Reason == EndReason::TimeOut ? 1 : 0;
        summary.GiveUps += outcome.Reason == EndReason::GiveUp ? 1 : 0;
        seconds.push_back(outcome.Seconds);
        mine += outcome.SummonsMine;
        yours += outcome.SummonsYours;
        threeStar += outcome.ThreeStarMine;
        mergesMine += outcome.MergesMine;
        mergesYours += outcome.MergesYours;
        stalls += outcome.FullRowsYours;
        invincibleMine += outcome.InvincibleMine;
        invincibleYours += outcome.InvincibleYours;
    }
    // Without matches the divisions below would be 0 / 0, so the summary goes back with its counts
    // at zero and no hero or spell lines.
    if (summary.Matches == 0) {
        return summary;
    }
    const double n = summary.Matches;
    const double p = summary.Wins / n;
    constexpr double z = 1.959964;
    // This is the Wilson score interval for the win rate at 95 percent. It stays useful for few
    // matches and for rates near 0 or 1: 10 wins of 10 give about 0.72 to 1, where the simple p
    // plus or minus z standard errors would have no width at all. The clamps below keep rounding
    // errors from leaving the range 0 to 1.
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    summary.WinLow = std::max(0.0, centre - half);
    summary.WinHigh = std::min(1.0, centre + half);
    // Percentile expects ascending values and does not sort them itself.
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
    // A share of the player's summons, not a figure per match: 12 three-stars over 80 summons give
    // 0.15.
    summary.ThreeStarShare = mine == 0 ? 0.0 : static_cast<double>(threeStar) / static_cast<double>(mine);
    summary.MergesMine = static_cast<double>(mergesMine) / n;
    summary.MergesYours = static_cast<double>(mergesYours) / n;
    summary.FullRowStalls = static_cast<double>(stalls) / n;
    summary.InvincibleMine = static_cast<double>(invincibleMine) / n;
    summary.InvincibleYours = static_cast<double>(invincibleYours) / n;
    SumHeroes(summary, outcomes);
    return summary;
}

// The empty string at the end is returned only for a value that matches none of the three cases.
std::string Render(const std::vector<LevelSummary>& levels, Format format)
{
    switch (format) {
    case Format::Table:
        return TableOf(levels);
    case Format::Csv:
        return CsvOf(levels);
    case Format::Json:
        return JsonOf(levels);
    }
    return {};
}

} // namespace Sim
