/*
 * Drives the match clock in a routine that ticks once a second until the battle is over. Each tick
 * asks MatchClock what falls on the current second, acts on it and updates the text. Restart sets
 * it going, and RecordTime hands the same count of seconds to the play-time record.
 */
#include "game/match/TimeView.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/match/MatchClock.h"
#include "game/match/MatchRecord.h"
#include "game/meta/BaseRepository.h"
#include "game/save/RecordRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/widgets/RequiredComponent.h"

namespace Game::Match {

void TimeView::Awake()
{
    _timeText = &UI::RequiredComponent<Engine::UI::Text>(*this, "a text");
    _timeText->SetText(StartText);
}

void TimeView::Restart()
{
    // A second routine would add to the same _totalSeconds and make the clock run double. The flag
    // is not cleared in this class, so one instance serves one match.
    if (_started) {
        return;
    }
    _started = true;
    StartRoutine(TimeCheckRoutine());
}

void TimeView::RecordTime()
{
    // MatchRecord also refuses once the player has left, so the time of an abandoned match is not
    // added.
    if (MatchRecord::Of(GetWorld()).TakePlayTime()) {
        Save::UserDB::Record().AddRecord(Save::RecordType::PlayTime, _totalSeconds);
    }
}

Engine::Routine TimeView::TimeCheckRoutine()
{
    const int fever = Meta::BaseRepository::GetFeverModeTime();
    const int timeOut = Meta::BaseRepository::GetGameOverTime();
    // Tested again after each wait, so a match that ends elsewhere stops the clock at the next
    // tick. A time-out breaks out of the switch only: the text is still updated and one more
    // second passes before this test.
    while (!Battle::BattleManager::IsGameOver(GetWorld())) {
        switch (MatchClock::At(_totalSeconds, fever, timeOut)) {
        case MatchClock::Moment::Fever:
            StartFiverMode();
            break;
        case MatchClock::Moment::TimeOut:
            GameOver();
            break;
        case MatchClock::Moment::None:
            break;
        }
        _timeText->SetText(MatchClock::Display(_totalSeconds));
        co_await Wait(1.0);
        // Raised after the wait, so second 0 is checked and shown as well.
        ++_totalSeconds;
    }
}

void TimeView::StartFiverMode()
{
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::TimeAttack);
        // The result popup stops it when the match ends.
        sound->PlayBg(UI::BgSound::Fever);
    }
    if (Battle::BattleManager* manager = Battle::BattleManager::Instance(GetWorld())) {
        manager->SetFeverMode();
    }
    _timeText->Color = { 1.0f, 0.0f, 0.0f, 1.0f };
}

void TimeView::GameOver()
{
    if (Battle::BattleManager* manager = Battle::BattleManager::Instance(GetWorld())) {
        // When time runs out, the winner is whatever CharacterHolder answers at this moment.
        manager->GameOver(Battle::CharacterHolder::Instance(GetWorld()).AmIWin(), true);
    }
}

} // namespace Game::Match
