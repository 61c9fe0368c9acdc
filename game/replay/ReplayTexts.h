/*
 * Compile-time ids by which the replay screens name their texts, so no wording stands in the code.
 * They run without a gap from 2301 to 2333, and one more is borrowed from another range.
 */
#pragma once

namespace Game::Replay::ReplayTexts {

// Text ids of the replay list, the viewer's controls and its summary.
inline constexpr int Title = 2301;
inline constexpr int Empty = 2302;
// Win, Loss and GaveUp follow the order of ReplayOutcome.
inline constexpr int Win = 2303;
inline constexpr int Loss = 2304;
inline constexpr int GaveUp = 2305;
inline constexpr int Against = 2306;
inline constexpr int Watch = 2307;
inline constexpr int NoLongerPlays = 2308;
inline constexpr int Summary = 2309;
inline constexpr int Hero = 2310;
inline constexpr int Summons = 2311;
inline constexpr int Dealt = 2312;
inline constexpr int Taken = 2313;
inline constexpr int Deaths = 2314;
inline constexpr int You = 2315;
inline constexpr int Opponent = 2316;
inline constexpr int Merges = 2317;
inline constexpr int ThreeStars = 2318;
inline constexpr int KingDealt = 2319;
inline constexpr int KingTaken = 2320;
inline constexpr int FeverShare = 2321;
inline constexpr int Invincible = 2322;
inline constexpr int FrozenSeconds = 2323;
inline constexpr int WatchAgain = 2324;
inline constexpr int Back = 2325;
// The six Mark ids follow the order of TimelineMark::Kind: Summon is 0 and 2326, End is 5 and
// 2331. Reordering either list breaks that match.
inline constexpr int MarkSummon = 2326;
inline constexpr int MarkMerge = 2327;
inline constexpr int MarkSpell = 2328;
inline constexpr int MarkFever = 2329;
inline constexpr int MarkInvincible = 2330;
inline constexpr int MarkEnd = 2331;
inline constexpr int Paused = 2332;
inline constexpr int EndAt = 2333;
// Shared with the practice arena.
inline constexpr int Practice = 2101;

} // namespace Game::Replay::ReplayTexts
