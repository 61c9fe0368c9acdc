#pragma once

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "game/replay/BattleDigest.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayFolder.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace Engine {
class World;
}

namespace Game::Replay {

// Records every match of a game into its replay folder once recording is on: from the
// moment the battle scene is built, the frames' lengths and the player's presses (a
// practice match with its restarts, as one); a match that ended (the game over and a few seconds of its aftermath, or a
// quit to the lobby) is written as a replay file. A match cut off by the end of the game is not kept. One per world.
class ReplayRecorder final : public Engine::System {
public:
    // The aftermath kept after the game over, so a replay shows the end.
    static constexpr double TailSeconds = 3.0;

    explicit ReplayRecorder(Engine::World& world);
    ~ReplayRecorder() override;

    static ReplayRecorder& Of(Engine::World& world);

    // Records the matches from now on into `folder`.
    void Enable(ReplayFolder folder);
    bool IsEnabled() const { return _folder.has_value(); }
    // Called once the battle scene has been built, before its first frame.
    void BeginMatch();
    bool IsRecording() const { return _recording != nullptr; }
    // The file of the last match written.
    const std::optional<std::filesystem::path>& LastWritten() const { return _lastWritten; }

    void OnInput() override;

private:
    struct Recording;

    // Whether the match being recorded was just restarted in the practice arena.
    bool IsRestarting() const;
    void Pressed(const Battle::PlayerPress& press);
    void Ended(bool isWin, bool isForceOver);
    void Finish();
    void Stop();
    std::int64_t FrameIndex() const;
    int ClockSeconds() const;

    std::optional<ReplayFolder> _folder;
    std::unique_ptr<Recording> _recording;
    std::optional<std::filesystem::path> _lastWritten;
    Engine::Event<const Battle::PlayerPress&>::Token _pressToken = 0;
    Engine::Event<>::Token _backToken = 0;
};

} // namespace Game::Replay
