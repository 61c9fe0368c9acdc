/*
 * Draws the account level bar either from the saved level, followed as an observer, or from a
 * counted sequence of frames after a result. Both ways end in SetLevel, which takes its values
 * from Describe. _attached mirrors the observer registration, and _counting keeps observer updates
 * from overwriting a count-up.
 */
#include "game/match/LevelView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/ChildPart.h"
#include "game/match/ExpCount.h"
#include "game/meta/AccountLevelRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/LevelRepository.h"
#include "game/save/UserDB.h"

#include <fmt/format.h>

namespace Game::Match {

LevelView::Bar LevelView::Describe(int level, int exp)
{
    Bar bar;
    bar.Level = level;
    if (Meta::AccountLevelRepository::IsMaxLevel(level)) {
        bar.Fill = 1.0f;
        bar.ExpText = Meta::StringRepository::Get(MaxLevelTextId);
        bar.IsMax = true;
        return bar;
    }
    const int need = Meta::AccountLevelRepository::GetNeedExp(level + 1);
    // With 30 of 120 the fill is 0.25 and the text "30/120"; a need of 0 or less gives an empty
    // bar instead of a division by zero.
    bar.Fill = exp == 0 || need <= 0 ? 0.0f : static_cast<float>(exp) / static_cast<float>(need);
    bar.ExpText = fmt::format("{}/{}", exp, need);
    return bar;
}

void LevelView::Awake()
{
    _levelSlider = &ChildPart<Engine::UI::Image>(*this, "ImageExpBg/ImageExp");
    _levelText = &ChildPart<Engine::UI::Text>(*this, "TextLevel");
    _expText = &ChildPart<Engine::UI::Text>(*this, "TextExp");
    View::Awake();
}

// A bar that was neither set nor started counting draws itself from the save, provided that is
// loaded.
void LevelView::Start()
{
    if (!_isSet && !_counting && Save::UserDB::IsLoaded()) {
        Set();
    }
}

// Attaches again after a disable and redraws, since changes made in between were not observed.
// Before the first Set or SetIncrease it stays detached.
void LevelView::WhenEnabled()
{
    Attach(NeedAttach && _isSet);
    if (_isSet && NeedAttach && !_counting) {
        SetLevel(Save::UserDB::Level().GetLevel(), Save::UserDB::Level().GetExp());
    }
}

void LevelView::WhenDisabled()
{
    View::WhenDisabled();
    // Cleared here because a count-up that is cut short never reaches the reset at its end.
    _counting = false;
    Attach(false);
    // A bar that does not follow the save jumps to the saved level, so it is not left on a
    // half-counted frame.
    if (_isSet && !NeedAttach) {
        SetLevel(Save::UserDB::Level().GetLevel(), Save::UserDB::Level().GetExp());
    }
}

void LevelView::OnDestroy()
{
    Attach(false);
}

void LevelView::UpdateStatus(Save::ObserverType type)
{
    if ((type == Save::ObserverType::AccountLevel || type == Save::ObserverType::ExpScore) && !_counting) {
        SetLevel(Save::UserDB::Level().GetLevel(), Save::UserDB::Level().GetExp());
    }
}

void LevelView::Set()
{
    _isSet = true;
    Attach(NeedAttach);
    SetLevel(Save::UserDB::Level().GetLevel(), Save::UserDB::Level().GetExp());
}

void LevelView::SetIncrease(int level, int exp, int addedExp)
{
    _isSet = true;
    // Ends an earlier count-up first, or two routines would draw over each other.
    StopAllRoutines();
    // Set before the start: a count of a single frame has no wait, and the routine may clear the
    // flag at once.
    _counting = true;
    StartRoutine(CountRoutine(level, exp, addedExp));
}

void LevelView::SetLevel(int level, int exp)
{
    const Bar bar = Describe(level, exp);
    _levelSlider->SetFillAmount(bar.Fill);
    _levelSlider->Sprite = bar.IsMax ? MaxFillSprite : FillSprite;
    _levelText->SetText(std::to_string(bar.Level));
    _expText->SetText(bar.ExpText);
}

Engine::Routine LevelView::CountRoutine(int level, int exp, int addedExp)
{
    for (const ExpFrame& frame : ExpCount(level, exp, addedExp)) {
        SetLevel(frame.Level, frame.Exp);
        if (frame.Seconds > 0) {
            co_await Wait(frame.Seconds);
        }
    }
    _counting = false;
}

// Keeps attaching and detaching paired: asking for the present state does nothing, so callers may
// repeat a call without registering twice.
void LevelView::Attach(bool isOn)
{
    if (isOn == _attached || !Save::UserDB::IsLoaded()) {
        return;
    }
    _attached = isOn;
    Save::LevelData& level = Save::UserDB::Level().Get();
    if (isOn) {
        level.Attach(*this);
    } else {
        level.Detach(*this);
    }
}

} // namespace Game::Match
