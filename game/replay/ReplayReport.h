#pragma once

#include <string>

namespace Game::Replay {

class MatchStats;
struct Replay;

// The post-match summary of a replayed match as text: the end, each side's figures,
// damage dealt and taken by each hero kind and King, the spells with their damage and
// freeze seconds, fever's share, and the timeline.
std::string RenderReport(const Replay& replay, const MatchStats& stats);

} // namespace Game::Replay
