#include "game/replay/ReplayRecorder.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/session/PlayerPresses.h"
#include "game/match/MatchRecord.h"
#include "game/match/TimeView.h"
#include "game/match/practice/PracticeArena.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/meta/BotMeta.h"
#include "game/replay/PlayerSnapshot.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveRepository.h"
#include "game/services/ServiceHub.h"

#include <spdlog/spdlog.h>

namespace Game::Replay {

namespace {

// Hears the end of the match among the battle's events.
class EndWatch final : public Battle::IBattleEvents {
public:
    std::function<void(bool, bool)> OnGameOver;

    void Spawned(Battle::UnitTag, int, int, int, float, float) override { }
    void Hit(Battle::UnitTag, Battle::DamageType, float, float) override { }
    void Missed(Battle::UnitTag) override { }
    void Healed(Battle::UnitTag, float, float) override { }
    void SkillFired(Battle::UnitTag, int) override { }
    void BuffChanged(Battle::UnitTag, Meta::SkillType, int, bool, int) override { }
    void Frozen(Battle::UnitTag, float) override { }
    void Died(Battle::UnitTag, bool) override { }
    void KingInvincible(bool, bool) override { }
    void GameOver(bool isWin, bool isForceOver) override { OnGameOver(isWin, isForceOver); }
};

} // namespace

struct ReplayRecorder::Recording {
    ::Game::Replay::Replay Replay;
    BattleDigest Digest;
    EndWatch End;
    std::int64_t StartFrameCount = 0;
    Engine::Ticks LastNow = 0;
    std::optional<Engine::Ticks> GameOverAt;
    bool Ended = false;
    bool Finishing = false;
    // A practice restart was pressed and its scene is not built yet.
    bool Restarting = false;
};

ReplayRecorder::ReplayRecorder(Engine::World& world)
    : System(world)
{
}

ReplayRecorder::~ReplayRecorder() = default;

ReplayRecorder& ReplayRecorder::Of(Engine::World& world)
{
    return world.GetSystem<ReplayRecorder>();
}

void ReplayRecorder::Enable(ReplayFolder folder)
{
    _folder = std::move(folder);
    Engine::World& world = GetWorld();
    _pressToken = world.GetSystem<Battle::PlayerPresses>().Pressed.Add(
        [this](const Battle::PlayerPress& press) { Pressed(press); });
    _backToken = world.GetSystem<Engine::UI::EventSystem>().BackPressed.Add(
        [this] { Pressed(Battle::PlayerPress { Battle::PressKind::Back }); });
}

bool ReplayRecorder::IsRestarting() const
{
    return _recording != nullptr && !_recording->Ended && _recording->Restarting;
}

void ReplayRecorder::BeginMatch()
{
    if (!_folder) {
        return;
    }
    // A practice restart builds the scene again within the match it belongs to, which a
    // replay presses again: the recording goes on.
    if (IsRestarting()) {
        _recording->Restarting = false;
        return;
    }
    // A match that ended is kept even when the next one comes before its aftermath is over.
    if (_recording != nullptr && _recording->Ended) {
        Finish();
    }
    Stop();
    Engine::World& world = GetWorld();
    // The tutorial's match is led by a lesson that starts in the lobby, before the battle
    // scene, so a replay from the battle scene could not press its steps: it is not kept.
    if (Match::TutorialManager::Instance(world) != nullptr) {
        return;
    }
    _recording = std::make_unique<Recording>();
    Recording& recording = *_recording;
    Replay& replay = recording.Replay;
    replay.GameVersion = Services::ServiceHub::Of(world).Settings().VersionCode;
    Save::PlayerState& player = Save::PlayerState::Current();
    replay.Date = player.GetClock().GetNow().ToIso();
    // A practice battle reads the arena's scratch player, never the saved one.
    const Save::SaveData* practice = Match::PracticeArena::Of(world).Copy();
    replay.Practice = practice != nullptr;
    replay.Player = PlayerSnapshot::Take(practice != nullptr ? *practice : player.GetSaveRepository().GetSaveData());
    replay.RandomState = world.GetRandom().GetState();
    replay.StartTicks = world.GetClock().FrameNow();
    replay.StartPhysicsTicks = world.GetClock().PhysicsNow();
    recording.StartFrameCount = world.GetClock().FrameCount();
    recording.LastNow = replay.StartTicks;
    recording.End.OnGameOver = [this](bool isWin, bool isForceOver) { Ended(isWin, isForceOver); };
    auto& events = world.GetSystem<Battle::BattleEvents>();
    events.Watch(recording.Digest);
    events.Watch(recording.End);
}

std::int64_t ReplayRecorder::FrameIndex() const
{
    return GetWorld().GetClock().FrameCount() - _recording->StartFrameCount;
}

int ReplayRecorder::ClockSeconds() const
{
    Battle::BattleManager* manager = Battle::BattleManager::Instance(GetWorld());
    const auto* clock = manager == nullptr ? nullptr : dynamic_cast<const Match::TimeView*>(manager->Flow.TimeView);
    return clock == nullptr ? 0 : clock->TotalSeconds();
}

void ReplayRecorder::Pressed(const Battle::PlayerPress& press)
{
    if (_recording == nullptr || _recording->Ended) {
        return;
    }
    _recording->Replay.Presses.push_back(TimedPress { FrameIndex(), press });
    _recording->Restarting = _recording->Restarting || press.Kind == Battle::PressKind::PracticeRestart;
    if (press.Kind == Battle::PressKind::Quit) {
        _recording->Ended = true;
        _recording->Replay.End = ReplayEnd { ReplayEndKind::Quit, false, FrameIndex(), ClockSeconds() };
    }
}

void ReplayRecorder::Ended(bool isWin, bool isForceOver)
{
    Recording& recording = *_recording;
    if (recording.Ended) {
        return;
    }
    recording.Ended = true;
    recording.GameOverAt = GetWorld().GetClock().FrameNow();
    recording.Replay.End = ReplayEnd { isForceOver ? ReplayEndKind::TimeOut : ReplayEndKind::KingKill, isWin,
        FrameIndex(), ClockSeconds() };
}

void ReplayRecorder::OnInput()
{
    if (_recording == nullptr) {
        return;
    }
    Recording& recording = *_recording;
    Engine::World& world = GetWorld();
    // The battle scene is gone (a quit, the claim, a rematch): this frame is not the match's.
    // A practice restart's scene comes back within the match.
    if (Battle::BattleManager::Instance(world) == nullptr && !IsRestarting()) {
        if (recording.Ended) {
            Finish();
        } else {
            Stop();
        }
        return;
    }
    const Engine::Ticks now = world.GetClock().FrameNow();
    recording.Replay.Frames.push_back(now - recording.LastNow);
    recording.LastNow = now;
    if (!recording.Finishing && recording.GameOverAt
        && now - *recording.GameOverAt >= Engine::SecondsToTicks(TailSeconds)) {
        // At the end of this frame, so the replay's last frame holds all that this one did.
        recording.Finishing = true;
        world.AtSafePoint([this, match = &recording] {
            if (_recording.get() == match) {
                Finish();
            }
        });
    }
}

void ReplayRecorder::Finish()
{
    Replay& replay = _recording->Replay;
    replay.Digest = _recording->Digest.Value();
    if (const Meta::BotMeta* bot = Match::MatchRecord::Of(GetWorld()).Bot()) {
        replay.OpponentName = bot->BotName;
        replay.OpponentScore = bot->Score;
        replay.OpponentTier = bot->Tier;
    }
    _lastWritten = _folder->Add(replay);
    if (_lastWritten) {
        spdlog::info("replay kept in {}", _lastWritten->string());
    }
    Stop();
}

void ReplayRecorder::Stop()
{
    if (_recording == nullptr) {
        return;
    }
    auto& events = GetWorld().GetSystem<Battle::BattleEvents>();
    events.Unwatch(_recording->Digest);
    events.Unwatch(_recording->End);
    _recording.reset();
}

} // namespace Game::Replay
