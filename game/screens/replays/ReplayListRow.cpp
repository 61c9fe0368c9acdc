/*
 * Shows one kept match in a cell that may be bound to different matches over time. Set rewrites
 * the texts, the result's colour and the badge, so nothing of the earlier match remains. The
 * button's handler is added at the first Set and calls whatever _watch holds at the press.
 */
#include "game/screens/replays/ReplayListRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/match/ChildPart.h"
#include "game/meta/StringRepository.h"
#include "game/replay/ReplayTexts.h"

namespace Screens {

namespace {

using Game::Match::ChildObject;
using Game::Match::ChildPart;
using Game::Replay::ReplayOutcome;
namespace Texts = Game::Replay::ReplayTexts;

int OutcomeText(ReplayOutcome outcome)
{
    switch (outcome) {
    case ReplayOutcome::Win:
        return Texts::Win;
    case ReplayOutcome::Loss:
        return Texts::Loss;
    case ReplayOutcome::GaveUp:
        return Texts::GaveUp;
    }
    // Reached only by a value outside the three cases, which then reads as a loss.
    return Texts::Loss;
}

Engine::Color OutcomeColour(ReplayOutcome outcome)
{
    // Giving up shares the loss colour; only the text tells the two apart.
    return outcome == ReplayOutcome::Win ? Engine::Color { 0.55f, 0.92f, 0.45f, 1.0f }
                                         : Engine::Color { 1.0f, 0.52f, 0.45f, 1.0f };
}

} // namespace

void ReplayListRow::Set(const Game::Replay::ReplayListing& listing, std::function<void()> watch)
{
    _watch = std::move(watch);
    // Without this flag each binding would add a handler, and a cell bound three times would call
    // _watch three times for one press.
    if (!_wired) {
        // A recycled cell keeps its one handler; what it watches follows the binding.
        ChildPart<Engine::UI::Button>(*this, "ButtonWatch").OnClick.Add([this] {
            if (_watch) {
                _watch();
            }
        });
        _wired = true;
    }
    ChildPart<Engine::UI::Text>(*this, "TextOpponent")
        .SetText(Meta::StringRepository::GetWithFormat(Texts::Against, listing.Opponent));
    auto& result = ChildPart<Engine::UI::Text>(*this, "TextResult");
    result.SetText(Meta::StringRepository::Get(OutcomeText(listing.Outcome)));
    result.Color = OutcomeColour(listing.Outcome);
    ChildPart<Engine::UI::Text>(*this, "TextDate").SetText(Game::Replay::ReplayListing::ShortDate(listing.Date));
    ChildObject(*this, "Practice").SetActive(listing.Practice);
}

} // namespace Screens
