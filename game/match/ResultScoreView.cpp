/*
 * Shows the score change of a result and counts the score text from start to end in a routine. Set
 * starts the count; disabling the view writes the stored score over whatever number the count had
 * reached.
 */
#include "game/match/ResultScoreView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/match/ChildPart.h"
#include "game/meta/NumberText.h"
#include "game/save/LevelRepository.h"
#include "game/save/UserDB.h"

namespace Game::Match {

void ResultScoreView::Awake()
{
    _scoreText = &ChildPart<Engine::UI::Text>(*this, "TextScore");
    _scoreGainText = &ChildPart<Engine::UI::Text>(*this, "TextScoreGain");
    _rankDownObj = &ChildObject(*this, "TextRankDown_806");
    View::Awake();
}

void ResultScoreView::WhenDisabled()
{
    View::WhenDisabled();
    // The view can be disabled while no save is loaded, and there is then no score to read.
    if (Save::UserDB::IsLoaded()) {
        _scoreText->SetText(Meta::FormatThousands(Save::UserDB::Level().GetScore()));
    }
}

void ResultScoreView::Set(const ScoreChange& score)
{
    _scoreGainText->SetText(score.GainText());
    _rankDownObj->SetActive(score.RankDown);
    // A count left from an earlier Set would write to the same text in turn with the new one.
    StopAllRoutines();
    StartRoutine(CountRoutine(score));
}

// Takes the change by value, because the routine outlives the call to Set and the caller's object
// may be a temporary.
Engine::Routine ResultScoreView::CountRoutine(ScoreChange score)
{
    const double step = score.StepSeconds();
    for (const int shown : score.Counts()) {
        _scoreText->SetText(Meta::FormatThousands(shown));
        // The step is 0 when start and end are equal; the single number is then shown without a
        // wait.
        if (step > 0) {
            co_await Wait(step);
        }
    }
}

} // namespace Game::Match
