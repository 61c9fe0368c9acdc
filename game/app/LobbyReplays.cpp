/*
 * Runs the lobby's main loop and lets a requested replay take over the same platform between two
 * frames. RunWithReplays takes the pending request and hands its file to WatchFromLobby, which
 * keeps control in a loop of its own until the watch ends. A quit asked for meanwhile comes back
 * as the return value and becomes a quit of the lobby's world.
 */
#include "game/app/LobbyReplays.h"

#include "engine/audio/Audio.h"
#include "engine/core/FileSystem.h"
#include "engine/core/FramePace.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/WindowPlatform.h"
#include "game/app/Game.h"
#include "game/app/ReplayWatch.h"
#include "game/context/GameContext.h"
#include "game/meta/StringRepository.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayTexts.h"
#include "game/replay/ReplayWatchRequest.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/values/PlayerPrefKey.h"

#include <spdlog/spdlog.h>

#include <optional>

namespace App {

namespace {

std::optional<::Game::Replay::Replay> Read(const std::filesystem::path& file)
{
    const auto text = Engine::ReadFile(file);
    if (!text) {
        spdlog::warn("replay {} cannot be read", file.string());
        return std::nullopt;
    }
    // A text that is no replay becomes an empty result, as an unreadable file does, so the caller
    // has one case to handle; exceptions of other types pass through.
    try {
        return ::Game::Replay::Replay::FromText(*text);
    } catch (const ::Game::Replay::ReplayFormatError& failure) {
        spdlog::warn("{} is not a replay: {}", file.string(), failure.what());
        return std::nullopt;
    }
}

} // namespace

bool WatchFromLobby(Game& game, const std::filesystem::path& file)
{
    Engine::World& world = game.GetWorld();
    const auto replay = Read(file);
    bool refused = !replay.has_value();
    bool quit = false;
    if (replay) {
        // The replay plays silent; the lobby's music waits with the lobby.
        auto& audio = world.GetSystem<Engine::Audio>();
        // Read before the music is silenced, so that the same value can be put back after the
        // watch.
        const float music = audio.GetMusicVolume();
        audio.SetMusicVolume(0.0f);
        ReplayWatch::Settings settings;
        settings.DataRoots = world.GetSettings().dataRoots;
        settings.Language = world.GetPreferences().GetInt(Values::PlayerPrefKey::language, 0);
        // Declared first, so that it goes last: the watch's games end before the lobby's is back.
        const Context::GameContext::SetAside aside;
        ReplayWatch watch(*replay, std::move(settings));
        if (!watch.Refusal().empty()) {
            spdlog::warn("replay {} refused: {}", file.string(), watch.Refusal());
            refused = true;
        }
        // Headless, nobody can close the summary: the watch ends with the match.
        const bool shown = dynamic_cast<Engine::WindowPlatform*>(&game.GetPlatform()) != nullptr;
        while (watch.Frame(game.GetPlatform()) && (shown || !watch.Run().IsDone())) { }
        quit = watch.QuitAsked();
        audio.SetMusicVolume(music);
    }
    // Both kinds of refusal meet here, after the block above has ended: `aside` is gone by then,
    // so the message opens with the lobby's game back in place.
    if (refused) {
        UI::MessageOpener::OpenError(world, Meta::StringRepository::Get(::Game::Replay::ReplayTexts::NoLongerPlays));
    }
    return quit;
}

double RunWithReplays(Game& game, Engine::RunLimits limits)
{
    Engine::World& world = game.GetWorld();
    Engine::Platform& platform = game.GetPlatform();
    const double start = world.GetClock().Time();
    while (!world.IsQuitRequested()) {
        // A negative limit never ends the loop, and zero ends it before the first frame. The limit
        // counts from `start`: 10 s from a clock at 2 stops at the first check at 12 or later.
        if (limits.seconds >= 0.0 && world.GetClock().Time() - start >= limits.seconds) {
            break;
        }
        platform.PumpEvents(world);
        Engine::FramePace::Of(world).Frame(platform.NextFrameDelta());
        platform.Present(world);
        // Taken after Present, when the lobby's frame is complete, so its game is never set aside
        // in the middle of an update.
        if (const auto file = ::Game::Replay::ReplayWatchRequest::Of(world).Take()) {
            if (WatchFromLobby(game, *file)) {
                // Ends the loop at its next condition check, and leaves the quit on the world for
                // the caller to see.
                world.RequestQuit();
            }
            // The time spent watching is no frame of the lobby's.
            platform.NextFrameDelta();
        }
    }
    return world.GetClock().Time() - start;
}

} // namespace App
